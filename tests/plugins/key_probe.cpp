// KeyProbe: a test plug-in that shows the KeyStateTable on the status line. Each frame, unless
// Q is held, it asks KeyJustReleased for the probed key and counts the releases it is told
// of; it always shows whether KeyHeld reports the key. The probed key comes from
// KeyProbe.ini, [Probe] Key=, default 78 (N), read every frame so that a scenario can try one
// code after another, codes outside the table among them.
#include <string>

#include "host.h"
#include "keys.h"
#include "screen.h"

void PluginMain() {
    int releases = 0;
    while (true) {
        const int probed =
            static_cast<int>(GetPrivateProfileIntA("Probe", "Key", 78, ".\\KeyProbe.ini"));
        if (!AsyncKeyDown('Q') && KeyJustReleased(probed)) {
            ++releases;
        }
        SetStatusLine("releases " + std::to_string(releases) + " held " +
                      (KeyHeld(probed) ? "yes" : "no"));
        DrawStatusLine();
        scriptWait(0);
    }
}
