# Compiler settings shared by every target of the project.
#
# Reals must follow IEEE double arithmetic in the order the formulas are
# written, so contraction into fused multiply-add is switched off and no
# fast-math or host-specific code generation is ever enabled.

add_library(atm_options INTERFACE)
target_compile_options(atm_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -ffp-contract=off>)

if(ATMCALC_WERROR)
  target_compile_options(atm_options INTERFACE -Werror)
endif()

if(ATMCALC_SANITIZE)
  target_compile_options(atm_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(atm_options INTERFACE -fsanitize=address,undefined)
endif()

# Applies the project's settings to a target without exporting them to
# consumers of the installed package.
function(atm_defaults target)
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:atm_options>)
endfunction()
