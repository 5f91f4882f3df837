// Natives of model and clip-set streaming. Like animation dictionaries, a model or a movement
// clip set loads the scenario's asset delay after its first request (or never). A model stays
// loaded once it has come, as the game keeps it until memory runs short; World::requestedModels
// holds the ones a plug-in asked for and has not yet said it no longer needs.
#include <cstdio>

#include "native_handlers.h"

namespace {

constexpr const char* ModelKind = "model";
constexpr const char* ClipSetKind = "clipset";

std::string ModelName(std::uint32_t hash) {
    const auto name = W().hashNames.find(hash);
    return name != W().hashNames.end() ? name->second : ModelAssetName(hash);
}

} // namespace

std::string ModelAssetName(std::uint32_t hash) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", hash);
    return text;
}

bool ModelLoaded(std::uint32_t hash) {
    return G().AssetLoaded(ModelKind, ModelAssetName(hash));
}

bool ClipSetLoaded(std::string_view clipSet) {
    return G().AssetLoaded(ClipSetKind, clipSet);
}

void Native_REQUEST_MODEL(const NativeCall& call) {
    const std::uint32_t hash = call.U32(0);
    G().RequestAsset(ModelKind, ModelAssetName(hash));
    const int plugin = G().CurrentIndex();
    for (const ModelRequest& m : W().requestedModels) {
        if (m.plugin == plugin && m.hash == hash) {
            return;
        }
    }
    W().requestedModels.push_back({plugin, hash, ModelName(hash)});
}

void Native_HAS_MODEL_LOADED(const NativeCall& call) {
    call.ReturnBool(ModelLoaded(call.U32(0)));
}

void Native_SET_MODEL_AS_NO_LONGER_NEEDED(const NativeCall& call) {
    const std::uint32_t hash = call.U32(0);
    const int plugin = G().CurrentIndex();
    auto& models = W().requestedModels;
    for (auto it = models.begin(); it != models.end(); ++it) {
        if (it->plugin == plugin && it->hash == hash) {
            models.erase(it);
            return;
        }
    }
}

void Native_REQUEST_CLIP_SET(const NativeCall& call) {
    const char* clipSet = call.Str(0);
    if (clipSet == nullptr) {
        G().Fault("REQUEST_CLIP_SET given no text");
        return;
    }
    G().RequestAsset(ClipSetKind, clipSet);
}

void Native_HAS_CLIP_SET_LOADED(const NativeCall& call) {
    const char* clipSet = call.Str(0);
    if (clipSet == nullptr) {
        G().Fault("HAS_CLIP_SET_LOADED given no text");
        call.ReturnBool(false);
        return;
    }
    call.ReturnBool(ClipSetLoaded(clipSet));
}
