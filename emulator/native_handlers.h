// One handler per native of the shared native table, defined in natives_*.cpp. A native with no
// handler fails the link, so the table and the emulator cannot drift apart.
#pragma once

#include "../script_frame/native_table.h"
#include "game.h"

#define LW_DECLARE_HANDLER(name, hash, R, ...) void Native_##name(const NativeCall& call);
LW_NATIVE_TABLE(LW_DECLARE_HANDLER)
#undef LW_DECLARE_HANDLER

typedef void (*NativeHandler)(const NativeCall& call);

// Puts `handler` in place of a native's handler and returns the one it replaces (null for an
// unknown hash; a null `handler` changes nothing). For measuring the call protocol alone, with
// handlers that do nothing, against the very same host entry points.
NativeHandler ReplaceNativeHandler(std::uint64_t hash, NativeHandler handler);

// Streaming (natives_streaming.cpp): a model's asset name is its hash in hexadecimal.
std::string ModelAssetName(std::uint32_t hash);
bool ModelLoaded(std::uint32_t hash);
bool ClipSetLoaded(std::string_view clipSet);

// The movie method being called (natives_frontend.cpp): a text parameter made by
// BEGIN/END_TEXT_COMMAND_SCALEFORM_STRING.
void AddMovieParam(const std::string& text);

inline Game& G() {
    return *currentGame;
}
inline World& W() {
    return currentGame->world;
}
inline bool IsPlayerPed(int entity) {
    return entity == currentGame->world.player.ped;
}
