# Reads a plug-in's import and export tables with objdump -p and fails on anything a player's
# game folder might not satisfy or the plug-ins must not reach for:
#   - a DLL other than KERNEL32, USER32, msvcrt and ScriptHookV;
#   - from ScriptHookV.dll, anything but the decorated names of the nine operations our
#     plug-ins call, looked up in script_frame/ScriptHookV.def (all nine must be there: the
#     entry registers, the script waits, calls natives and logs the game's version);
#   - from USER32, anything but GetAsyncKeyState;
#   - from KERNEL32 and msvcrt, anything beyond GetTickCount, the three profile functions and
#     the five file functions of the per-user folder and the log,
#     unless the statically linked runtime imports it by itself (BASELINE, a module built the
#     same way from nothing but standard-library code);
#   - an export other than DllMain.
# Usage: cmake -DOBJDUMP=... -DMODULE=x.asi -DBASELINE=runtime_baseline.dll -DHOST_DEF=... -P
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/pe_tables.cmake)

ReadTables(${MODULE} module)
ReadTables(${BASELINE} baseline)
get_filename_component(moduleName ${MODULE} NAME)
set(problems "")

set(usedOperations scriptRegister scriptUnregister keyboardHandlerRegister
    keyboardHandlerUnregister scriptWait nativeInit nativePush64 nativeCall getGameVersion)
file(STRINGS ${HOST_DEF} defLines REGEX "==")
set(hostNames "")
foreach(line IN LISTS defLines)
    if(line MATCHES "^ *([A-Za-z0-9_]+) == *([^ ]+)" AND CMAKE_MATCH_1 IN_LIST usedOperations)
        list(APPEND hostNames "${CMAKE_MATCH_2}")
    endif()
endforeach()
list(LENGTH hostNames hostCount)
if(NOT hostCount EQUAL 9)
    message(FATAL_ERROR "expected the nine host operations in ${HOST_DEF}, found ${hostCount}")
endif()

set(ownAllowed_kernel32.dll GetTickCount GetPrivateProfileIntA GetPrivateProfileStringA
    WritePrivateProfileStringA GetEnvironmentVariableA CreateDirectoryA GetFileAttributesExA
    CreateFileA WriteFile DeleteFileA MoveFileExA GetLocalTime GetCurrentDirectoryA ReadFile CloseHandle)
set(ownAllowed_user32.dll GetAsyncKeyState)
set(ownAllowed_msvcrt.dll "")
set(ownAllowed_scripthookv.dll ${hostNames})

foreach(dll IN LISTS module_dlls)
    if(NOT dll MATCHES "^(kernel32|user32|msvcrt|scripthookv)\\.dll$")
        list(APPEND problems "imports from ${dll}: ${module_${dll}}")
        continue()
    endif()
    foreach(name IN LISTS module_${dll})
        if(name IN_LIST ownAllowed_${dll})
            continue()
        endif()
        if(NOT dll MATCHES "^(user32|scripthookv)" AND name IN_LIST baseline_${dll})
            continue()
        endif()
        list(APPEND problems "imports ${name} from ${dll}")
    endforeach()
endforeach()

if(NOT "scripthookv.dll" IN_LIST module_dlls)
    list(APPEND problems "does not import from ScriptHookV.dll")
endif()
foreach(name IN LISTS hostNames)
    if(NOT name IN_LIST module_scripthookv.dll)
        list(APPEND problems "does not import ${name} from ScriptHookV.dll")
    endif()
endforeach()

if(NOT module_exports STREQUAL "DllMain")
    list(JOIN module_exports ", " exportText)
    list(APPEND problems "exports ${exportText} instead of DllMain alone")
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "${moduleName}:\n  ${text}")
endif()
list(LENGTH module_dlls dllCount)
message(STATUS "${moduleName}: ${dllCount} DLLs (${module_dlls}), ScriptHookV imports as declared")
