# What the README checks share: a script's -D arguments, and a C++ example
# that the README shows word for word and whose program prints what it must.
# Included by the per-library scripts run with cmake -P.

# Stops unless every named variable was given with -D.
function(require_defines script)
  foreach(var ${ARGN})
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${script} needs -D${var}=...")
    endif()
  endforeach()
endfunction()

# Stops unless the README text shows `example_file` as a cpp block as it
# stands, and `program` exits 0 printing exactly `expected`.
function(check_readme_example readme example_file program expected)
  file(READ ${example_file} example)
  string(FIND "${readme}" "```cpp\n${example}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the README does not show ${example_file} as it stands")
  endif()
  execute_process(COMMAND ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} exited with ${rc} and wrote\n[${out}${err}]\ninstead of\n[${expected}]")
  endif()
endfunction()
