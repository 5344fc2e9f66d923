"""The Python package as it is released: `python3 -m build --no-isolation`
makes the sdist and, from it, the wheel, offline; the sdist holds the C++
sources it builds from; the wheel goes into a fresh virtual environment and
works there, with its version, licence and type information.

    wheel_test.py REPO SCRATCH

The package's folder, the libraries' sources, the top CMakeLists.txt and
LICENSE are copied into SCRATCH first, so the build leaves nothing in the
source tree. The wheel is built from the unpacked sdist in a folder of its
own, with no ../ussa76 beside it: the sdist must be whole.
"""

import os
import re
import shutil
import subprocess
import sys
import tarfile
import zipfile
from pathlib import Path


def run(*command, cwd=None, env=None):
    print("+", " ".join(str(c) for c in command), flush=True)
    subprocess.run([str(c) for c in command], cwd=cwd, env=env, check=True)


def project_version(repo):
    text = (repo / "CMakeLists.txt").read_text()
    return re.search(r"^project\(atmcalc VERSION ([0-9.]+)", text, re.M).group(1)


def copy_sources(repo, source):
    ignore = shutil.ignore_patterns("build", "dist", "venv", "*.egg-info", "__pycache__",
                                    ".mypy_cache")
    for folder in ("python", "ussa76", "airdata"):
        shutil.copytree(repo / folder, source / folder, ignore=ignore)
    for name in ("CMakeLists.txt", "LICENSE"):
        shutil.copyfile(repo / name, source / name)


def check_sdist(sdist, version):
    with tarfile.open(sdist) as tar:
        names = tar.getnames()
        top = f"ussa76-{version}/"
        assert all(n == top[:-1] or n.startswith(top) for n in names), names
        assert not [n for n in names if "/../" in n or n.endswith("/..")]
        for needed in ("libraries/VERSION", "libraries/ussa76/ussa76.h",
                       "libraries/ussa76/upper/tables.cpp", "libraries/airdata/airdata.h",
                       "src/module.cpp", "src/inputs.h", "setup.py", "pyproject.toml",
                       "LICENSE", "ussa76/py.typed", "ussa76/__init__.pyi",
                       "ussa76/airdata.pyi", "ussa76/units.pyi"):
            assert top + needed in names, f"the sdist lacks {needed}"
        stamp = tar.extractfile(top + "libraries/VERSION").read().decode()
        assert stamp.strip() == version
        licence = tar.extractfile(top + "LICENSE").read().decode()
        assert "MIT License" in licence and "The atmcalc authors" in licence


def check_wheel(wheel, version):
    with zipfile.ZipFile(wheel) as z:
        names = z.namelist()
        info = f"ussa76-{version}.dist-info/"
        for needed in ("ussa76/py.typed", "ussa76/__init__.pyi", "ussa76/airdata.pyi",
                       "ussa76/units.pyi",
                       "ussa76/_version.py", info + "LICENSE", info + "METADATA"):
            assert needed in names, f"the wheel lacks {needed}"
        assert [n for n in names if re.fullmatch(r"ussa76/_core\..*\.so", n)], names
        metadata = z.read(info + "METADATA").decode()
    assert f"\nVersion: {version}\n" in metadata
    assert "\nLicense: MIT\n" in metadata
    assert "Classifier: License :: OSI Approved :: MIT License" in metadata


SMOKE = """
import importlib.metadata, sys, ussa76
from ussa76 import airdata
assert ussa76.__file__.startswith(sys.prefix), ussa76.__file__
assert ussa76.__version__ == importlib.metadata.version("ussa76") == sys.argv[1]
assert importlib.metadata.metadata("ussa76")["License"] == "MIT"
s = ussa76.at_geometric(0.0)
assert s.status == ussa76.Status.ok and s.pressure == 101325.0 and s.temperature == 288.15
a = ussa76.at_geometric([0.0, 11000.0])
assert list(a.to_pandas()["p"]) == list(a.pressure)
assert airdata.pressure_altitude(101325.0) == 0.0
print(ussa76.__version__, ussa76.__file__)
"""


def main(repo, scratch):
    version = project_version(repo)
    shutil.rmtree(scratch, ignore_errors=True)
    source = scratch / "source"
    copy_sources(repo, source)
    dist = scratch / "dist"
    run(sys.executable, "-m", "build", "--no-isolation", "--outdir", dist, source / "python")
    sdists = list(dist.glob("*.tar.gz"))
    wheels = list(dist.glob("*.whl"))
    assert len(sdists) == 1 and len(wheels) == 1, list(dist.iterdir())
    check_sdist(sdists[0], version)
    check_wheel(wheels[0], version)

    # A fresh environment (numpy, pandas and mypy from the system's), the
    # wheel alone installed, and nothing of the source importable.
    venv = scratch / "venv"
    run(sys.executable, "-m", "venv", "--system-site-packages", venv)
    run(venv / "bin/pip", "install", "--no-index", "--no-deps", "--no-cache-dir", "--quiet",
        wheels[0])
    environment = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    environment["PYTHONDONTWRITEBYTECODE"] = "1"
    work = scratch / "work"
    work.mkdir()
    run(venv / "bin/python", "-c", SMOKE, version, cwd=work, env=environment)
    # The installed type information, found by mypy through py.typed: the
    # typed test checks against the installed package alone.
    typed = work / "test_typing.py"
    shutil.copyfile(repo / "python/tests/test_typing.py", typed)
    run(venv / "bin/python", "-m", "mypy", "--strict", "--cache-dir", scratch / "mypy-cache",
        "--config-file", repo / "python/mypy.ini", typed, cwd=work, env=environment)


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
