// The host functions beside the script and native protocol that a plug-in built against the
// public interface may import: script globals, the world's entity pools, the engine block
// behind a handle, textures and present callbacks. Our plug-ins call none of them; a plug-in
// that does finds each answering as the game's host does as far as this world can, and every
// call in the trace (hash 0, the function's name, its arguments).
#include <algorithm>
#include <cstring>
#include <string>

#include "game.h"

namespace {

World& W() {
    return currentGame->world;
}

std::string_view CallerName() {
    const Plugin* p = currentGame->Current();
    return p != nullptr ? std::string_view(p->name) : std::string_view("(no script)");
}

void TraceHostCall(std::string_view name, std::initializer_list<std::uint64_t> slots) {
    TraceWriter& trace = currentGame->Trace();
    if (trace.File() != nullptr) {
        trace.Line(currentGame->Frame(), CallerName(), 0, name, static_cast<int>(slots.size()),
                   slots.begin(), static_cast<int>(slots.size()));
    }
}

std::uint64_t Bits(float value) {
    return NativeCall::BitsOfFloat(value);
}

// Fills `handles` with at most `size` of `pool`; how many were written.
int FillPool(const char* name, int* handles, int size, const std::vector<int>& pool) {
    TraceHostCall(name, {static_cast<std::uint32_t>(size)});
    if (handles == nullptr || size <= 0) {
        return 0;
    }
    const int count = std::min(size, static_cast<int>(pool.size()));
    std::copy_n(pool.begin(), count, handles);
    return count;
}

bool SameInstance(const TextureDraw& draw, int id, int index) {
    return draw.id == id && draw.index == index;
}

} // namespace

// Globals changed since they were last traced, each a line of its own: a plug-in writes a global
// through its pointer, which no call shows, so the game looks after each script's turn.
void TraceGlobalWrites() {
    HostState& host = W().host;
    for (auto& [id, value] : host.globals) {
        std::uint64_t& seen = host.globalsSeen[id];
        if (seen != value) {
            seen = value;
            TraceHostCall("global written", {static_cast<std::uint32_t>(id), value});
        }
    }
}

// Texture instances whose time is up by `tick`, the start of a new frame, leave the screen.
void DropShownTextures(std::uint32_t tick) {
    std::vector<TextureDraw>& draws = W().host.textureDraws;
    std::erase_if(draws, [tick](const TextureDraw& d) {
        return static_cast<std::int32_t>(tick - d.until) >= 0;
    });
}

extern "C" {

std::uint64_t* getGlobalPtr(int id) {
    HostState& host = W().host;
    std::uint64_t& cell = host.globals[id];
    host.globalsSeen.try_emplace(id, cell);
    TraceHostCall("getGlobalPtr", {static_cast<std::uint32_t>(id), cell});
    return &cell;
}

int worldGetAllVehicles(int* handles, int size) {
    std::vector<int> pool;
    if (W().player.inVehicle) {
        pool.push_back(PlayerVehicleHandle);
    }
    return FillPool("worldGetAllVehicles", handles, size, pool);
}

int worldGetAllPeds(int* handles, int size) {
    return FillPool("worldGetAllPeds", handles, size, {W().player.ped});
}

int worldGetAllObjects(int* handles, int size) {
    std::vector<int> pool;
    for (const PropState& prop : W().props) {
        pool.push_back(prop.handle);
    }
    return FillPool("worldGetAllObjects", handles, size, pool);
}

// No pickups exist in this world.
int worldGetAllPickups(int* handles, int size) {
    return FillPool("worldGetAllPickups", handles, size, {});
}

std::uint8_t* getScriptHandleBaseAddress(int handle) {
    std::vector<std::uint8_t>& block = W().host.handleBlocks[handle];
    if (block.empty()) {
        block.assign(HandleBlockSize, 0);
        currentGame->Event(std::string(CallerName()) + ": the engine block of handle " +
                           std::to_string(handle) + " asked for");
    }
    TraceHostCall("getScriptHandleBaseAddress", {static_cast<std::uint32_t>(handle)});
    return block.data();
}

// Ids count from 1 in the order asked, whatever the file holds: the game loads it later.
int createTexture(const char* fileName) {
    std::vector<std::string>& textures = W().host.textures;
    textures.emplace_back(fileName != nullptr ? fileName : "");
    const int id = static_cast<int>(textures.size());
    TraceHostCall("createTexture", {static_cast<std::uint32_t>(id)});
    currentGame->Event(std::string(CallerName()) + ": texture " + std::to_string(id) + " is " +
                       textures.back());
    return id;
}

void drawTexture(int id, int index, int level, int time, float sizeX, float sizeY, float centerX,
                 float centerY, float posX, float posY, float rotation,
                 float screenHeightScaleFactor, float r, float g, float b, float a) {
    TraceHostCall("drawTexture",
                  {static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(index),
                   static_cast<std::uint32_t>(level), static_cast<std::uint32_t>(time), Bits(sizeX),
                   Bits(sizeY), Bits(centerX), Bits(centerY), Bits(posX), Bits(posY),
                   Bits(rotation), Bits(screenHeightScaleFactor), Bits(r), Bits(g), Bits(b),
                   Bits(a)});
    HostState& host = W().host;
    if (id < 1 || id > static_cast<int>(host.textures.size())) {
        currentGame->Fault(std::string(CallerName()) + ": drawTexture of texture " +
                           std::to_string(id) + ", never created");
        return;
    }
    std::erase_if(host.textureDraws,
                  [id, index](const TextureDraw& d) { return SameInstance(d, id, index); });
    host.textureDraws.push_back(
        TextureDraw{.plugin = currentGame->CurrentIndex(),
                    .id = id,
                    .index = index,
                    .level = level,
                    .until = currentGame->Now() + static_cast<std::uint32_t>(std::max(time, 0)),
                    .sizeX = sizeX,
                    .sizeY = sizeY,
                    .centreX = centerX,
                    .centreY = centerY,
                    .x = posX,
                    .y = posY,
                    .rotation = rotation,
                    .heightScale = screenHeightScaleFactor,
                    .r = r,
                    .g = g,
                    .b = b,
                    .a = a});
}

// Recorded, never called: the emulated game has no swap chain to present.
void presentCallbackRegister(PresentCallbackFn callback) {
    TraceHostCall("presentCallbackRegister", {reinterpret_cast<std::uintptr_t>(callback)});
    W().host.presentCallbacks.push_back(reinterpret_cast<void*>(callback));
}

void presentCallbackUnregister(PresentCallbackFn callback) {
    TraceHostCall("presentCallbackUnregister", {reinterpret_cast<std::uintptr_t>(callback)});
    std::vector<void*>& callbacks = W().host.presentCallbacks;
    const auto found =
        std::find(callbacks.begin(), callbacks.end(), reinterpret_cast<void*>(callback));
    if (found == callbacks.end()) {
        currentGame->Fault(std::string(CallerName()) +
                           ": presentCallbackUnregister of a callback never registered");
        return;
    }
    callbacks.erase(found);
}

} // extern "C"
