// Owns the waits for streamed assets: animation dictionaries, prop models and movement clip sets.
// An asset is asked for once and then checked every frame; 5000 ms of tick time after it was
// asked for, the plug-in goes on without it, so an asset that never arrives cannot hang the
// plug-in, and the log says which one it was. Assets asked for together share that time rather
// than adding theirs up.
#include <cstdint>

#include "blip_chord.h"
#include "host.h"
#include "larderwick.h"
#include "log.h"
#include "natives.h"

constexpr std::uint32_t AssetPatienceMs = 5000;

// What the log calls each kind of asset, by AssetKind.
static const char* const AssetKindNames[] = {"animation dictionary", "model", "clip set"};

static std::uint32_t TickNow() {
    return static_cast<std::uint32_t>(GetTickCount());
}

static bool AssetLoaded(const AskedAsset& asset) {
    if (asset.kind == AnimDictAsset) {
        return HAS_ANIM_DICT_LOADED(asset.name);
    }
    if (asset.kind == ModelAsset) {
        return HAS_MODEL_LOADED(asset.model);
    }
    return HAS_CLIP_SET_LOADED(asset.name); // the only kind left
}

AskedAsset RequestAnimDict(const char* dictionary) {
    REQUEST_ANIM_DICT(dictionary);
    return {AnimDictAsset, dictionary, 0, TickNow()};
}

AskedAsset RequestModel(const char* model) {
    const Hash hash = GET_HASH_KEY(model);
    REQUEST_MODEL(hash);
    return {ModelAsset, model, hash, TickNow()};
}

AskedAsset RequestClipSet(const char* clipSet) {
    REQUEST_CLIP_SET(clipSet);
    return {ClipSetAsset, clipSet, 0, TickNow()};
}

// The one bounded wait every asset goes through.
bool AwaitAsset(const AskedAsset& asset) {
    while (!AssetLoaded(asset)) {
        if (TickNow() - asset.askedAt >= AssetPatienceMs) {
            LogAssetWaitRanOut(AssetKindNames[asset.kind], asset.name, AssetPatienceMs);
            return false;
        }
        scriptWait(0);
        BlipChordFrame();
    }
    return true;
}

void LoadAnimDict(const char* dictionary) {
    AwaitAsset(RequestAnimDict(dictionary));
}
