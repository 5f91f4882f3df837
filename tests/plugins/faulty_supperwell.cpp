// FaultySupperwell: a test plug-in standing for a Supperwell with faults in what it charges and
// serves, built under that name into a folder of its own with FaultyLarderwick. Each number key
// commits one fault, so a scenario can hold the invariant checker to catching it:
//   4: Michael charged $5 for a meal wherever the player stands;
//   5: Michael charged $200 for a night that never passes;
//   6: the clock set half an hour on with nothing paid for.
// Like Supperwell, it reads the wanted level every tick: the checker takes that for the prompt
// step, which notes where the player stands and who pays.
#include "cash_stat.h"
#include "characters.h"
#include "host.h"
#include "keys.h"
#include "natives.h"

void PluginMain() {
    while (true) {
        GET_PLAYER_WANTED_LEVEL(PLAYER_ID());
        if (KeyJustReleased('4')) {
            WriteCashStat(Michael, ReadCashStat(Michael) - 5);
        }
        if (KeyJustReleased('5')) {
            WriteCashStat(Michael, ReadCashStat(Michael) - 200);
        }
        if (KeyJustReleased('6')) {
            SET_CLOCK_TIME(GET_CLOCK_HOURS(), (GET_CLOCK_MINUTES() + 30) % 60, 0);
        }
        scriptWait(0);
    }
}
