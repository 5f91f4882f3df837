// HostInterfaceProbe: a plug-in as one built against the host's public interface would be, which
// imports every one of its 21 operations and calls each. It has an entry of its own (not the
// script frame's) and, on Windows, exports nothing: the loader enters it, FreeLibrary leaves it.
// What it finds goes into script globals, which a scenario reads back (host.globals.ID):
//   1  frames its script main ran          2  frames its additional thread ran
//   3  peds in the pool, 4 objects, 5 vehicles, 6 pickups (each -1 until counted)
//   7  1 when the ped pool's one handle is PLAYER_PED_ID's answer
//   8  the sum of the bytes behind the player's handle, plus one (1: all zeros)
//   9  the texture id createTexture gave    10 getGameVersion's answer
//  11  the player's health, through a native that takes an argument
#include "host.h"
#include "natives.h"

namespace {

ModuleHandle ownModule = nullptr;
int textureId = 0;

void OnKey(DWORD, std::uint16_t, std::uint8_t, int, int, int, int) {}

void OnPresent(void*) {
    // Never called by the emulated game, which has no swap chain; were it, the probe would say.
    *getGlobalPtr(99) = 1;
}

int Count(int (*pool)(int*, int), int* handles) {
    return pool(handles, 16);
}

void ProbeMain() {
    *getGlobalPtr(10) = static_cast<std::uint64_t>(static_cast<std::int64_t>(getGameVersion()));
    textureId = createTexture("probe_texture.png");
    *getGlobalPtr(9) = static_cast<std::uint64_t>(textureId);
    for (int id = 3; id <= 6; ++id) {
        *getGlobalPtr(id) = static_cast<std::uint64_t>(-1);
    }
    while (true) {
        ++*getGlobalPtr(1);
        int handles[16] = {};
        const int peds = Count(worldGetAllPeds, handles);
        *getGlobalPtr(3) = static_cast<std::uint64_t>(peds);
        const Ped player = PLAYER_PED_ID();
        *getGlobalPtr(7) = peds == 1 && handles[0] == player ? 1 : 0;
        *getGlobalPtr(11) = static_cast<std::uint64_t>(GET_ENTITY_HEALTH(player));
        *getGlobalPtr(4) = static_cast<std::uint64_t>(Count(worldGetAllObjects, handles));
        *getGlobalPtr(5) = static_cast<std::uint64_t>(Count(worldGetAllVehicles, handles));
        *getGlobalPtr(6) = static_cast<std::uint64_t>(Count(worldGetAllPickups, handles));
        const std::uint8_t* block = getScriptHandleBaseAddress(player);
        std::uint64_t sum = 1;
        for (int i = 0; i < 256; ++i) {
            sum += block[i];
        }
        *getGlobalPtr(8) = sum;
        drawTexture(textureId, 0, 0, 0, 0.1f, 0.1f, 0.5f, 0.5f, 0.9f, 0.1f, 0.0f, 1.0f, 1.0f, 1.0f,
                    1.0f, 1.0f);
        scriptWait(0);
    }
}

void ProbeSecondThread() {
    while (true) {
        ++*getGlobalPtr(2);
        scriptWait(0);
    }
}

} // namespace

#if defined(_WIN32)
#define PROBE_ENTRY extern "C"
#else
#define PROBE_ENTRY extern "C" LW_EXPORT // gamesim on Linux enters a library by this name
#endif

PROBE_ENTRY int DllMain(ModuleHandle module, DWORD reason, void*) {
    if (reason == 1) {
        ownModule = module;
        scriptRegister(module, ProbeMain);
        scriptRegisterAdditionalThread(module, ProbeSecondThread);
        keyboardHandlerRegister(OnKey);
        presentCallbackRegister(OnPresent);
    } else if (reason == 0) {
        // The deprecated form for the additional thread, the module's form for the rest.
        scriptUnregister(ProbeSecondThread);
        scriptUnregisterModule(ownModule);
        keyboardHandlerUnregister(OnKey);
        presentCallbackUnregister(OnPresent);
    }
    return 1;
}
