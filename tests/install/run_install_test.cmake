# Installs a build tree into a scratch prefix, then builds and runs an
# outside project against the installed package, and runs the installed
# program. Run with cmake -P and:
#   BUILD_DIR        the configured and built tree to install
#   SCRATCH          a directory of its own, emptied first
#   CONSUMER_SOURCE  the outside project
#   USSA76_CONSUMER_SOURCE  an outside project of the ussa76 package
#   ATMCALC_DEFAULT_RUN  atmcalc's whole output when Enter is typed
#   AIRDATA_CONSUMER_SOURCE an outside project of the airdata package
#   CONFIG           the build configuration to install
#   LIBDIR           where libraries go under the prefix (lib, lib64, ...)
#   GENERATOR, MAKE_PROGRAM, CXX_COMPILER  what the build tree used
#   SANITIZE         ON when the tree was built with the sanitizers
#   COVERAGE         ON when the tree was built with coverage counters

foreach(var BUILD_DIR SCRATCH CONSUMER_SOURCE USSA76_CONSUMER_SOURCE AIRDATA_CONSUMER_SOURCE LIBDIR
    GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "run_install_test.cmake needs -D${var}=...")
  endif()
endforeach()

set(prefix ${SCRATCH}/prefix)
set(consumer_build ${SCRATCH}/consumer-build)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/consumer_outputs.cmake)

set(config_args)
if(DEFINED CONFIG AND NOT CONFIG STREQUAL "")
  set(config_args --config ${CONFIG})
endif()
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})

# What the package promises to lay down; the console layer's headers stay
# private, so the toolkit's interface is the one header.
foreach(file
    bin/atmcalc
    ${LIBDIR}/libvalueio.a
    ${LIBDIR}/libvalueio_console.a
    ${LIBDIR}/cmake/valueio/valueioConfig.cmake
    ${LIBDIR}/cmake/valueio/valueioConfigVersion.cmake
    include/valueio/valueio.h
    ${LIBDIR}/libussa76.a
    ${LIBDIR}/cmake/ussa76/ussa76Config.cmake
    ${LIBDIR}/cmake/ussa76/ussa76ConfigVersion.cmake
    include/ussa76/ussa76.h
    ${LIBDIR}/libairdata.a
    ${LIBDIR}/cmake/airdata/airdataConfig.cmake
    ${LIBDIR}/cmake/airdata/airdataConfigVersion.cmake
    include/airdata/airdata.h
    share/man/man1/atmcalc.1
    share/doc/atmcalc/LICENSE)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The console layer ships under the toolkit's name, never as a generic one.
if(EXISTS ${prefix}/${LIBDIR}/libconsole.a)
  message(FATAL_ERROR "a generic libconsole.a was installed")
endif()
file(GLOB_RECURSE console_headers ${prefix}/include/console/*)
if(console_headers)
  message(FATAL_ERROR "private headers installed: ${console_headers}")
endif()

# A sanitized or instrumented static library needs the sanitizer runtime,
# or gcov's, in the final link.
set(link_flags)
if(SANITIZE)
  list(APPEND link_flags -fsanitize=address,undefined)
endif()
if(COVERAGE)
  list(APPEND link_flags --coverage)
endif()
set(link_args)
if(link_flags)
  list(JOIN link_flags " " joined)
  set(link_args "-DCMAKE_EXE_LINKER_FLAGS=${joined}")
endif()
set(make_args)
if(DEFINED MAKE_PROGRAM AND NOT MAKE_PROGRAM STREQUAL "")
  set(make_args "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
# Configures and builds an outside project against the installed packages
# only, with the build tree's compiler, generator and configuration (and
# any further -D arguments).
function(build_outside_project what source build)
  run("configuring ${what}"
    ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
    ${make_args} ${ARGN}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${CONFIG}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    ${link_args})
  run("building ${what}" ${CMAKE_COMMAND} --build ${build} ${config_args})
endfunction()
build_outside_project("the outside project" ${CONSUMER_SOURCE} ${consumer_build})

expect_output(${consumer_build}/consumer "${valueio_consumer_input}" "${valueio_consumer_expected}")

# The installed program with Enter typed: the default altitude's run, as
# the end-to-end tests have it written out.
file(READ ${ATMCALC_DEFAULT_RUN} atmcalc_expected)
expect_output(${prefix}/bin/atmcalc "\n" "${atmcalc_expected}")

# The ussa76 package, found and linked by a project of its own.
set(ussa76_build ${SCRATCH}/ussa76-consumer-build)
build_outside_project("the ussa76 outside project" ${USSA76_CONSUMER_SOURCE} ${ussa76_build})
expect_output(${ussa76_build}/ussa76_consumer "${ussa76_consumer_input}" "${ussa76_consumer_expected}")
# Its public headers are the atmosphere's and the day's; the internal ones
# stay private.
file(GLOB ussa76_headers ${prefix}/include/ussa76/*)
if(NOT ussa76_headers STREQUAL "${prefix}/include/ussa76/day.h;${prefix}/include/ussa76/ussa76.h")
  message(FATAL_ERROR "ussa76 installs more than its public headers: ${ussa76_headers}")
endif()

# The airdata package, which finds the ussa76 package beside it; its
# headers are the public ones, air data's and the altimeter on a day's.
set(airdata_build ${SCRATCH}/airdata-consumer-build)
build_outside_project("the airdata outside project" ${AIRDATA_CONSUMER_SOURCE} ${airdata_build})
expect_output(${airdata_build}/airdata_consumer "${airdata_consumer_input}"
              "${airdata_consumer_expected}")
# The same linking the shared library, found from its build by the run path
# CMake gives it.
if(EXISTS ${prefix}/${LIBDIR}/libairdata.so)
  set(airdata_shared_build ${SCRATCH}/airdata-shared-consumer-build)
  build_outside_project("the airdata outside project on the shared library"
    ${AIRDATA_CONSUMER_SOURCE} ${airdata_shared_build} -DLINK_SHARED=ON)
  execute_process(COMMAND readelf -d ${airdata_shared_build}/airdata_consumer
    OUTPUT_VARIABLE dynamic)
  if(NOT dynamic MATCHES "Shared library: \\[libairdata\\.so\\.[0-9]+\\]")
    message(FATAL_ERROR "the shared consumer does not load libairdata.so:\n${dynamic}")
  endif()
  expect_output(${airdata_shared_build}/airdata_consumer "${airdata_consumer_input}"
                "${airdata_consumer_expected}")
endif()
file(GLOB airdata_headers ${prefix}/include/airdata/*)
if(NOT airdata_headers STREQUAL
   "${prefix}/include/airdata/airdata.h;${prefix}/include/airdata/day_altimetry.h;${prefix}/include/airdata/day_profile.h")
  message(FATAL_ERROR "airdata installs more than its public headers: ${airdata_headers}")
endif()

# The installed table program and its manual; sea level, exact to the
# standard's defining values.
foreach(file bin/atmtable share/man/man1/atmtable.1 share/bash-completion/completions/atmtable)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${prefix}/bin/atmtable -f csv -q Z,T,p 0
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Z (m),T (K),p (Pa)\n0,288.15,101325\n")
  message(FATAL_ERROR "installed atmtable exited with ${rc} and wrote\n[${out}${err}]")
endif()

message(STATUS "installed package works: ${prefix}")
