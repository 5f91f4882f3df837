# Names longer than a file system takes are refused as the scenario is read, with exit 2 and the
# line, for a plug-in, a game file, a folder on its way, a picture and a map; a name just within
# the bound plays. GAMESIM, DIR.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/out)
string(REPEAT "a" 300 long)
string(REPEAT "b" 255 longest_file)
string(REPEAT "c" 252 picture_past)
set(cases
    # name|lines of the scenario after its first, separated by ^|status|what the output holds
    "plugin|plugin ${long}|2|scenario.scn:2: the name \"a+\\.\\.\\.\" is 300 bytes long: a file's name takes at most 251"
    "file|file ${long}^x^end|2|scenario.scn:2: the name \"a+\\.\\.\\.\" is 300 bytes long: a file's name takes at most 255"
    "folder|readonly ${long}/Larderwick.ini on|2|scenario.scn:2: the name \"a+\\.\\.\\.\" is 300 bytes long"
    "picture|picture ${picture_past}|2|scenario.scn:2: the name \"c+\\.\\.\\.\" is 252 bytes long: a file's name takes at most 251"
    "map|map ${long}|2|scenario.scn:2: the name \"a+\\.\\.\\.\" is 300 bytes long"
    "longest|file ${longest_file}^x^end^plugin none^expect files contains \"${longest_file}\"|0|scenario.scn: passed")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 lines)
    list(GET fields 2 wanted)
    list(GET fields 3 output)
    string(REPLACE "^" "\n" lines "${lines}")
    file(WRITE ${DIR}/scenario.scn "clock 10:00\n${lines}\nrun 1 frames\n")
    execute_process(COMMAND ${GAMESIM} run ${DIR}/scenario.scn --out ${DIR}/out --quiet
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${name}: ${out}")
    if(NOT status STREQUAL wanted OR NOT out MATCHES "${output}")
        message(FATAL_ERROR "${name}: exit status ${status}, wanted ${wanted} and \"${output}\"")
    endif()
endforeach()
file(GLOB written ${DIR}/out/*)
if(written)
    message(FATAL_ERROR "a refused name wrote ${written}")
endif()
