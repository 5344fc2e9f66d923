# Installs a build tree into a scratch prefix and builds the outside
# consumers of ussa76, airdata and valueio the way a Make, Meson or autotools
# project would: one compiler command with `pkg-config --cflags --libs`,
# which links the shared libraries. Each runs and prints what it must. Then
# the same with `pkg-config --static`, against the static libraries. And the
# shared libraries themselves: their SONAME is the major version, and they
# export their public header's declarations and nothing else. Run with
# cmake -P and:
#   BUILD_DIR        the configured and built tree to install
#   SCRATCH          a directory of its own, emptied first
#   CONSUMERS        tests/install, where the consumer sources lie
#   SOURCE_DIR       the project's source (the public headers)
#   CONFIG           the build configuration to install
#   LIBDIR           where libraries go under the prefix (lib, lib64, ...)
#   VERSION          the project's version
#   CXX_COMPILER     the build tree's compiler
#   SANITIZE, COVERAGE  ON when the tree was built so (its runtime is needed)

foreach(var BUILD_DIR SCRATCH CONSUMERS SOURCE_DIR LIBDIR VERSION CXX_COMPILER)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "run_pkg_config_test.cmake needs -D${var}=...")
  endif()
endforeach()

find_program(PKG_CONFIG NAMES pkg-config pkgconf REQUIRED)
find_program(NM nm REQUIRED)
find_program(READELF readelf REQUIRED)

set(prefix ${SCRATCH}/prefix)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})

include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/consumer_outputs.cmake)

set(config_args)
if(DEFINED CONFIG AND NOT CONFIG STREQUAL "")
  set(config_args --config ${CONFIG})
endif()
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})

# Only the prefix's pkg-config files are seen, never the system's.
set(pc_env ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${prefix}/${LIBDIR}/pkgconfig
    PKG_CONFIG_PATH=)
function(pkg_config out)
  execute_process(COMMAND ${pc_env} ${PKG_CONFIG} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} failed (${rc}): ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# An instrumented library needs its runtime in the consumer's link.
set(runtime_flags)
if(SANITIZE)
  list(APPEND runtime_flags -fsanitize=address,undefined)
endif()
if(COVERAGE)
  list(APPEND runtime_flags --coverage)
endif()

# consumer package directory program: builds CONSUMERS/directory/main.cpp
# as SCRATCH/program with the package's flags and runs it.
foreach(case
    "ussa76 ussa76_consumer ussa76_consumer"
    "airdata airdata_consumer airdata_consumer"
    "valueio consumer valueio_consumer")
  separate_arguments(case)
  list(GET case 0 package)
  list(GET case 1 directory)
  list(GET case 2 program)

  pkg_config(version --modversion ${package})
  if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "${package}.pc says version ${version}, the project ${VERSION}")
  endif()
  pkg_config(ignored --validate ${package})
  file(READ ${prefix}/${LIBDIR}/pkgconfig/${package}.pc pc)
  if(NOT pc MATCHES "\nLicense: MIT\n")
    message(FATAL_ERROR "${package}.pc does not name the MIT licence")
  endif()

  # Shared: the consumer needs the library's SONAME and runs with the
  # prefix's libraries found by the loader's path.
  pkg_config(flags --cflags --libs ${package})
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(shared_program ${SCRATCH}/${program}_shared)
  run("building ${program} with pkg-config --cflags --libs ${package}" ${CXX_COMPILER}
      -std=c++17 ${CONSUMERS}/${directory}/main.cpp ${flags} ${runtime_flags} -o ${shared_program})
  execute_process(COMMAND ${READELF} -d ${shared_program} OUTPUT_VARIABLE dynamic)
  string(REPLACE "." "\\." major_so "lib${package}.so.")
  string(REGEX MATCH "${major_so}[0-9]+" needed "${dynamic}")
  string(REGEX MATCH "^[0-9]+" major ${VERSION})
  if(NOT needed STREQUAL "lib${package}.so.${major}")
    message(FATAL_ERROR "${program} does not load lib${package}.so.${major}:\n${dynamic}")
  endif()
  set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
  expect_output(${shared_program} "${${package}_consumer_input}" "${${package}_consumer_expected}")
  unset(ENV{LD_LIBRARY_PATH})

  # Static: the private requirements (ussa76 under airdata, the console
  # layer under valueio) come with --static.
  pkg_config(cflags --cflags ${package})
  pkg_config(libs --static --libs ${package})
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  separate_arguments(libs UNIX_COMMAND "${libs}")
  set(static_program ${SCRATCH}/${program}_static)
  run("building ${program} with pkg-config --static --libs ${package}" ${CXX_COMPILER}
      -std=c++17 ${CONSUMERS}/${directory}/main.cpp ${cflags} -Wl,-Bstatic ${libs} -Wl,-Bdynamic
      ${runtime_flags} -o ${static_program})
  execute_process(COMMAND ${READELF} -d ${static_program} OUTPUT_VARIABLE dynamic)
  if(dynamic MATCHES "lib${package}\\.so")
    message(FATAL_ERROR "${program} built with --static loads lib${package}.so")
  endif()
  expect_output(${static_program} "${${package}_consumer_input}" "${${package}_consumer_expected}")
endforeach()

# The shared libraries: SONAME lib<name>.so.<major>, and every exported
# symbol of the project's namespaces is the library's own, outside its
# detail namespace, and named in its public headers.
set(project_namespaces ussa76 airdata valueio console atmtable calc)
foreach(package ussa76 airdata valueio)
  set(library ${prefix}/${LIBDIR}/lib${package}.so.${VERSION})
  if(NOT EXISTS ${library})
    message(FATAL_ERROR "not installed: ${library}")
  endif()
  execute_process(COMMAND ${READELF} -d ${library} OUTPUT_VARIABLE dynamic)
  if(NOT dynamic MATCHES "Library soname: \\[lib${package}\\.so\\.${major}\\]")
    message(FATAL_ERROR "lib${package}.so has not the SONAME lib${package}.so.${major}:\n${dynamic}")
  endif()
  # Its public headers: those it installs (<package>.h and the ones it
  # includes as part of its face).
  file(GLOB public_headers ${prefix}/include/${package}/*.h)
  set(header "")
  foreach(file IN LISTS public_headers)
    file(READ ${file} text)
    string(APPEND header "${text}")
  endforeach()
  execute_process(COMMAND ${NM} -D -C --defined-only ${library}
    RESULT_VARIABLE rc OUTPUT_VARIABLE symbols)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${library}")
  endif()
  string(REPLACE "\n" ";" symbols "${symbols}")
  set(exported 0)
  foreach(line IN LISTS symbols)
    # "address type name": the name may hold spaces (argument lists).
    if(NOT line MATCHES "^[0-9a-f]+ [A-Za-z] (.*)$")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(NOT name MATCHES "^([A-Za-z_][A-Za-z0-9_]*)::")
      continue()
    endif()
    list(FIND project_namespaces ${CMAKE_MATCH_1} ours)
    if(ours EQUAL -1)
      continue()
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL package OR name MATCHES "::detail::")
      message(FATAL_ERROR "lib${package}.so exports ${name}, not part of ${package}.h")
    endif()
    string(REGEX MATCH "^${package}::([A-Za-z_][A-Za-z0-9_]*)" first "${name}")
    if(NOT header MATCHES "[^A-Za-z0-9_]${CMAKE_MATCH_1}[^A-Za-z0-9_]")
      message(FATAL_ERROR "lib${package}.so exports ${name}, not declared in ${package}.h")
    endif()
    math(EXPR exported "${exported} + 1")
  endforeach()
  if(exported EQUAL 0)
    message(FATAL_ERROR "lib${package}.so exports nothing of ${package}")
  endif()
endforeach()

message(STATUS "pkg-config consumers work: ${prefix}")
