# The players' sample INI files in a game folder of their own, played by dist_samples.scn.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(COPY ${DIST}/Larderwick.ini ${DIST}/Supperwell.ini DESTINATION ${DIR})
execute_process(COMMAND ${GAMESIM} run ${SCENARIO} --dir ${DIR} --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${out}${err}")
endif()
