// ModelKeeper: a test plug-in standing for a faulty Supperwell, built under that name into a
// folder of its own. It asks the game for a prop model at start-up and never releases it: the
// state must show the model, and the invariant checker must catch the leak.
#include "host.h"
#include "natives.h"

void PluginMain() {
    const Hash model = GET_HASH_KEY("prop_ecola_can");
    REQUEST_MODEL(model);
    while (true) {
        scriptWait(1000);
    }
}
