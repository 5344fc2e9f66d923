"""One version everywhere: the project(VERSION) line of the top CMakeLists.txt
is the only place it is set, and everything that states a version must say
the same. Each check reads what a user meets (a program's output, an
installed file, a package's metadata), not the build's variables.

Run by CTest with REPO (the source tree), BUILD (the build tree) and, when
they are built, ATMTABLE (the program) and USSA76_PYTHON_PATH (the Python
module's folder) in the environment.
"""

import json
import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

REPO = Path(os.environ["REPO"])
BUILD = Path(os.environ["BUILD"])


def project_version():
    text = (REPO / "CMakeLists.txt").read_text()
    found = re.findall(r"^project\(atmcalc VERSION ([0-9]+\.[0-9]+\.[0-9]+)\b", text, re.M)
    assert len(found) == 1, "the top CMakeLists.txt sets the version once"
    return found[0]


VERSION = project_version()


def test_the_version_is_semantic_and_this_release_is_2():
    # This round changed what typed values mean (-u us bare altitudes in
    # feet, implausible values refused): a new major version.
    assert re.fullmatch(r"[0-9]+\.[0-9]+\.[0-9]+", VERSION)
    assert int(VERSION.split(".")[0]) >= 2


def test_atmtable_version():
    program = os.environ.get("ATMTABLE")
    if not program:
        pytest.skip("atmtable is not built here")
    out = subprocess.run([program, "--version"], capture_output=True, text=True, check=True)
    assert out.stdout == f"atmtable {VERSION}\n"


def test_python_package_version():
    path = os.environ.get("USSA76_PYTHON_PATH")
    if not path:
        pytest.skip("the Python module is not built here")
    environment = {**os.environ, "PYTHONPATH": path, "PYTHONDONTWRITEBYTECODE": "1"}
    out = subprocess.run([sys.executable, "-c", "import ussa76; print(ussa76.__version__)"],
                         capture_output=True, text=True, check=True, env=environment)
    assert out.stdout == f"{VERSION}\n"


def test_setup_py_reads_the_same_version():
    # What `pip install` and `python3 -m build` put in the package metadata.
    out = subprocess.run([sys.executable, "setup.py", "--version"], cwd=REPO / "python",
                         capture_output=True, text=True, check=True,
                         env={**os.environ, "PYTHONDONTWRITEBYTECODE": "1"})
    assert out.stdout.strip().splitlines()[-1] == VERSION


@pytest.mark.parametrize("package", ["ussa76", "airdata", "valueio"])
def test_cmake_package_version(package):
    version_file = BUILD / f"{package}ConfigVersion.cmake"
    if not version_file.exists():
        pytest.skip("the packages are not generated here (ATMCALC_INSTALL=OFF)")
    assert re.search(r'set\(PACKAGE_VERSION "([^"]+)"\)', version_file.read_text()).group(1) \
        == VERSION


@pytest.mark.parametrize("package", ["ussa76", "airdata", "valueio"])
def test_pkg_config_version(package):
    folder = BUILD / "pkgconfig"
    if not (folder / f"{package}.pc").exists():
        pytest.skip("the packages are not generated here (ATMCALC_INSTALL=OFF)")
    out = subprocess.run(["pkg-config", "--modversion", package], capture_output=True,
                         text=True, check=True,
                         env={**os.environ, "PKG_CONFIG_LIBDIR": str(folder), "PKG_CONFIG_PATH": ""})
    assert out.stdout == f"{VERSION}\n"


@pytest.mark.parametrize("page", ["atmcalc", "atmtable"])
def test_man_page_version(page):
    first = (REPO / "docs" / f"{page}.1").read_text().splitlines()[0]
    assert re.match(r'\.TH \S+ 1 "[^"]*" "(\S+) (\S+)"', first).groups() == (page, VERSION)


def test_the_changelog_s_latest_release_is_this_version():
    releases = re.findall(r"^## \[([^\]]+)\]", (REPO / "CHANGELOG.md").read_text(), re.M)
    assert releases and releases[0] == VERSION


def package_json_files():
    """The npm package's package.json, in the sources or made by the build
    (a template that the build fills in is not itself a package)."""
    found = []
    for top in (REPO / "web", BUILD / "web"):
        if top.is_dir():
            found += [p for p in top.rglob("package.json") if "node_modules" not in p.parts]
    return sorted(found)


def test_npm_package_version():
    files = package_json_files()
    if not files:
        pytest.skip("no package.json yet")
    checked = 0
    for path in files:
        version = json.loads(path.read_text()).get("version", "")
        if "PROJECT_VERSION" in version:
            continue  # the source template the build fills in
        assert version == VERSION, path
        checked += 1
    if not checked:
        pytest.skip(f"only templates here, not filled in by this build: {files}")
