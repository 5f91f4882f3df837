# Runs the profile probe twice, our Linux GetPrivateProfileIntA and Wine's kernel32, on the same
# table of hand-edited INI files, and holds the two runs side by side. Every case must read the
# same on both, except those the table marks as a known Wine difference: there Linux must read
# what Windows reads and Wine what the mark says, so a change on either side shows up. Read as
# strings (GetPrivateProfileStringA), every case but the marked ones must read the same on both,
# and a file the two save (UTF-16 files written to) must hold the same bytes.
# Usage: cmake -DLINUX_PROBE=... -DWINE_RUN=... -DWINDOWS_PROBE=... -P compare_profile_reads.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/output_lines.cmake)

if(NOT EXISTS ${LINUX_PROBE})
    message(FATAL_ERROR "${LINUX_PROBE} is missing: build the linux preset first")
endif()

# Reads a probe's output into <prefix>_names and <prefix>_<name> = "value;windows;wine".
function(RunProbe prefix)
    LwOutputLines(lines ${ARGN})
    set(names "")
    set(files "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^string\t([^\t]+)\t([0-9]+:[0-9a-f]*)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" id)
            set(${prefix}_string_${id} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        elseif(line MATCHES "^file\t([^\t]+)\t([0-9a-f]*)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" id)
            list(APPEND files "${id}")
            set(${prefix}_file_${id} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        elseif(line MATCHES "^([^\t]+)\t(-?[0-9]+)\t(-?[0-9]+)\t(-?[0-9]+)$")
            string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" id)
            list(APPEND names "${id}")
            set(${prefix}_${id} "${CMAKE_MATCH_2};${CMAKE_MATCH_3};${CMAKE_MATCH_4}" PARENT_SCOPE)
            set(label "${CMAKE_MATCH_1}")
            LwRestoreLine(label)
            set(${prefix}_label_${id} "${label}" PARENT_SCOPE)
        elseif(NOT line STREQUAL "")
            message(FATAL_ERROR "unexpected probe output: ${line}")
        endif()
    endforeach()
    set(${prefix}_names ${names} PARENT_SCOPE)
    set(${prefix}_files ${files} PARENT_SCOPE)
endfunction()

RunProbe(linux ${LINUX_PROBE})
RunProbe(wine ${WINE_RUN} ${WINDOWS_PROBE})

if(NOT linux_names STREQUAL wine_names)
    message(FATAL_ERROR "the two probes read different case lists: rebuild both trees")
endif()
list(LENGTH linux_names count)
if(count LESS 30)
    message(FATAL_ERROR "only ${count} cases")
endif()

set(problems "")
set(marked "")
foreach(id IN LISTS linux_names)
    list(GET linux_${id} 0 linuxValue)
    list(GET linux_${id} 1 windowsValue)
    list(GET wine_${id} 0 wineValue)
    list(GET wine_${id} 2 wineExpected)
    set(label "${linux_label_${id}}")
    if(NOT linuxValue EQUAL windowsValue)
        list(APPEND problems "${label}: Linux reads ${linuxValue}, Windows ${windowsValue}")
    endif()
    if(NOT wineValue EQUAL wineExpected)
        list(APPEND problems "${label}: Wine reads ${wineValue}, the table says ${wineExpected}")
    endif()
    set(linuxString "${linux_string_${id}}")
    set(wineString "${wine_string_${id}}")
    if(linuxString STREQUAL "" OR wineString STREQUAL "")
        list(APPEND problems "${label}: no string read on both builds")
    elseif(wineExpected EQUAL windowsValue AND NOT linuxString STREQUAL wineString)
        list(APPEND problems
             "${label}: as a string Linux reads ${linuxString}, Wine ${wineString} (length:hex)")
    endif()
    if(NOT wineExpected EQUAL windowsValue)
        list(APPEND marked "${label}: Windows and Linux ${windowsValue}, Wine ${wineValue}")
    endif()
endforeach()

# Files saved by the profile functions: byte for byte the same on both.
if(NOT linux_files OR NOT linux_files STREQUAL wine_files)
    list(APPEND problems "files saved: Linux ${linux_files}, Wine ${wine_files}")
endif()
foreach(id IN LISTS linux_files)
    if(NOT linux_file_${id} STREQUAL wine_file_${id})
        list(APPEND problems
             "${id} saved: Linux ${linux_file_${id}}, Wine ${wine_file_${id}} (hexadecimal)")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "profile reads differ:\n  ${text}")
endif()
list(JOIN marked "\n  " markedText)
message(STATUS "${count} INI files read alike on Linux and under Wine; known Wine differences, "
               "where Linux follows Windows:\n  ${markedText}")
