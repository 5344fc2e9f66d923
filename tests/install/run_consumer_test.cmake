# Builds and runs the outside consumer of the toolkit without installing
# anything: against the build tree's exported package (MODE=build-tree), or
# with the whole project added as a subdirectory (MODE=subdirectory). Run
# with cmake -P and:
#   MODE             build-tree or subdirectory
#   BUILD_DIR        the configured and built tree (build-tree mode)
#   SOURCE_DIR       the project's source (subdirectory mode)
#   SCRATCH          a directory of its own, emptied first
#   CONSUMERS        tests/install, where both consumer projects lie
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

set(args -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${CONFIG}
         -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
if(DEFINED MAKE_PROGRAM AND NOT MAKE_PROGRAM STREQUAL "")
  list(APPEND args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
if(MODE STREQUAL "build-tree")
  # The exported targets carry the sanitizer runtime of a sanitized tree.
  run("configuring against the build tree" ${CMAKE_COMMAND} -S ${CONSUMERS}/consumer -B ${build}
      ${args} -Dvalueio_DIR=${BUILD_DIR})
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
set(config_args)
if(DEFINED CONFIG AND NOT CONFIG STREQUAL "")
  set(config_args --config ${CONFIG})
endif()
run("building the consumer" ${CMAKE_COMMAND} --build ${build} --target consumer ${config_args})

file(WRITE ${SCRATCH}/input.txt "2500\n")
execute_process(COMMAND ${build}/consumer INPUT_FILE ${SCRATCH}/input.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "Altitude [1,000 ft] ? Altitude = 2,500\nTotal = 1,234.50\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the consumer exited with ${rc} and wrote\n[${out}]\ninstead of\n[${expected}]\n${err}")
endif()
message(STATUS "the ${MODE} consumer works")
