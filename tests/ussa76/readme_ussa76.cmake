# The documentation's ussa76 section shows what the repository has: its example is
# examples/ussa76_example.cpp word for word, that program prints what the
# standard gives, and its agreement table is what ussa76_agreement prints
# now. Run with cmake -P and:
#   README     a page of the documentation, or its folder (docs/)
#   EXAMPLE    the example's source
#   PROGRAM    the built example
#   AGREEMENT  the built ussa76_agreement
include(${CMAKE_CURRENT_LIST_DIR}/../readme_example.cmake)
require_defines(readme_ussa76.cmake README EXAMPLE PROGRAM AGREEMENT)

read_pages(${README} readme)

# Expected, worked by hand: 11 km as the printed tables give it (216.774 K,
# 22700 Pa); 50000 Pa in the troposphere's formula (as in the install test);
# ISA+15 at 1524 m: H = 1523.6347 m', TM = 278.24637 K, p = 84311.057 Pa,
# rho = p·M0/(R*·(TM + 15)) = 1.0015893 kg/m^3 = 0.0019434 slug/ft^3
# (1 slug = 0.45359237·9.80665/0.3048 kg, 1 ft^3 = 0.3048^3 m^3).
check_readme_example("${readme}" ${EXAMPLE} ${PROGRAM}
  "216.77 K 22700.0 Pa\n500 hPa at 5579.3 m\n0.001943 slug/ft^3 at 5000 ft, ISA+15\n")

execute_process(COMMAND ${AGREEMENT} RESULT_VARIABLE rc OUTPUT_VARIABLE table ERROR_VARIABLE err)
string(FIND "${readme}" "${table}" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the documentation's agreement table is not what ${AGREEMENT} prints now "
                      "(exit ${rc}):\n${table}${err}")
endif()
