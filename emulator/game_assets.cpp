// Asset loading: a model or texture dictionary asked for is loaded a set number of frames after
// its first request (or never, as a scenario may set).
#include "game.h"

void Game::RequestAsset(std::string_view kind, std::string_view name) {
    for (const AssetRequest& a : assets_) {
        if (a.kind == kind && a.name == name) {
            return;
        }
    }
    assets_.push_back({std::string(kind), std::string(name), frame_});
}

bool Game::AssetLoaded(std::string_view kind, std::string_view name) {
    if (assetDelay_ < 0) {
        return false;
    }
    for (const AssetRequest& a : assets_) {
        if (a.kind == kind && a.name == name) {
            return frame_ >= a.firstRequestFrame + static_cast<std::uint64_t>(assetDelay_);
        }
    }
    return false;
}
