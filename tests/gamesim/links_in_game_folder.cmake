# Symbolic links already in a --dir game folder are not followed: `file` does not write through a
# link to a file or a folder, and `readonly` does not change what a link points at; each is
# refused (exit 2) and the file outside stays as it was. GAMESIM, SOURCE, DIR.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/game ${DIR}/outside)
file(WRITE ${DIR}/outside/target.ini "kept\n")
file(CREATE_LINK ${DIR}/outside/target.ini ${DIR}/game/Larderwick.ini SYMBOLIC)
file(CREATE_LINK ${DIR}/outside ${DIR}/game/sub SYMBOLIC)
foreach(case file_through_link readonly_through_link file_through_folder_link)
    execute_process(COMMAND ${GAMESIM} run ${SOURCE}/${case}.scn --dir ${DIR}/game --quiet
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${case}: ${out}")
    if(NOT status EQUAL 2 OR NOT out MATCHES "is a symbolic link: gamesim does not write")
        message(FATAL_ERROR "${case}: exit status ${status}, wanted 2 and the link named")
    endif()
endforeach()
file(READ ${DIR}/outside/target.ini kept)
if(NOT kept STREQUAL "kept\n" OR EXISTS ${DIR}/outside/a.ini)
    message(FATAL_ERROR "a file outside the game folder was written: \"${kept}\"")
endif()
execute_process(COMMAND test -w ${DIR}/outside/target.ini RESULT_VARIABLE writable)
if(NOT writable EQUAL 0)
    message(FATAL_ERROR "the file outside was made read-only")
endif()
