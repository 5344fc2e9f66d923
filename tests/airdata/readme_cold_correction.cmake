# The documentation's table of the cold-temperature correction is what
# cold_correction_table prints now. Run with cmake -P, README and TABLE set.
execute_process(COMMAND ${TABLE} RESULT_VARIABLE rc OUTPUT_VARIABLE table ERROR_VARIABLE err)
include(${CMAKE_CURRENT_LIST_DIR}/../readme_example.cmake)
read_pages(${README} readme)
string(FIND "${readme}" "${table}" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the documentation's cold-correction table is not what ${TABLE} prints now "
                      "(exit ${rc}):\n${table}${err}")
endif()
