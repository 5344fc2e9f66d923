# Builds and runs outside consumers without installing anything: those of
# the toolkit, of ussa76 and of airdata against the build tree's exported packages
# (MODE=build-tree), or the toolkit's with the whole project added as a
# subdirectory (MODE=subdirectory). Run with cmake -P and:
#   MODE             build-tree or subdirectory
#   BUILD_DIR        the configured and built tree (build-tree mode)
#   SOURCE_DIR       the project's source (subdirectory mode)
#   SCRATCH          a directory of its own, emptied first
#   CONSUMERS        tests/install, where the consumer projects lie
#   CONFIG, GENERATOR, MAKE_PROGRAM, CXX_COMPILER  what the build tree used
#   SANITIZE         ON when the tree was built with the sanitizers

foreach(var MODE SCRATCH CONSUMERS GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "run_consumer_test.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(build ${SCRATCH}/build)

include(${CMAKE_CURRENT_LIST_DIR}/run_step.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/consumer_outputs.cmake)

set(args -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${CONFIG}
         -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
if(DEFINED MAKE_PROGRAM AND NOT MAKE_PROGRAM STREQUAL "")
  list(APPEND args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
set(config_args)
if(DEFINED CONFIG AND NOT CONFIG STREQUAL "")
  set(config_args --config ${CONFIG})
endif()

if(MODE STREQUAL "build-tree")
  # The exported targets carry the sanitizer runtime of a sanitized tree.
  run("configuring against the build tree" ${CMAKE_COMMAND} -S ${CONSUMERS}/consumer -B ${build}
      ${args} -Dvalueio_DIR=${BUILD_DIR})
  set(ussa76_build ${SCRATCH}/ussa76-build)
  run("configuring the ussa76 consumer against the build tree" ${CMAKE_COMMAND}
      -S ${CONSUMERS}/ussa76_consumer -B ${ussa76_build} ${args} -Dussa76_DIR=${BUILD_DIR})
  run("building the ussa76 consumer" ${CMAKE_COMMAND} --build ${ussa76_build} ${config_args})
  expect_output(${ussa76_build}/ussa76_consumer "${ussa76_consumer_input}"
                "${ussa76_consumer_expected}")
  # airdata's package finds the ussa76 package beside it in the tree.
  set(airdata_build ${SCRATCH}/airdata-build)
  run("configuring the airdata consumer against the build tree" ${CMAKE_COMMAND}
      -S ${CONSUMERS}/airdata_consumer -B ${airdata_build} ${args} -Dairdata_DIR=${BUILD_DIR})
  run("building the airdata consumer" ${CMAKE_COMMAND} --build ${airdata_build} ${config_args})
  expect_output(${airdata_build}/airdata_consumer "${airdata_consumer_input}"
                "${airdata_consumer_expected}")
elseif(MODE STREQUAL "subdirectory")
  set(sanitize OFF)
  if(SANITIZE)
    set(sanitize ON)
  endif()
  run("configuring with the project as a subdirectory" ${CMAKE_COMMAND}
      -S ${CONSUMERS}/subdir_consumer -B ${build} ${args}
      -DATMCALC_SOURCE_DIR=${SOURCE_DIR} -DATMCALC_SANITIZE=${sanitize})
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
run("building the consumer" ${CMAKE_COMMAND} --build ${build} --target consumer ${config_args})

expect_output(${build}/consumer "${valueio_consumer_input}" "${valueio_consumer_expected}")
message(STATUS "the ${MODE} consumer works")
