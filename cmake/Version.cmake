# The one version: project(VERSION) in the top CMakeLists.txt. Programs read
# it from a generated header (link atmcalc_version, include
# "atmcalc/version.h"); the packages, the pkg-config files and the Python
# package read PROJECT_VERSION or the same line of CMakeLists.txt.
set(ATM_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
  ${ATM_GENERATED_INCLUDE_DIR}/atmcalc/version.h @ONLY)
add_library(atmcalc_version INTERFACE)
target_include_directories(atmcalc_version INTERFACE
  $<BUILD_INTERFACE:${ATM_GENERATED_INCLUDE_DIR}>)
