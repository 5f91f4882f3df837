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

# expect_json(FILE GET|LENGTH VALUE PATH...): the value at PATH, or the number of its elements.
function(expect_json file mode value)
    file(READ ${DIR}/${file} json)
    string(JSON actual ${mode} "${json}" ${ARGN})
    if(NOT "${actual}" STREQUAL "${value}")
        message(FATAL_ERROR "${file}: ${mode} ${ARGN} is \"${actual}\", wanted \"${value}\"")
    endif()
endfunction()

expect_json(state-first.json GET 3 frame)
expect_json(state-first.json GET player_one player model)
expect_json(state-first.json GET 2 clock month)
expect_json(state-first.json GET "[S]\r\nk=v\r\n" files a.ini)
expect_json(state-first.json GET "writes 0 answer -1" screen status FileProbe)
expect_json(state-first.json LENGTH 0 faults)
expect_json(state-second.json GET 5 frame)
expect_json(state-second.json GET player_two player model)
expect_json(state-second.json LENGTH 0 files)

file(READ ${DIR}/trace-first.tsv trace)
if(NOT trace MATCHES "\tFileProbe\t0x66E0276CC5F6B9DA\tSET_TEXT_FONT\t1\t")
    message(FATAL_ERROR "trace-first.tsv has no SET_TEXT_FONT call of FileProbe")
endif()
if(NOT EXISTS ${DIR}/trace-second.tsv)
    message(FATAL_ERROR "no trace-second.tsv")
endif()
