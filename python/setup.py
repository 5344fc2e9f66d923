"""Builds the package ussa76: its Python modules (ussa76/) and its compiled
core, ussa76._core, from the binding in src/ with the C++ libraries' sources
from ../ussa76 and ../airdata compiled in, so the installed package needs
nothing of the build tree. Metadata is in pyproject.toml."""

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

here = Path(__file__).resolve().parent
repo = here.parent


# Paths relative to this folder, as setuptools wants them.
sources = sorted(f"src/{p.name}" for p in (here / "src").glob("*.cpp"))
for library in ("ussa76", "airdata"):
    sources += sorted(f"../{library}/{p.relative_to(repo / library).as_posix()}"
                      for p in (repo / library).rglob("*.cpp"))

core = Pybind11Extension(
    "ussa76._core",
    sources,
    include_dirs=[str(repo), str(here / "src")],
    cxx_std=17,
    # Reals in IEEE double arithmetic in the order the formulas are written,
    # as in every other build of the library: no fused multiply-add. A large
    # array's loop runs on threads.
    extra_compile_args=["-ffp-contract=off", "-pthread"],
    extra_link_args=["-pthread"],
)

# A few compilers at once (USSA76_BUILD_JOBS overrides).
ParallelCompile("USSA76_BUILD_JOBS", default=4).install()

setup(ext_modules=[core], packages=["ussa76"])
