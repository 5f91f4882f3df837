// FaultyLarderwick: a test plug-in standing for a Larderwick with faults in its saves and its
// drunkenness, built under that name into a folder of its own with FaultySupperwell. Each
// number key commits one fault, so a scenario can hold the invariant checker to catching it:
//   1: a save of one key, MenuButton, and none of the counts;
//   2: a save of as many keys as a save has counts, the last of them the ScreenType option;
//   3: the drunk effects put on the player, who drank no beer.
#include "host.h"
#include "keys.h"
#include "natives.h"
#include "soak/larderwick_items.h"

static const char* const File = ".\\Larderwick.ini";

// The counts' keys as the invariant checker knows them, so the number of writes is a save's.
static void SaveOneOptionInPlaceOfACount() {
    int written = 0;
    for (const invariant_rules::ItemRule& item : invariant_rules::Items) {
        for (const CharacterNames& character : Characters) {
            if (++written == invariant_rules::CountsPerSave) {
                WritePrivateProfileStringA("Options", "ScreenType", "2", File);
            } else {
                WritePrivateProfileStringA(item.section, character.title, "0", File);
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
