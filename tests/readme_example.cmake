# What the README checks share: a script's -D arguments, and a C++ example
# that the documentation shows word for word and whose program prints what it must.
# Included by the per-library scripts run with cmake -P.

# Stops unless every named variable was given with -D.
function(require_defines script)
  foreach(var ${ARGN})
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${script} needs -D${var}=...")
    endif()
  endforeach()
endfunction()

# read_pages(path out): the text of a page, or of every page (*.md) under a
# folder of the documentation, one after another.
function(read_pages path out)
  if(IS_DIRECTORY ${path})
    file(GLOB_RECURSE pages ${path}/*.md)
    list(SORT pages)
    set(text "")
    foreach(page IN LISTS pages)
      file(READ ${page} part)
      string(APPEND text "${part}\n")
    endforeach()
  else()
    file(READ ${path} text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Stops unless the README text shows `example_file` as a cpp block as it
# stands, and `program` exits 0 printing exactly `expected`.
function(check_readme_example readme example_file program expected)
  file(READ ${example_file} example)
  string(FIND "${readme}" "```cpp\n${example}```\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the documentation does not show ${example_file} as it stands")
  endif()
  execute_process(COMMAND ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} exited with ${rc} and wrote\n[${out}${err}]\ninstead of\n[${expected}]")
  endif()
endfunction()
