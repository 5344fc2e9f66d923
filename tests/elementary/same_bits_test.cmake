# atmtable's csv of every quantity every 10 m from -5 to 1000 km, run plainly
# and with glibc held to its portable exp, log and pow (no AVX2, no FMA):
# byte for byte the same, since the libraries compute with their own.
#   cmake -DATMTABLE=... -DSCRATCH=... -P same_bits_test.cmake
file(MAKE_DIRECTORY ${SCRATCH})
set(args -f csv -q all -- -5000:1000000:10)
execute_process(COMMAND ${ATMTABLE} ${args}
  OUTPUT_FILE ${SCRATCH}/plain.csv RESULT_VARIABLE plain_status)
execute_process(COMMAND ${CMAKE_COMMAND} -E env GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4
  ${ATMTABLE} ${args}
  OUTPUT_FILE ${SCRATCH}/portable.csv RESULT_VARIABLE portable_status)
if(NOT plain_status EQUAL 0 OR NOT portable_status EQUAL 0)
  message(FATAL_ERROR "atmtable failed: ${plain_status}, ${portable_status}")
endif()
file(SIZE ${SCRATCH}/plain.csv size)
# 100 501 rows and a header of 24 quantities: far more than a few bytes.
if(size LESS 10000000)
  message(FATAL_ERROR "atmtable wrote only ${size} bytes")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/plain.csv
  ${SCRATCH}/portable.csv RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the csv differs with GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4")
endif()
