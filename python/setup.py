"""Builds the package ussa76: its Python modules (ussa76/) and its compiled
core, ussa76._core, from the binding in src/ with the C++ libraries' sources
compiled in, so the installed package needs nothing of the build tree.
Metadata is in pyproject.toml; the version is the project's one version,
project(VERSION) of the top CMakeLists.txt.

In the repository the libraries' sources are beside this folder (../ussa76,
../airdata). An sdist carries copies of them in libraries/ with the version
in libraries/VERSION, written by the sdist command below, so it builds with
nothing outside its own folder."""

import re
import shutil
import sys
from pathlib import Path

try:
    import numpy  # noqa: F401  (the package's arrays; checked here, before a long build)
    from pybind11.setup_helpers import ParallelCompile, Pybind11Extension
except ImportError as error:
    missing = (error.name or "pybind11").split(".")[0]
    sys.exit(f"ussa76 needs {missing} in the interpreter that builds it, and "
             f"{sys.executable} has none: use Debian's /usr/bin/python3 with python3-pybind11 "
             "and python3-numpy (apt-get install python3-pybind11 python3-numpy).")

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.command.sdist import sdist

here = Path(__file__).resolve().parent
LIBRARIES = ("ussa76", "airdata")
BUNDLED = "libraries"  # the sdist's folder of the libraries' sources

if (here / BUNDLED).is_dir():
    root = here / BUNDLED
    root_relative = BUNDLED
else:
    root = here.parent
    root_relative = ".."
    if not all((root / library).is_dir() for library in LIBRARIES):
        sys.exit(f"ussa76's C++ sources are neither in {here / BUNDLED} (an sdist) nor in "
                 f"{root} (the repository)")


def project_version():
    """The project's version: libraries/VERSION in an sdist, else the
    project(VERSION) line of the repository's top CMakeLists.txt."""
    stamp = root / "VERSION"
    if stamp.is_file():
        return stamp.read_text().strip()
    text = (root / "CMakeLists.txt").read_text()
    found = re.search(r"\bproject\(\s*atmcalc\s+VERSION\s+([0-9]+\.[0-9]+\.[0-9]+)\b", text)
    if not found:
        sys.exit(f"no project(atmcalc VERSION x.y.z) in {root / 'CMakeLists.txt'}")
    return found.group(1)


VERSION = project_version()


def library_files(library, patterns):
    """The files of one library matching patterns, relative to root."""
    return sorted({p.relative_to(root).as_posix()
                   for pattern in patterns for p in (root / library).rglob(pattern)})


class BuildPyWithVersion(build_py):
    """Writes ussa76/_version.py, the version the package reports, into the
    build: never a file in the source tree, so it cannot go stale."""

    def run(self):
        super().run()
        target = Path(self.build_lib) / "ussa76" / "_version.py"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text('"""The project\'s version, written when the package was built."""\n\n'
                          f'__version__ = "{VERSION}"\n')


class SdistWithLibraries(sdist):
    """An sdist that builds on its own: the libraries' sources and headers in
    libraries/, the version in libraries/VERSION, and the project's LICENSE.
    The extension's sources outside this folder (../ussa76/...) are left out
    of the file list, which would otherwise escape the release tree."""

    def make_release_tree(self, base_dir, files):
        inside = [f for f in files if not Path(f).as_posix().startswith("../")]
        super().make_release_tree(base_dir, inside)
        bundled = Path(base_dir) / BUNDLED
        if root_relative == BUNDLED:  # an sdist of an sdist: copied already
            return
        for library in LIBRARIES:
            for name in library_files(library, ("*.cpp", "*.h")):
                (bundled / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(root / name, bundled / name)
        (bundled / "VERSION").write_text(VERSION + "\n")
        shutil.copyfile(root / "LICENSE", Path(base_dir) / "LICENSE")


# Paths relative to this folder, as setuptools wants them.
sources = sorted(f"src/{p.name}" for p in (here / "src").glob("*.cpp"))
for library in LIBRARIES:
    sources += [f"{root_relative}/{name}" for name in library_files(library, ("*.cpp",))]

core = Pybind11Extension(
    "ussa76._core",
    sources,
    include_dirs=[str(root), str(here / "src")],
    cxx_std=17,
    # Reals in IEEE double arithmetic in the order the formulas are written,
    # as in every other build of the library: no fused multiply-add. A large
    # array's loop runs on threads. Square roots without errno, so that the
    # batch loops over arrays vectorise (the same IEEE roots; nothing reads
    # errno).
    extra_compile_args=["-ffp-contract=off", "-fno-math-errno", "-pthread"],
    extra_link_args=["-pthread"],
)

# A few compilers at once (USSA76_BUILD_JOBS overrides).
ParallelCompile("USSA76_BUILD_JOBS", default=4).install()

setup(
    version=VERSION,
    ext_modules=[core],
    packages=["ussa76"],
    # The type stubs beside the modules, and the marker that says the
    # package is typed.
    package_data={"ussa76": ["py.typed", "*.pyi"]},
    cmdclass={"build_py": BuildPyWithVersion, "sdist": SdistWithLibraries},
)
