// WrongArgCount: a test plug-in that calls PLAYER_PED_ID with an argument it does not take.
#include "host.h"
#include "natives.h"

void PluginMain() {
    while (true) {
        nativeInit(PLAYER_PED_ID.hash);
        nativePush64(0);
        nativeCall();
        scriptWait(1000);
    }
}
