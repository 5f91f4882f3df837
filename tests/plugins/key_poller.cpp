// KeyPoller: a test plug-in standing for another program that asks the operating system for the
// select keys every frame (numeric keypad 5 and Return). Each call clears the key's "pressed
// since the last call" bit, which every caller shares, so a key let go between two of these
// polls reads as up to whoever asks next.
#include "host.h"

void PluginMain() {
    while (true) {
        GetAsyncKeyState(0x65);
        GetAsyncKeyState(0x0D);
        scriptWait(0);
    }
}
