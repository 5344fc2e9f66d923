# Builds the documentation site: the pages of docs/ staged beside what the
# build makes for them (the man pages as text, the changelog), Doxygen's XML
# of the public headers, then Sphinx, with every warning an error. Run with
# cmake -P and:
#   SOURCE_DIR   the project's source
#   STAGE        the staged pages (emptied first)
#   OUTPUT       where the site goes
#   BUILDER      html (the site) or doctest (its Python examples run)
#   DOXYFILE     the configured Doxyfile
#   DOXYGEN, GROFF, PYTHON   the tools
#   VERSION      the project's version
#   PYTHON_PATH  the built Python module's folder
foreach(var SOURCE_DIR STAGE OUTPUT BUILDER DOXYFILE DOXYGEN GROFF PYTHON VERSION PYTHON_PATH)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "build_docs.cmake needs -D${var}=...")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(GLOB_RECURSE pages RELATIVE ${SOURCE_DIR}/docs
  ${SOURCE_DIR}/docs/*.md ${SOURCE_DIR}/docs/*.png ${SOURCE_DIR}/docs/conf.py)
foreach(page IN LISTS pages)
  configure_file(${SOURCE_DIR}/docs/${page} ${STAGE}/${page} COPYONLY)
endforeach()
configure_file(${SOURCE_DIR}/CHANGELOG.md ${STAGE}/changelog.md COPYONLY)
configure_file(${SOURCE_DIR}/web/screenshot.png ${STAGE}/web_screenshot.png COPYONLY)

# The man pages as a terminal shows them, plain text.
foreach(page atmcalc atmtable)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -P-cbou ${SOURCE_DIR}/docs/${page}.1
    RESULT_VARIABLE rc OUTPUT_FILE ${STAGE}/man/${page}.txt ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "groff on ${page}.1 failed (${rc}): ${err}")
  endif()
endforeach()

# Doxygen's XML beside the stage, so that two builds never share it.
set(doxygen_dir ${STAGE}/../doxygen)
file(READ ${DOXYFILE} doxyfile)
file(WRITE ${STAGE}/../Doxyfile "${doxyfile}\nOUTPUT_DIRECTORY = ${doxygen_dir}\n")
run("doxygen" ${DOXYGEN} ${STAGE}/../Doxyfile)

run("sphinx-build -b ${BUILDER}" ${CMAKE_COMMAND} -E env
  ATMCALC_VERSION=${VERSION}
  ATMCALC_DOXYGEN_XML=${doxygen_dir}/xml
  ATMCALC_PYTHON_PATH=${PYTHON_PATH}
  PYTHONDONTWRITEBYTECODE=1
  ${PYTHON} -m sphinx -W --keep-going -q -n -b ${BUILDER}
    -d ${STAGE}/../doctrees-${BUILDER} ${STAGE} ${OUTPUT})
message(STATUS "docs (${BUILDER}): ${OUTPUT}")
