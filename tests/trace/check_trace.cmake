# Plays SCENARIO with gamesim, writing the trace of every native call to TRACE, and checks the
# scenario's "# trace: COUNT REGEX" lines: exactly COUNT trace lines must match each REGEX
# (CMake's regular expressions, with \t for a tab).
execute_process(COMMAND ${GAMESIM} run ${SCENARIO} --trace ${TRACE} --quiet
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gamesim exited with ${status}")
endif()

file(STRINGS ${SCENARIO} checks REGEX "^# trace: [0-9]+ ")
file(STRINGS ${TRACE} calls)
if(NOT checks)
    message(FATAL_ERROR "${SCENARIO} has no trace checks")
endif()
foreach(check IN LISTS checks)
    string(REGEX MATCH "^# trace: ([0-9]+) +(.*)$" _ "${check}")
    set(wanted ${CMAKE_MATCH_1})
    set(shown "${CMAKE_MATCH_2}")
    set(pattern "${CMAKE_MATCH_2}")
    string(REPLACE "\\t" "\t" pattern "${pattern}")
    # list(FILTER) matches each line as if(MATCHES) does, without a CMake loop over the
    # thousands of lines of a trace.
    set(matching "${calls}")
    list(FILTER matching INCLUDE REGEX "${pattern}")
    list(LENGTH matching count)
    if(NOT count EQUAL wanted)
        message(SEND_ERROR "${count} calls match '${shown}', wanted ${wanted}")
    endif()
endforeach()
