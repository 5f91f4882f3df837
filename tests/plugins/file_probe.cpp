// FileProbe: a test plug-in that writes to FileProbe.ini when W is released and shows on the
// status line how many writes it tried and what the last one answered, so a scenario can see
// a read-only file refuse a write and accept it again once writable.
#include <string>

#include "host.h"
#include "keys.h"
#include "screen.h"

void PluginMain() {
    int writes = 0;
    int answer = -1;
    while (true) {
        if (KeyJustReleased('W')) {
            ++writes;
            answer = WritePrivateProfileStringA("Probe", "Count", std::to_string(writes).c_str(),
                                                ".\\FileProbe.ini");
        }
        SetStatusLine("writes " + std::to_string(writes) + " answer " + std::to_string(answer));
        DrawStatusLine();
        scriptWait(0);
    }
}
