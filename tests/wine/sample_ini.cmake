# Plays sample_ini.scn on one build (BUILD linux or windows) with the players' samples
# Larderwick.ini and Supperwell.ini, as packed with Windows line endings, in the game folder.
# Usage: cmake -DBUILD=windows -DLINUX_GAMESIM=... -DWINE_RUN=... -DWINDOWS_GAMESIM=...
#              -DSAMPLE=... -DSUPPERWELL_SAMPLE=... -DSCENARIO=... -DWORK_DIR=... -P sample_ini.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY_FILE ${SAMPLE} ${WORK_DIR}/Larderwick.ini)
file(COPY_FILE ${SUPPERWELL_SAMPLE} ${WORK_DIR}/Supperwell.ini)
execute_process(COMMAND ${${BUILD}_command} run ${SCENARIO} --quiet --dir ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCENARIO} on ${BUILD} failed (${status}):\n${out}")
endif()
