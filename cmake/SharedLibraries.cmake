# The shared libraries, beside the static ones: libussa76.so, libairdata.so
# and libvalueio.so, each exporting its public header's declarations and
# nothing else, with the SONAME of the project's major version
# (libussa76.so.2 -> libussa76.so.2.0.0).
#
# The static targets stay as they are; each shared library is built from a
# position-independent copy of its static target's objects, compiled with
# hidden visibility. The public header is read first in every one of those
# sources, inside `#pragma GCC visibility push(default)`, so its
# declarations (and so their definitions) are the only default-visibility
# symbols. A library that another one uses (ussa76 in airdata, the console
# layer in valueio) is linked into the shared library from its own copy with
# its symbols hidden, so each shared library is whole and exports only its
# own face.

# atm_pic_library(target [PUBLIC_HEADER header]): <target>_pic, a static,
# position-independent, hidden-visibility copy of `target`, from its
# sources, compile options and definitions as they stand at generation
# time. With PUBLIC_HEADER, that header's declarations keep default
# visibility. Call it in the directory that defines `target`, so that the
# sources' properties are the same.
function(atm_pic_library target)
  if(NOT ATMCALC_BUILD_SHARED)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PUBLIC_HEADER" "")
  set(pic ${target}_pic)
  add_library(${pic} STATIC)
  target_sources(${pic} PRIVATE $<TARGET_PROPERTY:${target},SOURCES>)
  target_compile_options(${pic} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  target_compile_definitions(${pic} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_include_directories(${pic} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_compile_features(${pic} PUBLIC cxx_std_17)
  set_target_properties(${pic} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(arg_PUBLIC_HEADER)
    set(face ${PROJECT_BINARY_DIR}/generated/public_face/${target}.h)
    file(CONFIGURE OUTPUT ${face} CONTENT
"// Read first in every source of the shared lib${target}: the declarations of
// its public header are its exported face; all else stays hidden.
#pragma GCC visibility push(default)
#include \"${arg_PUBLIC_HEADER}\"
#pragma GCC visibility pop
")
    target_compile_options(${pic} PRIVATE -include ${face})
  endif()
endfunction()

# atm_shared_library(target PUBLIC_HEADER header [EMBED pic_target...]):
# <target>_shared, the shared lib<target>.so of `target`'s sources, linking
# the EMBED copies (made by atm_pic_library) with their symbols hidden.
# Exported as <package>::<target>_shared.
function(atm_shared_library target)
  if(NOT ATMCALC_BUILD_SHARED)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PUBLIC_HEADER" "EMBED")
  atm_pic_library(${target} PUBLIC_HEADER ${arg_PUBLIC_HEADER})
  set(shared ${target}_shared)
  add_library(${shared} SHARED $<TARGET_OBJECTS:${target}_pic>)
  add_library(${target}::${shared} ALIAS ${shared})
  foreach(embedded IN LISTS arg_EMBED)
    target_link_libraries(${shared} PRIVATE ${embedded})
    target_link_options(${shared} PRIVATE "LINKER:--exclude-libs,lib${embedded}.a")
  endforeach()
  target_include_directories(${shared} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${shared} PUBLIC cxx_std_17)
  set_target_properties(${shared} PROPERTIES
    OUTPUT_NAME ${target}
    EXPORT_NAME ${shared}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  # The sanitizers' or gcov's runtime, which the instrumented objects need.
  atm_defaults(${shared})
endfunction()
