# The documentation's airdata section shows what the repository has: its example is
# examples/airdata_example.cpp word for word, and that program prints the
# answers worked independently from the relations (at 40 digits, in the
# troposphere's closed forms):
#   2000 ft on 1030 hPa: 609.6 m' + H_p(103000 Pa) = 471.0933 m' = 1545.58 ft;
#   the field: H_p = 1524 m' + H_p(102000 Pa), p = 84888.959 Pa,
#     e(20 °C) = 2333.44 Pa, rho = 0.94970876 kg/m^3, whose standard
#     altitude is 8443.74 ft;
#   250 kt CAS at FL100 (69681.66 Pa, 268.338 + 20 K): 299.268 kt TAS,
#     Mach 0.45227;
#   Mach 0.8 at FL350 (23842.297 Pa, 218.808 K): 271.928 kt CAS,
#     461.135 kt TAS.
# Run with cmake -P and -DREADME=... -DEXAMPLE=... -DPROGRAM=...
include(${CMAKE_CURRENT_LIST_DIR}/../readme_example.cmake)
require_defines(readme_airdata.cmake README EXAMPLE PROGRAM)

read_pages(${README} readme)
string(CONCAT expected
  "2000 ft on 1030 hPa: pressure altitude 1546 ft\n"
  "5000 ft, QNH 1020 hPa, 35 °C, dew point 20 °C: density altitude 8444 ft\n"
  "250 kt CAS at FL100, ISA+20: 299.3 kt TAS, Mach 0.452\n"
  "Mach 0.80 at FL350: 271.9 kt CAS, 461.1 kt TAS\n")
check_readme_example("${readme}" ${EXAMPLE} ${PROGRAM} "${expected}")
# And the documentation shows that output.
string(FIND "${readme}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the documentation does not show the example's output:\n${expected}")
endif()
