# The shipping Larderwick.asi under Wine, in a game folder it really cannot write: the test runs
# as root, whom permission bits do not stop, so Larderwick.ini (and, for the second case, the
# per-user root folder LocalAppData that gamesim.exe points LOCALAPPDATA at) is made immutable
# with chattr +i, which refuses every writer, root and the Wine server included. Then the file is
# made writable again, and a save there removes the per-user copy. The flags are
# taken off again whatever happens, so the folder can be removed.
#
# Usage: cmake -DWINE_RUN=... -DWINDOWS_GAMESIM=... -DSCENARIOS=... -DWORK_DIR=... -P
cmake_minimum_required(VERSION 3.25)

function(Unlock)
    foreach(path ${WORK_DIR}/fallback/Larderwick.ini ${WORK_DIR}/neither/Larderwick.ini
                 ${WORK_DIR}/neither/LocalAppData)
        if(EXISTS ${path})
            execute_process(COMMAND chattr -i ${path})
        endif()
    endforeach()
endfunction()

function(Play dir expectedText)
    execute_process(COMMAND ${WINE_RUN} ${WINDOWS_GAMESIM} run ${ARGN} --dir ${dir} --quiet
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0 OR NOT out MATCHES "${expectedText}")
        Unlock()
        message(FATAL_ERROR "gamesim.exe exited with ${status}:\n${out}")
    endif()
    message("${out}")
endfunction()

Unlock()
file(REMOVE_RECURSE ${WORK_DIR})
foreach(case fallback neither)
    file(MAKE_DIRECTORY ${WORK_DIR}/${case}/LocalAppData)
    file(WRITE ${WORK_DIR}/${case}/Larderwick.ini "[PnQ]\r\nMichael=3\r\n")
    execute_process(COMMAND chattr +i ${WORK_DIR}/${case}/Larderwick.ini RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        message(FATAL_ERROR "chattr +i failed: this test needs root on a file system with flags")
    endif()
endforeach()
execute_process(COMMAND chattr +i ${WORK_DIR}/neither/LocalAppData)

Play(${WORK_DIR}/fallback "save.scn: passed.*load.scn: passed" ${SCENARIOS}/save.scn
     ${SCENARIOS}/load.scn)
# The game folder's file writable again: a save there removes the per-user copy.
execute_process(COMMAND chattr -i ${WORK_DIR}/fallback/Larderwick.ini)
Play(${WORK_DIR}/fallback "writable_again.scn: passed" ${SCENARIOS}/writable_again.scn)
Play(${WORK_DIR}/neither "neither.scn: passed" ${SCENARIOS}/neither.scn)
Unlock()
