// The emulated game's GetTickCount and GetAsyncKeyState for the Windows build. The plug-ins
// import the system's functions as they do in a player's game; once a plug-in is loaded, its
// import slots for these two are pointed here, so it sees virtual time and scenario keys.
// The profile functions are left alone: under Wine the plug-ins use Wine's own.
#include "game.h"
#include "import_patch.h"

static DWORD EmulatedTickCount() {
    return currentGame != nullptr ? currentGame->Now() : 0;
}

static short EmulatedAsyncKeyState(int virtualKey) {
    return currentGame != nullptr ? currentGame->AsyncKeyState(virtualKey) : 0;
}

int PointAtEmulatedGame(void* module) {
    return PointImportAt(module, "KERNEL32.dll", "GetTickCount",
                         reinterpret_cast<void*>(EmulatedTickCount)) +
           PointImportAt(module, "USER32.dll", "GetAsyncKeyState",
                         reinterpret_cast<void*>(EmulatedAsyncKeyState));
}
