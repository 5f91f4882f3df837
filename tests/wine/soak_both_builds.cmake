# The same soak seed on both builds: the Linux gamesim and gamesim.exe under Wine make the same
# commands, keep every invariant, and the kept play then gives the same final state on both.
# Usage: cmake -DSEED=... -DFRAMES=... [-DOPTIONS=--controls] -DLINUX_GAMESIM=... -DWINE_RUN=...
#              -DWINDOWS_GAMESIM=... -DWORK_DIR=... -P soak_both_builds.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(build linux windows)
    if(build STREQUAL "linux")
        set(gamesim ${LINUX_GAMESIM})
    else()
        set(gamesim ${WINE_RUN} ${WINDOWS_GAMESIM})
    endif()
    execute_process(COMMAND ${gamesim} soak --seed ${SEED} --frames ${FRAMES} ${OPTIONS} --keep
                            --out ${WORK_DIR}/${build}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0 OR NOT out MATCHES "every invariant held")
        message(FATAL_ERROR "${build}: the soak exited with ${status}:\n${out}")
    endif()
endforeach()

file(READ ${WORK_DIR}/linux/soak-${SEED}.scn linux_play)
file(READ ${WORK_DIR}/windows/soak-${SEED}.scn windows_play)
if(NOT linux_play STREQUAL windows_play)
    message(FATAL_ERROR "seed ${SEED} made other commands under Wine than on Linux; see "
                        "${WORK_DIR}/linux and ${WORK_DIR}/windows")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSCENARIO=${WORK_DIR}/linux/soak-${SEED}.scn
                        -DLINUX_GAMESIM=${LINUX_GAMESIM} -DWINE_RUN=${WINE_RUN}
                        -DWINDOWS_GAMESIM=${WINDOWS_GAMESIM} -DWORK_DIR=${WORK_DIR}/states
                        -P ${CMAKE_CURRENT_LIST_DIR}/compare_states.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the kept play ends in different states:\n${out}")
endif()
