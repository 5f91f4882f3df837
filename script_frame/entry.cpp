// The library entry both plug-ins share: register the script main and the keyboard handler
// when the host loads the library, and unregister them when it unloads it. Nothing the
// plug-in created in the game is removed here.
#include "host.h"
#include "keys.h"

void PluginMain(); // each plug-in's script main

extern "C" LW_EXPORT int DllMain(ModuleHandle module, DWORD reason, void*) {
    if (reason == 1) {
        scriptRegister(module, PluginMain);
        keyboardHandlerRegister(RecordKeyMessage);
    } else if (reason == 0) {
        scriptUnregister(PluginMain);
        keyboardHandlerUnregister(RecordKeyMessage);
    }
    return 1;
}
