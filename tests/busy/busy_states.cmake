# Every state the game can be busy with, against what each plug-in offers in it: a table, one
# row per state, turned into a scenario for PLUGIN (Larderwick or Supperwell) and played by
# GAMESIM with the invariants on. Each key is pressed while the state holds and the state ends
# a frame later, so a press kept for later would act then and show.
#
# Row: the commands that start it; the ones that end it; what it stops: "all" (the game is busy),
# "feet" (the ped off its feet: eating, time skips and Larderwick's shops and inventory), "ped"
# (eating and time skips only), "mission" (meals and nights only), "none". The pause menu
# is played both ways the sources tell of it: scripts running on under it, and scripts stopped
# until it has closed, a key pressed meanwhile heard by the keyboard handler all the same.
set(rows
    "pausemenu on|pausemenu off|all"
    "scripts pause on\npausemenu on|pausemenu off\nscripts pause off|all"
    "cutscene on|cutscene off|all"
    "switching on|switching off|all"
    "phone on|phone off|all"
    "control off|control on|all"
    "loading on|loading off|all"
    "ped ragdoll|ped none|feet"
    "ped falling|ped none|feet"
    "ped climbing|ped none|feet"
    "ped swimming|ped none|feet"
    "ped cover|ped none|ped"
    "ped combat|ped none|ped"
    "ped shooting|ped none|ped"
    "ped freefall|ped none|feet"
    "ped opening|ped none|feet"
    "ped parachuting|ped none|feet"
    "ped leftchute|ped none|feet"
    "ped chuteonback|ped none|none"
    "ped melee|ped none|ped"
    "mission on|mission off|mission"
    "mission off|mission off|none")

# A key pressed while the state holds; the state ends the frame after.
function(press_during key on off out)
    set(${out} "${on}\nrun 2 frames\ntap ${key}\nrun 2 frames\n${off}\nrun 500 ms\n" PARENT_SCOPE)
endfunction()

set(text "plugin ${PLUGIN}\n")
if(PLUGIN STREQUAL "Larderwick")
    string(APPEND text "file Larderwick.ini\n[PnQ]\nMichael=5\nend\nplayer michael\n"
                       "cash michael 100\nat store 1\nrun 1 s\n")
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 on)
        list(GET row 1 off)
        list(GET row 2 stops)
        string(REPLACE "\n" ", " title "${on}")
        string(APPEND text "\n# ${title}\nhealth 150\n${on}\nrun 300 ms\n")
        if(stops STREQUAL "all" OR stops STREQUAL "feet")
            # No prompt; E and N do nothing, then or after. A script stood still draws nothing.
            set(noPrompt "\"\"")
            if(on MATCHES "scripts pause on")
                set(noPrompt null)
            endif()
            string(APPEND text "expect screen.status.Larderwick = ${noPrompt}\n")
            press_during(E "" "${off}" block)
            string(APPEND text "${block}expect screen.menu.Larderwick = null\n"
                               "expect player.frozen = false\n")
            press_during(N "${on}" "${off}" block)
            string(APPEND text "${block}expect screen.menu.Larderwick = null\n"
                               "expect screen.status.Larderwick = \"Press E to shop.\"\n")
        else()
            # The store stays open; a snack is eaten only when the ped is free.
            set(health 160)
            if(stops STREQUAL "ped")
                set(health 150)
            endif()
            string(APPEND text "expect screen.status.Larderwick = \"Press E to shop.\"\n"
                               "tap E\nrun 300 ms\nexpect screen.menu.Larderwick.title = \"24/7\"\n"
                               "tap NUMPAD0\nrun 300 ms\ntap N\nrun 300 ms\n"
                               "expect screen.menu.Larderwick.title = \"SNACKS\"\n"
                               "tap NUMPAD5\nrun 3 s\nexpect player.health = ${health}\n"
                               "tap NUMPAD0\nrun 300 ms\n${off}\nrun 300 ms\n"
                               "expect screen.menu.Larderwick = null\n")
        endif()
    endforeach()
else()
    string(APPEND text "player franklin\n")
    # Place, its offer, what a serving changes: the check when served, the one when refused.
    set(places
        "restaurant|Press E to eat.|cash.franklin = 995|cash.franklin = 1000"
        "fridge|Press E to eat food from the fridge.|player.health = 200|player.health = 150"
        "motel|Press E to stay in the motel.|cash.franklin = 800|cash.franklin = 1000")
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 on)
        list(GET row 1 off)
        list(GET row 2 stops)
        foreach(place IN LISTS places)
            string(REPLACE "|" ";" place "${place}")
            list(GET place 0 kind)
            list(GET place 1 offer)
            list(GET place 2 served)
            list(GET place 3 refused)
            set(serves TRUE)
            if(stops MATCHES "^(all|feet|ped)$" OR
               (stops STREQUAL "mission" AND NOT kind STREQUAL "fridge"))
                set(serves FALSE)
            endif()
            string(REPLACE "\n" ", " title "${on}")
            string(APPEND text "\n# ${title} at a ${kind}\ncash franklin 1000\nhealth 150\n"
                               "at ${kind} 1\nrun 300 ms\n${on}\nrun 300 ms\n")
            if(serves)
                string(APPEND text "expect screen.status.Supperwell = \"${offer}\"\n"
                                   "tap E\nrun 11 s\nexpect ${served}\n${off}\n")
            else()
                string(APPEND text "expect screen.status.Supperwell = null\n")
                press_during(E "" "${off}" block)
                string(APPEND text "${block}expect ${refused}\n"
                                   "expect screen.status.Supperwell = \"${offer}\"\n")
            endif()
            string(APPEND text "at 0 0 0\nrun 300 ms\n")
        endforeach()
    endforeach()
endif()

set(scenario "${WORK_DIR}/busy_${PLUGIN}.scn")
file(WRITE "${scenario}" "${text}")
execute_process(COMMAND "${GAMESIM}" run "${scenario}" --invariants RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status} playing ${scenario}")
endif()
