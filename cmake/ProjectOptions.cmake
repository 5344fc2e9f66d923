# Compiler settings shared by every target of the project.
#
# Reals must follow IEEE double arithmetic in the order the formulas are
# written, so contraction into fused multiply-add is switched off and no
# fast-math or host-specific code generation is ever enabled.

# Warnings and the floating-point rules; then the sanitizers when they are on.
set(ATM_BASE_COMPILE_OPTIONS
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -ffp-contract=off>)
if(ATMCALC_WERROR)
  list(APPEND ATM_BASE_COMPILE_OPTIONS -Werror)
endif()
set(ATM_COMPILE_OPTIONS ${ATM_BASE_COMPILE_OPTIONS})
set(ATM_LINK_OPTIONS)

if(ATMCALC_SANITIZE)
  list(APPEND ATM_COMPILE_OPTIONS
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  list(APPEND ATM_LINK_OPTIONS -fsanitize=address,undefined,float-cast-overflow)
endif()

# gcov's counters; the runtime goes into every link, like the sanitizers'.
# Tests call the libraries from many threads at once; plain counter updates
# race there and leave negative counts that gcov's readers reject.
if(ATMCALC_COVERAGE)
  list(APPEND ATM_COMPILE_OPTIONS --coverage -fprofile-update=atomic)
  list(APPEND ATM_LINK_OPTIONS --coverage)
endif()

# Applies the project's settings to a target. They stay the project's own:
# nothing reaches the compile flags of a consumer of the installed or
# exported package. Only the sanitizer runtime follows a static library into
# the programs that link it in this build (and a build tree's export), since
# they cannot link without it.
function(atm_defaults target)
  target_compile_options(${target} PRIVATE ${ATM_COMPILE_OPTIONS})
  if(NOT ATM_LINK_OPTIONS)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_options(${target} INTERFACE $<BUILD_INTERFACE:${ATM_LINK_OPTIONS}>)
  else()
    target_link_options(${target} PRIVATE ${ATM_LINK_OPTIONS})
  endif()
endfunction()

# The same without the sanitizers, for code loaded into a process that was
# not started with their runtime (a Python extension module).
function(atm_defaults_unsanitized target)
  target_compile_options(${target} PRIVATE ${ATM_BASE_COMPILE_OPTIONS})
endfunction()
