// UnknownNative: a test plug-in that calls a hash no native has, once a second.
#include "host.h"

void PluginMain() {
    while (true) {
        nativeInit(0x0123456789ABCDEFull);
        nativeCall();
        scriptWait(1000);
    }
}
