# The players' zip (cmake --build --preset windows --target package): the two .asi files, the
# commented samples Larderwick.ini and Supperwell.ini, the players' readme (with the version) and
# the licence as LICENSE.txt, the text files with Windows line endings for Notepad. Our ScriptHookV.dll double and
# gamesim.exe are never part of it.
set(LW_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
foreach(name Larderwick.ini Supperwell.ini README.txt LICENSE.txt)
    set(source ${CMAKE_SOURCE_DIR}/dist/${name})
    if(name STREQUAL "LICENSE.txt")
        set(source ${CMAKE_SOURCE_DIR}/LICENSE) # one licence text, the repository's
    endif()
    file(READ ${source} text)
    # The readme names the project's version.
    string(CONFIGURE "${text}" text @ONLY)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${LW_DIST_DIR}/${name}.new "${text}")
    file(COPY_FILE ${LW_DIST_DIR}/${name}.new ${LW_DIST_DIR}/${name} ONLY_IF_DIFFERENT)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${LW_DIST_DIR}/${name} DESTINATION .)
endforeach()
foreach(plugin Larderwick Supperwell)
    if(TARGET ${plugin})
        install(TARGETS ${plugin} LIBRARY DESTINATION .)
    endif()
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Larderwick-Supperwell)
set(LW_PACKAGE_FOLDER Larderwick-Supperwell-${PROJECT_VERSION}-win64)
set(LW_PACKAGE_ZIP ${CMAKE_BINARY_DIR}/${LW_PACKAGE_FOLDER}.zip)
set(CPACK_PACKAGE_FILE_NAME ${LW_PACKAGE_FOLDER})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
