// AllocationProbe: a test plug-in for the allocation counting. Every frame its own code makes
// exactly two heap allocations (a string object and its long text), and it plays a sound, whose
// handler makes the game allocate for the sound's record.
#include <string>

#include "host.h"
#include "screen.h"

// Seen from outside, so that the compiler keeps both allocations.
std::string* volatile lastText = nullptr;

void PluginMain() {
    while (true) {
        lastText = new std::string(40, 'x');
        delete lastText;
        PlayNavSound();
        scriptWait(0);
    }
}
