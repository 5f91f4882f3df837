// Owns the waits for animation dictionaries. A dictionary is asked for once and then checked
// every frame; after 5000 ms of tick time without it the plug-in goes on as if it had loaded,
// so an asset that never arrives cannot hang the plug-in; the log says which one it was.
#include <cstdint>

#include "host.h"
#include "larderwick.h"
#include "log.h"
#include "natives.h"

constexpr std::uint32_t AssetPatienceMs = 5000;

void LoadAnimDict(const char* dictionary) {
    REQUEST_ANIM_DICT(dictionary);
    const std::uint32_t start = static_cast<std::uint32_t>(GetTickCount());
    while (!HAS_ANIM_DICT_LOADED(dictionary)) {
        if (static_cast<std::uint32_t>(GetTickCount()) - start >= AssetPatienceMs) {
            LogAssetWaitRanOut("animation dictionary", dictionary, AssetPatienceMs);
            return;
        }
        scriptWait(0);
    }
}
