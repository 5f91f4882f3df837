// GetTickCount and GetAsyncKeyState for the Linux build: both answer from the emulated game's
// virtual time and keyboard, so every run can be replayed.
#include "game.h"

extern "C" {

DWORD GetTickCount(void) {
    return currentGame != nullptr ? currentGame->Now() : 0;
}

short GetAsyncKeyState(int virtualKey) {
    return currentGame != nullptr ? currentGame->AsyncKeyState(virtualKey) : 0;
}

} // extern "C"
