# The two builds' gamesim commands for the test scripts here, from LINUX_GAMESIM, WINE_RUN and
# WINDOWS_GAMESIM: linux_command and windows_command (gamesim.exe under Wine). The Wine tests
# compare with the Linux tree, which must have been built first.
if(NOT EXISTS ${LINUX_GAMESIM})
    message(FATAL_ERROR "${LINUX_GAMESIM} is missing: build the linux preset first")
endif()
set(linux_command ${LINUX_GAMESIM})
set(windows_command ${WINE_RUN} ${WINDOWS_GAMESIM})
