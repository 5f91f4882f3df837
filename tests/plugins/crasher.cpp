// Crasher: a test plug-in that brings the whole game down in its first frame, as a plug-in with
// a fatal fault would.
#include <cstdlib>

#include "host.h"

void PluginMain() {
    scriptWait(0);
    std::abort();
}
