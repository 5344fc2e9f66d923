# Installation and the exported CMake package.
#
# The program goes to bin/, the toolkit with the console layer it is built
# on to lib/ (libvalueio.a and libvalueio_console.a, both static: the
# console layer is part of the toolkit's link, not of its interface), the
# toolkit's one public header to include/valueio/, and the package files to
# lib/cmake/valueio/, so another project can find_package(valueio) and link
# valueio::valueio. The build tree exports the same package, so a project
# can also use a build without installing it (valueio_DIR=<build dir>).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VALUEIO_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/valueio)

install(TARGETS atmcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(TARGETS valueio console
  EXPORT valueioTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES valueio/valueio.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/valueio)

install(EXPORT valueioTargets
  NAMESPACE valueio::
  FILE valueioTargets.cmake
  DESTINATION ${VALUEIO_PACKAGE_DIR})

export(EXPORT valueioTargets
  NAMESPACE valueio::
  FILE ${PROJECT_BINARY_DIR}/valueioTargets.cmake)

configure_package_config_file(cmake/valueioConfig.cmake.in
  ${PROJECT_BINARY_DIR}/valueioConfig.cmake
  INSTALL_DESTINATION ${VALUEIO_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/valueioConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/valueioConfig.cmake
  ${PROJECT_BINARY_DIR}/valueioConfigVersion.cmake
  DESTINATION ${VALUEIO_PACKAGE_DIR})

install(FILES docs/atmcalc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The standard atmosphere library as a package of its own: lib/libussa76.a,
# include/ussa76/ussa76.h (its internal headers stay private) and
# lib/cmake/ussa76/, so another project can find_package(ussa76) and link
# ussa76::ussa76.
set(USSA76_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ussa76)
install(TARGETS ussa76
  EXPORT ussa76Targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ussa76/ussa76.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ussa76)
install(EXPORT ussa76Targets
  NAMESPACE ussa76::
  FILE ussa76Targets.cmake
  DESTINATION ${USSA76_PACKAGE_DIR})
configure_package_config_file(cmake/ussa76Config.cmake.in
  ${PROJECT_BINARY_DIR}/ussa76Config.cmake
  INSTALL_DESTINATION ${USSA76_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ussa76ConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/ussa76Config.cmake
  ${PROJECT_BINARY_DIR}/ussa76ConfigVersion.cmake
  DESTINATION ${USSA76_PACKAGE_DIR})

# atmtable, the table program, and its manual.
install(TARGETS atmtable RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/atmtable.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
