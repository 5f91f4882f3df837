// The library entry both plug-ins share: register the script main and the keyboard handler
// when the host loads the library, and unregister them when it unloads it. Nothing the
// plug-in created in the game is removed here: no native may be called outside the script's
// fibre. What a stopped script left holding is undone when the host runs its main again.
#include "entry.h"

#include "host.h"
#include "keys.h"

void PluginMain(); // each plug-in's script main

static bool mainStarted = false;

bool ScriptMainStartedBefore() {
    const bool before = mainStarted;
    mainStarted = true;
    return before;
}

extern "C" LW_EXPORT int DllMain(ModuleHandle module, DWORD reason, void*) {
    if (reason == 1) {
        mainStarted = false;
        scriptRegister(module, PluginMain);
        keyboardHandlerRegister(RecordKeyMessage);
    } else if (reason == 0) {
        scriptUnregister(PluginMain);
        keyboardHandlerUnregister(RecordKeyMessage);
    }
    return 1;
}
