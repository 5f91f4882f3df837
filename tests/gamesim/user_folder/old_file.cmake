# The per-user file Larderwick 1.1.0 left, %LOCALAPPDATA%\Larderwick\Larderwick.ini, with no game
# folder in its name: each case starts a game folder of its own holding one, then plays its
# sessions there (a scenario cannot make the per-user folder before the plug-ins start). It is
# read only where the game folder's Larderwick.ini cannot be written, and never changed.
#
# Usage: cmake "-DGAMESIM=<command>" -DSESSIONS=<folder of the scenarios> -DWORK_DIR=...
#              "-DCASES=<case>[,<case>...];..." -P old_file.cmake
#        each case is a game folder; its sessions are the scenarios of those names, in order.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/play_sessions.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(case IN LISTS CASES)
    string(REPLACE "," ";" sessions "${case}")
    list(GET sessions 0 name)
    set(dir ${WORK_DIR}/${name})
    message("${name}:")
    file(MAKE_DIRECTORY ${dir}/LocalAppData/Larderwick)
    file(WRITE ${dir}/LocalAppData/Larderwick/Larderwick.ini "[PnQ]\r\nMichael=7\r\n")
    PlaySessions(${dir} ${sessions})
endforeach()
