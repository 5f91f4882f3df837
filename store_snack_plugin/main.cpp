// Larderwick's script main: start-up once, then one pass of the per-tick steps per game frame.
// Menus opened here run their own loops and return when they close.
#include "host.h"
#include "keys.h"
#include "larderwick.h"
#include "screen.h"

int highlightedLine = 0;

void PluginMain() {
    highlightedLine = 0;
    scriptWait(10);

    while (true) {
        DrawStatusLine();
        if (KeyJustReleased(MenuButton)) {
            PlayNavSound();
        }
        scriptWait(0);
    }
}
