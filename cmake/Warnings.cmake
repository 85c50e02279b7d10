# Warnings for every target of ours, and the floating-point discipline the
# calculation depends on: no reassociation, no contraction, no fast-math.
function(zantrel_target_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -fno-fast-math -ffp-contract=off)
  if(ZANTREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
