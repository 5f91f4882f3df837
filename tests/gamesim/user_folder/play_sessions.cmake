# Plays game sessions (scenarios named in SESSIONS, in order) in one game folder, with the
# invariants, and stops the test at the first that fails. GAMESIM may be a command list (Wine and
# gamesim.exe).
function(PlaySessions dir)
    set(scenarios "")
    foreach(name IN LISTS ARGN)
        list(APPEND scenarios ${SESSIONS}/${name}.scn)
    endforeach()
    execute_process(COMMAND ${GAMESIM} run ${scenarios} --invariants --quiet --dir ${dir}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${out}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gamesim exited with ${status}")
    endif()
endfunction()
