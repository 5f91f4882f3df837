# A table of cases played as scenarios: each line of CASES (fields split by " | ", "#" lines
# skipped) fills the @FIELD1@, @FIELD2@, ... of TEMPLATE into a scenario of its own, and gamesim
# plays them all, each in a fresh game, with the invariants on. Fails unless every one passes.
#
# Usage: cmake -DGAMESIM=... -DTEMPLATE=x.scn.in -DCASES=x.cases -DWORK_DIR=... -P play_cases.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(READ ${TEMPLATE} template)
file(STRINGS ${CASES} lines)
get_filename_component(stem ${TEMPLATE} NAME_WE)
set(scenarios "")
set(number 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    endif()
    math(EXPR number "${number} + 1")
    string(REPLACE " | " ";" fields "${line}")
    set(field 0)
    foreach(value IN LISTS fields)
        math(EXPR field "${field} + 1")
        set(FIELD${field} "${value}")
    endforeach()
    string(CONFIGURE "${template}" text @ONLY)
    set(scenario ${WORK_DIR}/${stem}_${number}.scn)
    file(WRITE ${scenario} "${text}")
    list(APPEND scenarios ${scenario})
endforeach()
execute_process(COMMAND ${GAMESIM} run ${scenarios} --invariants --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gamesim exited with ${status}")
endif()
