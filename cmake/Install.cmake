# Installation and the exported CMake packages.
#
# The programs go to bin/ and their manuals to share/man/man1/. Each library
# package installs its static and shared libraries to lib/, its one public
# header to include/<package>/, its package files to lib/cmake/<package>/
# and its pkg-config file to lib/pkgconfig/, so another project can
# find_package(<package>) and link <package>::<target> (static) or
# <package>::<target>_shared, or use pkg-config --cflags --libs <package>.
# The build tree exports the same packages, so a project can also use a
# build without installing it (<package>_DIR=<build dir>).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The pkg-config files find their prefix from their own place, so an
# install moved elsewhere (or made with cmake --install --prefix) still works.
# An absolute directory stays as it is.
set(ATM_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${ATM_PKGCONFIG_DIR})
  set(ATM_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH up /prefix/${ATM_PKGCONFIG_DIR} /prefix)
  string(REGEX REPLACE "/$" "" up ${up})
  set(ATM_PC_PREFIX "\${pcfiledir}/${up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
    set(ATM_PC_${dir} ${CMAKE_INSTALL_${dir}})
  else()
    set(ATM_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()

# atm_package(NAME SUMMARY TARGETS target... HEADERS header...
#             [DEPENDS package...] [PC_DESCRIPTION text] [PC_LIBS_PRIVATE flags]):
# the one package block: install rules, the build tree's export, the config
# and version files, and the pkg-config file NAME.pc. SUMMARY is the config
# file's first line; DEPENDS are this project's packages that the package's
# libraries link, found first, beside it (installed or in the build tree),
# and the pkg-config file's private requirements (a static link needs
# them; the shared library carries what it uses). The shared library
# <NAME>_shared goes in when it is built.
function(atm_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUMMARY;PC_DESCRIPTION;PC_LIBS_PRIVATE"
                        "TARGETS;HEADERS;DEPENDS")
  set(dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  if(TARGET ${name}_shared)
    list(APPEND arg_TARGETS ${name}_shared)
  endif()
  install(TARGETS ${arg_TARGETS}
    EXPORT ${name}Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${arg_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name})
  # The public headers, for the documentation's C++ reference.
  list(TRANSFORM arg_HEADERS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE public)
  set_property(GLOBAL APPEND PROPERTY ATM_PUBLIC_HEADERS ${public})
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

  set(ATM_PC_NAME ${name})
  set(ATM_PC_DESCRIPTION ${arg_PC_DESCRIPTION})
  list(JOIN arg_DEPENDS " " ATM_PC_REQUIRES_PRIVATE)
  set(ATM_PC_LIBS_PRIVATE ${arg_PC_LIBS_PRIVATE})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/package.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc DESTINATION ${ATM_PKGCONFIG_DIR})
endfunction()

install(TARGETS atmcalc atmtable RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/atmcalc.1 docs/atmtable.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# atmtable's bash completion, where bash-completion loads it on first use.
install(FILES table/atmtable.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME atmtable)
# The licence every package names, beside the documentation (share/doc/atmcalc).
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The toolkit with the console layer it is built on (libvalueio.a and
# libvalueio_console.a, both static: the console layer is part of the
# toolkit's link, not of its interface).
atm_package(valueio
  SUMMARY "The console value toolkit: link valueio::valueio, include \"valueio/valueio.h\"."
  TARGETS valueio console
  HEADERS valueio/valueio.h
  PC_DESCRIPTION "Showing and reading single values on a console, by printf-style conversions"
  PC_LIBS_PRIVATE -lvalueio_console)

# The standard atmosphere library: its internal headers stay private.
atm_package(ussa76
  SUMMARY "The 1976 standard atmosphere library: link ussa76::ussa76, include \"ussa76/ussa76.h\"."
  TARGETS ussa76
  HEADERS ussa76/ussa76.h ussa76/day.h
  PC_DESCRIPTION "The U.S. Standard Atmosphere 1976 from -5 to 1000 km (C++17)")

# Air data on the standard (altimetry, airspeeds, the units table); its
# library links ussa76's, so the package finds ussa76 first.
atm_package(airdata
  SUMMARY "Air data on the 1976 standard: link airdata::airdata, include \"airdata/airdata.h\"."
  TARGETS airdata
  HEADERS airdata/airdata.h airdata/day_altimetry.h airdata/day_profile.h
  DEPENDS ussa76
  PC_DESCRIPTION "Air data on the 1976 standard atmosphere: altimetry, density altitude, airspeeds, units (C++17)")
