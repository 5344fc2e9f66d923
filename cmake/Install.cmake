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

# atm_package(NAME SUMMARY TARGETS target... HEADERS header...): the one
# package block: install rules, the build tree's export, the config and
# version files. SUMMARY is the config file's first line.
function(atm_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUMMARY" "TARGETS;HEADERS")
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
