// ProtocolFloor: a test plug-in that makes, every frame, exactly the native calls and argument
// pushes of an idle frame of Larderwick and Supperwell (protocol_floor_calls.inc, taken from a
// trace), with nothing else around them. Against handlers that do nothing, it is the least a
// plug-in making those calls can cost; the benchmarks hold the real plug-ins against it.
//
// It replays in one of two ways, since neither is the cheaper on every count: unrolled, one
// statement per call with the slots as constants (the fewest instructions, but some 25 KB of
// code a frame, more than the instruction cache holds beside the game), or from a table of
// calls and slots walked by a loop (a few more instructions, little code). Pointer arguments
// point at the floor's own text and integer, so that the game's real handlers can run it too.
#include <cstdint>

#include "host.h"

namespace {

const char FloorLabel[] = "STRING";
const char FloorText[] = "";
int floorOut = 0;

std::uint64_t FloorPointer(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

// --- unrolled ---
template <typename... Slots>
inline __attribute__((always_inline)) void Call(std::uint64_t hash, Slots... slots) {
    nativeInit(hash);
    (nativePush64(slots), ...);
    nativeCall();
}

#define LW_FLOOR_BEGIN(plugin) void Unrolled##plugin() {
#define LW_FLOOR_CALL(name, hash, ...) Call(hash __VA_OPT__(, ) __VA_ARGS__);
#define LW_FLOOR_END }
#include "protocol_floor_calls.inc"
#undef LW_FLOOR_BEGIN
#undef LW_FLOOR_CALL
#undef LW_FLOOR_END

// --- from a table ---
struct FloorCall {
    std::uint64_t hash;
    int slotCount;
};

template <typename... Slots> constexpr int CountOf(Slots...) {
    return static_cast<int>(sizeof...(Slots));
}

#define LW_FLOOR_BEGIN(plugin) const FloorCall plugin##Calls[] = {
#define LW_FLOOR_CALL(name, hash, ...) {hash, CountOf(__VA_ARGS__)},
#define LW_FLOOR_END                                                                               \
    }                                                                                              \
    ;
#include "protocol_floor_calls.inc"
#undef LW_FLOOR_BEGIN
#undef LW_FLOOR_CALL
#undef LW_FLOOR_END

#define LW_FLOOR_BEGIN(plugin) const std::uint64_t plugin##Slots[] = {
#define LW_FLOOR_CALL(name, hash, ...) __VA_OPT__(__VA_ARGS__, )
#define LW_FLOOR_END                                                                               \
    }                                                                                              \
    ;
#include "protocol_floor_calls.inc"
#undef LW_FLOOR_BEGIN
#undef LW_FLOOR_CALL
#undef LW_FLOOR_END

template <std::size_t N> void FromTable(const FloorCall (&calls)[N], const std::uint64_t* slot) {
    for (const FloorCall& call : calls) {
        nativeInit(call.hash);
        for (int i = 0; i < call.slotCount; ++i) {
            nativePush64(*slot++);
        }
        nativeCall();
    }
}

// Which plug-ins' calls are replayed (bit 0 Larderwick's, bit 1 Supperwell's) and how.
int replayed = 3;
bool fromTable = false;

} // namespace

// Lets a benchmark choose the part and the way.
extern "C" LW_EXPORT void SetFloorReplay(int plugins, int useTable) {
    replayed = plugins;
    fromTable = useTable != 0;
}

void PluginMain() {
    while (true) {
        if (fromTable) {
            if (replayed & 1) {
                FromTable(LarderwickCalls, LarderwickSlots);
            }
            if (replayed & 2) {
                FromTable(SupperwellCalls, SupperwellSlots);
            }
        } else {
            if (replayed & 1) {
                UnrolledLarderwick();
            }
            if (replayed & 2) {
                UnrolledSupperwell();
            }
        }
        scriptWait(0);
    }
}
