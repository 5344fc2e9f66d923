# The README's table of the cold-temperature correction is what
# cold_correction_table prints now. Run with cmake -P, README and TABLE set.
execute_process(COMMAND ${TABLE} RESULT_VARIABLE rc OUTPUT_VARIABLE table ERROR_VARIABLE err)
file(READ ${README} readme)
string(FIND "${readme}" "${table}" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the README's cold-correction table is not what ${TABLE} prints now "
                      "(exit ${rc}):\n${table}${err}")
endif()
