# The soak against a faulty Larderwick (CheatShop): it must stop at a broken invariant and keep
# its play as a scenario that `gamesim run` replays to the same failure at the same frame, and
# that the real plug-ins play through.
# -DGAMESIM=... -DCHEAT=<folder of the faulty plug-ins> -DDIR=<scratch folder>
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${GAMESIM} soak --seed 7 --frames 20000 --plugins ${CHEAT} --out ${DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE soak_output ERROR_VARIABLE soak_output)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "the soak exited ${status}, not 1:\n${soak_output}")
endif()
if(NOT soak_output MATCHES "invariant broken at frame ([0-9]+: [^\n]+)")
    message(FATAL_ERROR "the soak named no broken invariant:\n${soak_output}")
endif()
set(broken "${CMAKE_MATCH_1}")
if(NOT broken MATCHES "cash fell by 3 for PnQ, priced 1|cash went below 0")
    message(FATAL_ERROR "the soak broke another invariant than the cheat's: ${broken}")
endif()
if(NOT EXISTS ${DIR}/soak-7.scn)
    message(FATAL_ERROR "the soak kept no scenario")
endif()

execute_process(COMMAND ${GAMESIM} run ${DIR}/soak-7.scn --quiet --plugins ${CHEAT}
                RESULT_VARIABLE status OUTPUT_VARIABLE replay_output ERROR_VARIABLE replay_output)
string(FIND "${replay_output}" "invariant broken at frame ${broken}" at)
if(NOT status EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "the replay (exit ${status}) did not break at frame ${broken}:\n"
                        "${replay_output}")
endif()

execute_process(COMMAND ${GAMESIM} run ${DIR}/soak-7.scn --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE real_output ERROR_VARIABLE real_output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the real plug-ins failed the kept scenario:\n${real_output}")
endif()
