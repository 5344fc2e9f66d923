"""Installs the package the way the README says, offline, into a scratch
virtual environment, and runs the package's whole test suite against that
installed copy.

    pip_install_check.py REPO SCRATCH

The package's folder (python/), the libraries' sources (ussa76/,
airdata/), the top CMakeLists.txt (the version) and LICENSE are copied into SCRATCH first, so the build leaves nothing in the
source tree.
"""

import os
import shutil
import subprocess
import sys
from pathlib import Path


def run(*command, cwd=None):
    print("+", " ".join(str(c) for c in command), flush=True)
    subprocess.run([str(c) for c in command], cwd=cwd, check=True)


def main(repo, scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    source = scratch / "source"
    ignore = shutil.ignore_patterns("build", "*.egg-info", "__pycache__")
    for folder in ("python", "ussa76", "airdata"):
        shutil.copytree(repo / folder, source / folder, ignore=ignore)
    # The project's version (its CMakeLists.txt) and licence.
    for name in ("CMakeLists.txt", "LICENSE"):
        shutil.copyfile(repo / name, source / name)
    venv = scratch / "venv"
    run(sys.executable, "-m", "venv", "--system-site-packages", venv)
    run(venv / "bin/pip", "install", "--no-build-isolation", "--no-index", "--no-cache-dir",
        "--quiet", ".", cwd=source / "python")
    # The installed package's faces: results, the frames, air data, pickling.
    check = ("import pickle, ussa76; s = ussa76.at_geometric(0.0); "
             "assert s.status == ussa76.Status.ok and s.pressure == 101325.0, s; "
             "a = ussa76.at_geometric([0.0, 11000.0]); "
             "assert list(a.to_pandas()['p']) == list(a.pressure); "
             "assert a.to_xarray()['rho'].attrs['units'] == 'kg/m^3'; "
             "assert pickle.loads(pickle.dumps(a))[1].temperature == a[1].temperature; "
             "assert ussa76.airdata.pressure_altitude(101325.0) == 0.0; "
             "print(ussa76.__version__, ussa76.__file__)")
    run(venv / "bin/python", "-c", check, cwd=scratch)
    # From the scratch folder, so that nothing but the installed copy is
    # importable as ussa76; the data files are the repository's.
    environment = {**os.environ, "REPO": str(repo), "PYTHONDONTWRITEBYTECODE": "1"}
    environment.pop("PYTHONPATH", None)
    subprocess.run([str(venv / "bin/python"), "-m", "pytest", "-q", "-p", "no:cacheprovider",
                    str(source / "python/tests")], cwd=scratch, env=environment, check=True)


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
