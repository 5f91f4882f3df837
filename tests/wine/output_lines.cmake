# Runs a command and gives its output as a CMake list of lines, for the test scripts here.
# Brackets and semicolons inside a line would stop CMake from splitting it, so they come back as
# <LB>, <RB> and <SC>; LwRestoreLine puts them back. Carriage returns (Windows programs' text
# output) are dropped.
function(LwOutputLines outVar)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${rc})")
    endif()
    string(REPLACE "\r" "" out "${out}")
    string(REPLACE "[" "<LB>" out "${out}")
    string(REPLACE "]" "<RB>" out "${out}")
    string(REPLACE ";" "<SC>" out "${out}")
    string(REPLACE "\n" ";" lines "${out}")
    set(${outVar} "${lines}" PARENT_SCOPE)
endfunction()

function(LwRestoreLine var)
    set(line "${${var}}")
    string(REPLACE "<LB>" "[" line "${line}")
    string(REPLACE "<RB>" "]" line "${line}")
    string(REPLACE "<SC>" ";" line "${line}")
    set(${var} "${line}" PARENT_SCOPE)
endfunction()
