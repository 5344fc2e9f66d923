"""Builds the extension module ussa76: the binding in src/ with the C++
library's sources from ../ussa76 compiled in, so the installed module needs
nothing of the build tree. Metadata is in pyproject.toml."""

from pathlib import Path

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension
from setuptools import setup

here = Path(__file__).resolve().parent
repo = here.parent
library = repo / "ussa76"


# Paths relative to this folder, as setuptools wants them.
sources = sorted(f"src/{p.name}" for p in (here / "src").glob("*.cpp"))
sources += sorted(f"../ussa76/{p.relative_to(library).as_posix()}" for p in library.rglob("*.cpp"))

module = Pybind11Extension(
    "ussa76",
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

setup(ext_modules=[module], packages=[])
