// CheatShop: a test plug-in standing for a faulty Larderwick, built under that name into a
// folder of its own. Its 24/7 menu is always open, and select takes $3 for a $1 P's & Q's. The
// invariant checker must catch it, and what the soak keeps must replay to the same failure.
#include <string>

#include "cash_stat.h"
#include "characters.h"
#include "host.h"
#include "keys.h"
#include "screen.h"

void PluginMain() {
    static const std::string lines[] = {"P's & Q's"};
    static const std::string prices[] = {"$1"};
    while (true) {
        if (KeyJustReleased(VkNumpad5)) {
            WriteCashStat(Michael, ReadCashStat(Michael) - 3);
        }
        DrawMenuPage(Store247MenuMember, "24/7", lines, prices, 256.0f, 1, 0);
        scriptWait(0);
    }
}
