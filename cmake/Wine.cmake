# Wine for the Windows build's tests. Debian's wine64 keeps its loader in Wine's library folder,
# off the PATH. Every Windows program the tests start goes through build/windows/wine-run, which
# keeps one Wine prefix inside the build tree.
find_program(LW_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib/x86_64-linux-gnu/wine
             NO_DEFAULT_PATH)
if(NOT LW_WINE)
    find_program(LW_WINE NAMES wine64 wine)
endif()
if(NOT LW_WINE)
    message(WARNING "Wine (Debian package wine64) not found: the Wine tests will fail")
    set(LW_WINE /bin/false)
endif()
set(LW_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
# Wine's server keeps its socket in a folder under TMPDIR that it never removes: the build
# tree's own, so that a test run leaves nothing in the temporary folder.
set(LW_WINE_TMPDIR ${CMAKE_BINARY_DIR}/winetmp)
set(LW_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
configure_file(${CMAKE_SOURCE_DIR}/cmake/wine-run.in ${LW_WINE_RUN} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LW_WINE_RUN})
