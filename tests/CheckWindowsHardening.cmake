# Fails unless each Windows program of PROGRAMS is marked for address-space
# layout randomisation with 64-bit addresses and for a non-executable stack
# and heap, and checks its stack (the stack protector's __stack_chk_fail).
# OBJDUMP is the cross toolchain's objdump.
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${OBJDUMP} --private-headers --syms ${program}
                    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    foreach(mark HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT)
        if(NOT headers MATCHES "\n[ \t]+${mark}\n")
            message(FATAL_ERROR "${program} lacks ${mark}")
        endif()
    endforeach()
    if(NOT headers MATCHES "__stack_chk_fail")
        message(FATAL_ERROR "${program} has no stack protector")
    endif()
endforeach()
