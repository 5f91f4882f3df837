# A Larderwick.ini of a megabyte of lines that are no settings, made here rather than kept in the
# repository: each gets its line in the log until the log reaches its bound, where one last line
# says the rest is left out. The log stays under 64 KiB and play goes on. GAMESIM, DIR.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/game)
set(lines "[Keys]\n")
foreach(i RANGE 1 2000)
    string(APPEND lines "NoSuchKey${i}=1\n")
endforeach()
# Past a megabyte, as far as the check reads of a file.
string(REPEAT "NoSuchKey1=1\n" 90000 filler)
string(APPEND lines "${filler}")
file(WRITE ${DIR}/log_full.scn
     "file Larderwick.ini\n${lines}end\nplugin Larderwick\nplayer michael\nrun 2 frames\n"
     "expect files.Larderwick.log contains \"line 2: [Keys] NoSuchKey1 is no key setting\"\n"
     "expect files.Larderwick.log contains \"\\r\\nlog full: later lines are left out\\r\\n\"\n"
     "at store 1\nrun 1 s\nexpect screen.status.Larderwick = \"Press E to shop.\"\n")
execute_process(COMMAND ${GAMESIM} run ${DIR}/log_full.scn --quiet --dir ${DIR}/game
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0 OR NOT out MATCHES "log_full.scn: passed, 3 of 3 expectations held")
    message(FATAL_ERROR "the long settings file did not pass (exit status ${status})")
endif()
file(SIZE ${DIR}/game/Larderwick.log size)
string(LENGTH "log full: later lines are left out\r\n" lastLength)
math(EXPR lastStart "${size} - ${lastLength}")
file(READ ${DIR}/game/Larderwick.log last OFFSET ${lastStart} HEX)
string(HEX "log full: later lines are left out\r\n" wanted)
if(size GREATER 65536 OR NOT last STREQUAL wanted)
    message(FATAL_ERROR "the log is ${size} bytes and ends \"${last}\"")
endif()
file(REMOVE_RECURSE ${DIR})
