// FaultyLarderwick: a test plug-in standing for a Larderwick with faults in its saves and its
// drunkenness, built under that name into a folder of its own with FaultySupperwell. Each
// number key commits one fault, so a scenario can hold the invariant checker to catching it:
//   1: a save of one key, MenuButton, and none of the counts;
//   2: a save of the 18 counts' number of keys with one of them the ScreenType option;
//   3: the drunk effects put on the player, who drank no beer.
#include "host.h"
#include "keys.h"
#include "natives.h"

static const char* const File = ".\\Larderwick.ini";

static void SaveOneOptionInPlaceOfACount() {
    static const char* const Sections[] = {"PnQ", "Ego", "Eco", "Met", "Smo", "Pis"};
    static const char* const Characters[] = {"Michael", "Franklin", "Trevor"};
    for (const char* section : Sections) {
        for (const char* character : Characters) {
            if (section[0] == 'P' && section[1] == 'i' && character[0] == 'T') {
                WritePrivateProfileStringA("Options", "ScreenType", "2", File);
            } else {
                WritePrivateProfileStringA(section, character, "0", File);
            }
        }
    }
}

void PluginMain() {
    while (true) {
        if (KeyJustReleased('1')) {
            WritePrivateProfileStringA("Options", "MenuButton", "77", File);
        }
        if (KeyJustReleased('2')) {
            SaveOneOptionInPlaceOfACount();
        }
        if (KeyJustReleased('3')) {
            _SET_PED_IS_DRUNK(PLAYER_PED_ID(), true);
        }
        scriptWait(0);
    }
}
