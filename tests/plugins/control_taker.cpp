// ControlTaker: a test plug-in standing for a Supperwell whose night begins on key 7, built under
// that name into a folder of its own beside the real Larderwick: it takes the player's control
// and fades the screen out, as a night's fade does, and gives both back two seconds later.
#include "host.h"
#include "keys.h"
#include "natives.h"

void PluginMain() {
    while (true) {
        if (KeyJustReleased('7')) {
            SET_PLAYER_CONTROL(PLAYER_ID(), false, 0);
            DO_SCREEN_FADE_OUT(500);
            scriptWait(2000);
            DO_SCREEN_FADE_IN(500);
            SET_PLAYER_CONTROL(PLAYER_ID(), true, 0);
        }
        scriptWait(0);
    }
}
