# Symbolic links already in a --dir game folder are not followed: `file` does not write through a
# link to a file or a folder, and `readonly` does not change what a link points at; each is
# refused (exit 2) and the file outside stays as it was. Nor do `picture` and `map` write through
# a link in --out. A link loop in the game folder is left out of its files, and the game plays on.
# GAMESIM, SOURCE, DIR.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/game ${DIR}/outside ${DIR}/out ${DIR}/loop)
file(WRITE ${DIR}/outside/target.ini "kept\n")
file(CREATE_LINK ${DIR}/outside/target.ini ${DIR}/game/Larderwick.ini SYMBOLIC)
file(CREATE_LINK ${DIR}/outside ${DIR}/game/sub SYMBOLIC)
file(CREATE_LINK ${DIR}/outside/target.ini ${DIR}/out/shot.png SYMBOLIC)
file(CREATE_LINK ${DIR}/outside ${DIR}/out/maps SYMBOLIC)
foreach(case file_through_link readonly_through_link file_through_folder_link picture_through_link
             map_through_folder_link)
    execute_process(COMMAND ${GAMESIM} run ${SOURCE}/${case}.scn --dir ${DIR}/game --out ${DIR}/out
                            --quiet
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${case}: ${out}")
    if(NOT status EQUAL 2 OR NOT out MATCHES "is a symbolic link: gamesim does not write")
        message(FATAL_ERROR "${case}: exit status ${status}, wanted 2 and the link named")
    endif()
endforeach()
file(READ ${DIR}/outside/target.ini kept)
if(NOT kept STREQUAL "kept\n" OR EXISTS ${DIR}/outside/a.ini OR EXISTS ${DIR}/outside/world.png)
    message(FATAL_ERROR "a file outside the game folder was written: \"${kept}\"")
endif()
execute_process(COMMAND test -w ${DIR}/outside/target.ini RESULT_VARIABLE writable)
if(NOT writable EQUAL 0)
    message(FATAL_ERROR "the file outside was made read-only")
endif()

file(CREATE_LINK loop ${DIR}/loop/loop SYMBOLIC)
file(CREATE_LINK Larderwick.ini ${DIR}/loop/Larderwick.ini SYMBOLIC)
execute_process(COMMAND ${GAMESIM} run ${SOURCE}/link_loop.scn --dir ${DIR}/loop --quiet
                        --state ${DIR}/state.json
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("link_loop: ${out}")
if(NOT status EQUAL 0 OR NOT EXISTS ${DIR}/state.json)
    message(FATAL_ERROR "link_loop: exit status ${status}, wanted 0 and the state written")
endif()
