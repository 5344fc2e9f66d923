#!/usr/bin/env bash
# The project's one list of Debian packages, and the step that installs the
# ones a task still lacks:
#
#   tools/need-packages.sh GROUP...     e.g. tools/need-packages.sh build
#
# Packages already present cost nothing: one dpkg-query, no apt call. As root
# the missing ones are installed (after an apt-get update when the package
# lists are missing or a day old); as another user the one sudo line that is
# needed is printed and the status is 1. Everything goes to stderr, so a
# piped `make run` still shows atmcalc's output alone.
set -euo pipefail

# Each group lists the groups it builds on ("@name") and then its own
# packages. To add a package, append it to the group of the task that needs it.
declare -A groups=(
  # make run: configure the dev build and build atmcalc and atmtable. The
  # configure step finds GoogleTest and pybind11 with Debian's Python headers
  # too, since the tests and the Python module are part of that build.
  [build]="cmake ninja-build g++ make libcli11-dev libgtest-dev pybind11-dev python3-dev"
  # make python: the Python package's sdist and wheel, and a virtual
  # environment to install it into.
  [python]="@build python3-pybind11 python3-numpy python3-setuptools python3-venv python3-build"
  # make test: the Python module's tests (numpy, pybind11's module, pytest,
  # venv and setuptools for the offline pip install, matplotlib for its
  # profile picture, pandas, xarray and netCDF4 for the data-frame and
  # data-set outputs, pint for quantities with units, dask and distributed
  # for lazy grids, build and mypy for the wheel and the type hints), MPFR
  # for the elementary functions' error check, Node.js and TypeScript for
  # the npm package's tests, and bash-completion for atmtable's completion.
  [test]="@build python3-pybind11 python3-numpy python3-pytest python3-setuptools
          python3-venv python3-matplotlib python3-pandas python3-xarray python3-netcdf4
          python3-pint python3-dask python3-distributed python3-build python3-mypy
          libmpfr-dev nodejs node-typescript bash-completion"
  # make docs: the documentation site (Sphinx with Markdown and the furo
  # theme; the C++ reference from the headers through Doxygen and Breathe).
  [docs]="@test python3-sphinx python3-myst-parser furo doxygen python3-breathe"
  # make coverage and make bench.
  [coverage]="@test gcovr"
  [bench]="@build libbenchmark-dev"
  # make web: the build's tools, the compiler to WebAssembly and a local
  # server (the page's tests in make test skip without these and the browser).
  [web]="@build emscripten python3"
  # .ci/run: all of the above, the fuzzers (clang and its runtime), the heap
  # check, and the web page's browser test.
  [ci]="@test @coverage @bench @web @docs clang libclang-rt-14-dev valgrind
        chromium chromium-driver python3-selenium"
)

usage() {
  echo "usage: $0 GROUP... (groups: ${!groups[*]})" >&2
  exit 2
}

# The packages of a group and of the groups it builds on, once each.
declare -A seen=()
wanted=()
add_group() {
  local item
  [ -n "${groups[$1]+set}" ] || { echo "$0: no package group '$1'" >&2; usage; }
  for item in ${groups[$1]}; do
    if [ "${item#@}" != "$item" ]; then
      add_group "${item#@}"
    elif [ -z "${seen[$item]+set}" ]; then
      seen[$item]=1
      wanted+=("$item")
    fi
  done
}
[ "$#" -gt 0 ] || usage
for g in "$@"; do add_group "$g"; done

# One query for all of them; a package dpkg has never heard of prints nothing.
declare -A installed=()
while read -r name status; do
  [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
  [ -n "${installed[$p]+set}" ] || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  {
    echo "$0: these Debian packages are missing: ${missing[*]}"
    echo "Install them with this command, then run this again:"
    echo "  sudo apt-get install ${missing[*]}"
  } >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Wait for a lock another apt holds, instead of failing at once.
apt=(apt-get -o DPkg::Lock::Timeout=600)
update() {
  echo "== updating the package lists" >&2
  "${apt[@]}" update -qq >&2
}
updated=no
lists=/var/lib/apt/lists
if [ -z "$(find "$lists" -maxdepth 1 -name '*_Packages*' -mtime -1 -print -quit 2>/dev/null)" ]; then
  update
  updated=yes
fi
echo "== installing: ${missing[*]}" >&2
# Lists younger than a day may still name a version the archive has since
# replaced: then once more after an update.
if ! "${apt[@]}" install -y -qq "${missing[@]}" >&2; then
  [ "$updated" = no ] || exit 1
  update
  "${apt[@]}" install -y -qq "${missing[@]}" >&2
fi
