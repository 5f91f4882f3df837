# The ProtocolFloor plug-in must replay what the plug-ins do now: plays idle_both.scn with a
# trace, writes the floor's calls from it and compares them with the file the floor is built
# from. After a change to the plug-ins' idle calls, copy the new file over it.
execute_process(COMMAND ${GAMESIM} run ${SOURCE}/idle_both.scn --trace ${DIR}/idle_both.tsv --quiet
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gamesim exited with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DTRACE=${DIR}/idle_both.tsv -DFRAME=15
                        -DNATIVE_TABLE=${NATIVE_TABLE} -DOUT=${DIR}/protocol_floor_calls.inc
                        -P ${SOURCE}/floor_from_trace.cmake
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "floor_from_trace.cmake failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DIR}/protocol_floor_calls.inc
                        ${SOURCE}/protocol_floor_calls.inc
                RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the plug-ins' idle calls are no longer the floor's: compare "
                        "${DIR}/protocol_floor_calls.inc with ${SOURCE}/protocol_floor_calls.inc")
endif()
