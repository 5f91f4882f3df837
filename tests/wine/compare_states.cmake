# Plays one scenario on both builds, the Linux gamesim with the .so plug-ins and gamesim.exe
# under Wine with the shipping .asi files, and compares the exit status and the final state.
#
# Left out of the comparison, because the two builds cannot agree on them:
#   - the layout of the files in "files": Wine's WritePrivateProfileStringA rewrites a whole
#     file in its own layout (blank lines dropped, comments moved, blanks around "=" removed)
#     where Windows, and our Linux functions, change only the line concerned. Each file is
#     compared by what reads back from it instead: every section, key and value.
# Handles (ped, blips, props) come from the same emulator code in the same order on both, so
# they are compared like everything else.
#
# Usage: cmake -DSCENARIO=... -DLINUX_GAMESIM=... -DWINE_RUN=... -DWINDOWS_GAMESIM=...
#              -DWORK_DIR=... -P compare_states.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/builds.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(Play build)
    set(state ${WORK_DIR}/${build}.json)
    execute_process(COMMAND ${ARGN} run ${SCENARIO} --quiet --state ${state} --out
                            ${WORK_DIR}/pictures-${build}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status MATCHES "^[01]$" OR NOT EXISTS ${state})
        message(FATAL_ERROR "${build}: gamesim exited with ${status} and no state:\n${out}")
    endif()
    file(READ ${state} json)
    set(${build}_status ${status} PARENT_SCOPE)
    set(${build}_state "${json}" PARENT_SCOPE)
    set(${build}_output "${out}" PARENT_SCOPE)
endfunction()

# An INI text as the entries that read back from it: "section/key=value" lines, names in lower
# case, the first of duplicates, sorted.
function(IniEntries text outVar)
    string(REPLACE "\r" "\n" text "${text}")
    string(REPLACE "[" "<LB>" text "${text}")
    string(REPLACE "]" "<RB>" text "${text}")
    string(REPLACE ";" "<SC>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(section "")
    set(entries "")
    set(seen "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line MATCHES "^<LB>(.*)<RB>")
            string(STRIP "${CMAKE_MATCH_1}" section)
            string(TOLOWER "${section}" section)
        elseif(NOT line MATCHES "^<SC>" AND line MATCHES "^([^=]*)=(.*)$")
            string(STRIP "${CMAKE_MATCH_1}" key)
            string(STRIP "${CMAKE_MATCH_2}" value)
            string(TOLOWER "${key}" key)
            if(NOT "${section}/${key}" IN_LIST seen)
                list(APPEND seen "${section}/${key}")
                list(APPEND entries "${section}/${key}=${value}")
            endif()
        endif()
    endforeach()
    list(SORT entries)
    list(JOIN entries "\n" joined)
    set(${outVar} "${joined}" PARENT_SCOPE)
endfunction()

function(ReadBackFiles build)
    set(json "${${build}_state}")
    string(JSON count LENGTH "${json}" files)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON name MEMBER "${json}" files ${i})
            string(JSON text GET "${json}" files ${name})
            IniEntries("${text}" entries)
            set(quoted "${entries}")
            string(REPLACE "\\" "\\\\" quoted "${quoted}")
            string(REPLACE "\"" "\\\"" quoted "${quoted}")
            string(REPLACE "\n" "\\n" quoted "${quoted}")
            string(JSON json SET "${json}" files ${name} "\"${quoted}\"")
        endforeach()
    endif()
    set(${build}_state "${json}" PARENT_SCOPE)
endfunction()

Play(linux ${linux_command})
Play(windows ${windows_command})
ReadBackFiles(linux)
ReadBackFiles(windows)

set(problems "")
if(NOT linux_status EQUAL windows_status)
    list(APPEND problems "exit status: Linux ${linux_status}, Windows ${windows_status}")
endif()
string(JSON same EQUAL "${linux_state}" "${windows_state}")
if(NOT same)
    string(JSON count LENGTH "${linux_state}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON member MEMBER "${linux_state}" ${i})
        string(JSON linuxPart GET "${linux_state}" ${member})
        string(JSON windowsPart ERROR_VARIABLE missing GET "${windows_state}" ${member})
        if(missing)
            list(APPEND problems "\"${member}\" only on Linux")
            continue()
        endif()
        string(JSON partSame EQUAL "${linuxPart}" "${windowsPart}")
        if(NOT partSame)
            list(APPEND problems "\"${member}\" differs:\n    Linux:   ${linuxPart}\n    Windows: ${windowsPart}")
        endif()
    endforeach()
    if(NOT problems)
        list(APPEND problems "the state documents differ in their members")
    endif()
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "${SCENARIO}:\n  ${text}\nWindows run:\n${windows_output}")
endif()
message(STATUS "${SCENARIO}: exit ${linux_status} and the same state on both builds")
