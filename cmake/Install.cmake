# Installation and the exported CMake packages.
#
# The programs go to bin/ and their manuals to share/man/man1/. Each library
# package installs its static libraries to lib/, its one public header to
# include/<package>/ and its package files to lib/cmake/<package>/, so
# another project can find_package(<package>) and link <package>::<target>.
# The build tree exports the same packages, so a project can also use a
# build without installing it (<package>_DIR=<build dir>).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# atm_package(NAME SUMMARY TARGETS target... HEADERS header...
#             [DEPENDS package...]): the one package block: install rules,
# the build tree's export, the config and version files. SUMMARY is the
# config file's first line; DEPENDS are this project's packages that the
# package's libraries link, found first, beside it (installed or in the
# build tree).
function(atm_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUMMARY" "TARGETS;HEADERS;DEPENDS")
  set(dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  install(TARGETS ${arg_TARGETS}
    EXPORT ${name}Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${arg_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name})
  install(EXPORT ${name}Targets
    NAMESPACE ${name}::
    FILE ${name}Targets.cmake
    DESTINATION ${dir})
  export(EXPORT ${name}Targets
    NAMESPACE ${name}::
    FILE ${PROJECT_BINARY_DIR}/${name}Targets.cmake)
  set(ATM_PACKAGE ${name})
  set(ATM_PACKAGE_SUMMARY ${arg_SUMMARY})
  set(ATM_PACKAGE_DEPENDENCIES "")
  if(arg_DEPENDS)
    string(APPEND ATM_PACKAGE_DEPENDENCIES "include(CMakeFindDependencyMacro)\n")
  endif()
  foreach(dep IN LISTS arg_DEPENDS)
    string(APPEND ATM_PACKAGE_DEPENDENCIES "find_dependency(${dep} ${PROJECT_VERSION} CONFIG HINTS "
      "\"\${CMAKE_CURRENT_LIST_DIR}\" \"\${CMAKE_CURRENT_LIST_DIR}/../${dep}\")\n")
  endforeach()
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
    ${PROJECT_BINARY_DIR}/${name}Config.cmake
    INSTALL_DESTINATION ${dir})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/${name}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
  install(FILES
    ${PROJECT_BINARY_DIR}/${name}Config.cmake
    ${PROJECT_BINARY_DIR}/${name}ConfigVersion.cmake
    DESTINATION ${dir})
endfunction()

install(TARGETS atmcalc atmtable RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/atmcalc.1 docs/atmtable.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence every package names, beside the documentation (share/doc/atmcalc).
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The toolkit with the console layer it is built on (libvalueio.a and
# libvalueio_console.a, both static: the console layer is part of the
# toolkit's link, not of its interface).
atm_package(valueio
  SUMMARY "The console value toolkit: link valueio::valueio, include \"valueio/valueio.h\"."
  TARGETS valueio console
  HEADERS valueio/valueio.h)

# The standard atmosphere library: its internal headers stay private.
atm_package(ussa76
  SUMMARY "The 1976 standard atmosphere library: link ussa76::ussa76, include \"ussa76/ussa76.h\"."
  TARGETS ussa76
  HEADERS ussa76/ussa76.h)

# Air data on the standard (altimetry, airspeeds, the units table); its
# library links ussa76's, so the package finds ussa76 first.
atm_package(airdata
  SUMMARY "Air data on the 1976 standard: link airdata::airdata, include \"airdata/airdata.h\"."
  TARGETS airdata
  HEADERS airdata/airdata.h
  DEPENDS ussa76)
