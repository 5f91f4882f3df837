// A model left asked for stays in the game's memory for good, one more with every item eaten:
// a plug-in releases each model it asked for once the prop is made.
#include "soak/model_leaks.h"

#include "world.h"

std::string ModelLeftRequested(const World& world, int larderwick, int supperwell, bool consuming) {
    for (const ModelRequest& m : world.requestedModels) {
        const bool larderwicks = m.plugin >= 0 && m.plugin == larderwick;
        if ((larderwicks && !consuming) || (m.plugin >= 0 && m.plugin == supperwell)) {
            return std::string(larderwicks ? "Larderwick" : "Supperwell") + " left the model " +
                   m.model + " asked for with nothing being consumed";
        }
    }
    return "";
}
