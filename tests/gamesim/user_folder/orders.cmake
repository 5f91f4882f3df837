# The per-user fallback through every order of events a player meets, in one game folder: a
# save that falls back, an option edited, the game folder's file deleted, the folder writable
# again and a later save, a later start. Each step is a game session (a scenario); between
# sessions the player deletes the game folder's file, which a scenario cannot do.
#
# Usage: cmake -DGAMESIM=... -DSESSIONS=<folder of the numbered scenarios> -DWORK_DIR=... -P
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/play_sessions.cmake)

PlaySessions(${WORK_DIR} 1_fallback_save 2_option_edited)
file(REMOVE ${WORK_DIR}/Larderwick.ini)
PlaySessions(${WORK_DIR} 3_game_file_deleted 4_later_start)
