# A scenario of a million lines, made here rather than kept in the repository, is read and played
# well within the test's time: reading takes time linear in the length (it once compared every
# command with every earlier one, which took minutes at this length). GAMESIM, DIR.
file(MAKE_DIRECTORY ${DIR})
string(REPEAT "wanted 1\nwanted 2\n" 499998 body)
file(WRITE ${DIR}/million.scn
     "plugin Larderwick\nplugin Supperwell\n${body}run 1 frames\nexpect player.wanted = 2\n")
execute_process(COMMAND ${GAMESIM} run ${DIR}/million.scn --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0 OR NOT out MATCHES "million.scn: passed, 1 of 1 expectations held")
    message(FATAL_ERROR "the long scenario did not pass (exit status ${status})")
endif()
file(REMOVE ${DIR}/million.scn)
