# A save handed between the builds: the WRITER build (linux or windows) plays
# round_trip/save.scn, then the READER build plays round_trip/load.scn in the same game folder,
# reading back what the writer's profile functions wrote and saving it again. Each run must pass
# its own expectations.
# Usage: cmake -DWRITER=windows -DREADER=linux -DLINUX_GAMESIM=... -DWINE_RUN=...
#              -DWINDOWS_GAMESIM=... -DSCENARIOS=... -DWORK_DIR=... -P round_trip.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/game)

foreach(step save load)
    if(step STREQUAL "save")
        set(build ${WRITER})
    else()
        set(build ${READER})
    endif()
    execute_process(COMMAND ${${build}_command} run ${SCENARIOS}/${step}.scn --quiet --dir
                            ${WORK_DIR}/game
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        set(saved "(none)")
        if(EXISTS ${WORK_DIR}/game/Larderwick.ini)
            file(READ ${WORK_DIR}/game/Larderwick.ini saved)
        endif()
        message(FATAL_ERROR "${step}.scn on ${build} failed (${status}):\n${out}\nLarderwick.ini:\n${saved}")
    endif()
endforeach()
message(STATUS "saved by the ${WRITER} build, read back and saved again by the ${READER} build")
