# gamesim run with two scenarios, --state and --trace: each scenario gets its own state and
# trace file, named after it, and the state file holds the final state in its documented layout.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${GAMESIM} run ${SOURCE}/first.scn ${SOURCE}/second.scn --quiet
                        --state ${DIR}/state.json --trace ${DIR}/trace.tsv
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}")
endif()

function(expect_json file value)
    file(READ ${DIR}/${file} json)
    string(JSON actual GET "${json}" ${ARGN})
    if(NOT "${actual}" STREQUAL "${value}")
        message(FATAL_ERROR "${file}: ${ARGN} is \"${actual}\", wanted \"${value}\"")
    endif()
endfunction()

function(expect_json_length file value)
    file(READ ${DIR}/${file} json)
    string(JSON actual LENGTH "${json}" ${ARGN})
    if(NOT "${actual}" STREQUAL "${value}")
        message(FATAL_ERROR "${file}: ${ARGN} has ${actual} elements, wanted ${value}")
    endif()
endfunction()

expect_json(state-first.json 3 frame)
expect_json(state-first.json player_one player model)
expect_json(state-first.json 2 clock month)
expect_json(state-first.json "[S]\r\nk=v\r\n" files a.ini)
expect_json(state-first.json "writes 0 answer -1" screen status FileProbe)
expect_json_length(state-first.json 0 faults)
expect_json(state-second.json 5 frame)
expect_json(state-second.json player_two player model)
expect_json_length(state-second.json 0 files)

file(READ ${DIR}/trace-first.tsv trace)
if(NOT trace MATCHES "\tFileProbe\t0x66E0276CC5F6B9DA\tSET_TEXT_FONT\t1\t")
    message(FATAL_ERROR "trace-first.tsv has no SET_TEXT_FONT call of FileProbe")
endif()
if(NOT EXISTS ${DIR}/trace-second.tsv)
    message(FATAL_ERROR "no trace-second.tsv")
endif()
