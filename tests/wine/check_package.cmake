# Builds the players' zip and checks what a player unpacks: exactly the two .asi files, the
# samples Larderwick.ini and Supperwell.ini, README.txt and LICENSE.txt in one folder; the .asi files byte for byte the ones the
# Wine tests run; the text files with Windows line endings; no ScriptHookV.dll, no gamesim.exe.
# Usage: cmake -DBUILD_DIR=... -DZIP=... -DFOLDER=... -DPLUGINS="a.asi;b.asi" -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target package
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the package failed:\n${out}")
endif()

set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/package_check)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${unpacked}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()

set(problems "")
file(GLOB_RECURSE found RELATIVE ${unpacked} ${unpacked}/*)
list(SORT found)
set(expected ${FOLDER}/Larderwick.ini ${FOLDER}/Supperwell.ini ${FOLDER}/README.txt
             ${FOLDER}/LICENSE.txt)
foreach(plugin IN LISTS PLUGINS)
    get_filename_component(name ${plugin} NAME)
    list(APPEND expected ${FOLDER}/${name})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${plugin} ${unpacked}/${FOLDER}/${name}
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        list(APPEND problems "${name} in the zip is not the file the tests run")
    endif()
endforeach()
list(SORT expected)
if(NOT found STREQUAL expected)
    list(APPEND problems "the zip holds <${found}>, wanted <${expected}>")
endif()

foreach(text Larderwick.ini Supperwell.ini README.txt LICENSE.txt)
    set(path ${unpacked}/${FOLDER}/${text})
    if(EXISTS ${path})
        # file(READ) in text mode would drop the carriage returns, so look at the bytes.
        file(READ ${path} content HEX)
        string(REGEX REPLACE "(..)" "\\1;" bytes "${content}")
        set(previous "")
        set(lineFeedCount 0)
        set(lineEndCount 0)
        foreach(byte IN LISTS bytes)
            if(byte STREQUAL "0a")
                math(EXPR lineFeedCount "${lineFeedCount} + 1")
                if(previous STREQUAL "0d")
                    math(EXPR lineEndCount "${lineEndCount} + 1")
                endif()
            endif()
            set(previous ${byte})
        endforeach()
        if(lineFeedCount EQUAL 0 OR NOT lineFeedCount EQUAL lineEndCount)
            list(APPEND problems "${text} has lines not ended by CR LF")
        endif()
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "${ZIP}: ${found}")
