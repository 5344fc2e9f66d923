# What the outside projects print, worked by hand, and the check that runs
# one, shared by the install test and the build-tree consumer test.
#
# The toolkit's consumer, given 2500: its prompt, the typed value echoed
# and a fixed total.
set(valueio_consumer_input "2500\n")
set(valueio_consumer_expected "Altitude [1,000 ft] ? Altitude = 2,500\nTotal = 1,234.50\n")
# The ussa76 consumer: the standard's sea level, and the pressure altitude
# of 50000 Pa worked by hand in the troposphere's formula,
# H = (288.15 - TM)/0.0065 with TM = 288.15·(50000/101325)^(0.0065·R*/(g0·M0)),
# Z = r0·H/(r0 - H).
set(ussa76_consumer_input "")
set(ussa76_consumer_expected "p = 101325 Pa, T = 288.15 K\n50000 Pa at 5579.3 m\n")
# The airdata consumer: the troposphere's p0·(1 - 0.0065·H/T0)^(G/0.0065)
# at H = 10668 m' (23842.297 Pa); 250 kt CAS at FL100 worked from the
# pitot relations (288.7023 kt); 29.92·3386.389 Pa.
set(airdata_consumer_input "")
set(airdata_consumer_expected
    "FL350: 238.42 hPa\n250 kt CAS at FL100: 288.7 kt TAS\n29.92 inHg = 1013.21 hPa\n")

# expect_output(program input expected): runs `program` with `input` on its
# standard input (a file under SCRATCH) and checks its status and all it
# writes.
function(expect_output program input expected)
  file(WRITE ${SCRATCH}/input.txt "${input}")
  execute_process(COMMAND ${program}
    INPUT_FILE ${SCRATCH}/input.txt
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} exited with ${rc}:\n${out}${err}")
  endif()
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} wrote\n[${out}]\ninstead of\n[${expected}]")
  endif()
endfunction()
