// The host functions the plug-ins import: script and keyboard-handler registration, scriptWait
// and the native invocation protocol. Every native call is looked up by hash in the shared
// table and its argument count checked before its handler runs; an unknown hash, a wrong
// count or a call off a script fibre is recorded as a fault, never answered with a silent 0.
//
// These run for every argument of every call, so the common case is kept short: a lookup in a
// table laid out at compile time, and one test that sends anything out of the ordinary (a
// trace, an observer, allocation counting, a faulty call) down the full path.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "fibre.h"
#include "native_handlers.h"

namespace {

struct HandlerEntry {
    std::uint64_t hash;
    NativeHandler handler; // null: an empty slot
    const char* name;
    int argc;
};

// Open addressing over the hashes, built by the compiler: a lookup is one or two probes.
constexpr std::size_t SlotCount = 256;

constexpr std::size_t SlotOf(std::uint64_t hash) {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 56);
}

struct HandlerSlots {
    HandlerEntry entry[SlotCount];
};

constexpr HandlerSlots BuildSlots() {
    HandlerSlots slots{};
    const HandlerEntry rows[] = {
#define LW_HANDLER_ROW(name, hash, R, ...)                                                         \
    {hash, &Native_##name, #name, NativeArgCount<__VA_ARGS__>::value},
        LW_NATIVE_TABLE(LW_HANDLER_ROW)
#undef LW_HANDLER_ROW
    };
    for (const HandlerEntry& row : rows) {
        std::size_t i = SlotOf(row.hash);
        while (slots.entry[i].handler != nullptr) {
            i = (i + 1) % SlotCount;
        }
        slots.entry[i] = row;
    }
    return slots;
}

// Not const: benchmarks swap handlers (ReplaceNativeHandler).
HandlerSlots slots = BuildSlots();

inline const HandlerEntry* FindHandler(std::uint64_t hash) {
    for (std::size_t i = SlotOf(hash);; i = (i + 1) % SlotCount) {
        const HandlerEntry& entry = slots.entry[i];
        if (entry.hash == hash && entry.handler != nullptr) {
            return &entry;
        }
        if (entry.handler == nullptr) {
            return nullptr;
        }
    }
}

NativeCall call;
// Two result buffers used in turn; the one given out by the previous call is filled with a
// poison pattern when the next call starts, so a result read too late shows up as garbage.
std::uint64_t resultBuffers[2][4];
int resultIndex = 0;
constexpr std::uint64_t Poison = 0xDEADBEEFDEADBEEFull;

std::string HashText(std::uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIX64, hash);
    return text;
}

std::string CallerName() {
    const Plugin* p = currentGame->Current();
    return p != nullptr ? p->name : std::string("(no script)");
}

void Trace(const HandlerEntry* entry) {
    TraceWriter& trace = currentGame->Trace();
    if (trace.File() == nullptr) {
        return;
    }
    const Plugin* p = currentGame->Current();
    trace.Line(currentGame->Frame(), p != nullptr ? p->name : std::string_view("(no script)"),
               call.hash, entry != nullptr ? entry->name : "?", call.argc, call.args,
               call.argc < NativeCall::MaxArgs ? call.argc : NativeCall::MaxArgs);
}

// Everything a call may need besides its handler, in the order it has always been done: the
// trace line, the checks, the observer, the handler, with the handler's allocations counted as
// the game's.
std::uint64_t* FullCall(const HandlerEntry* entry) {
    Game& game = *currentGame;
    Trace(entry);
    if (game.Current() == nullptr || !Fibre::OnFibre()) {
        game.Fault("native " + std::string(entry ? entry->name : HashText(call.hash)) +
                   " called off a script fibre");
        return call.result;
    }
    if (entry == nullptr) {
        game.Fault(CallerName() + ": unknown native hash " + HashText(call.hash));
        return call.result;
    }
    if (call.argc != entry->argc) {
        game.Fault(CallerName() + ": " + entry->name + " called with " + std::to_string(call.argc) +
                   " arguments, takes " + std::to_string(entry->argc));
        return call.result;
    }
    if (game.CallObserver()) {
        game.CallObserver()(call);
    }
    const int owner = AllocationOwner();
    SetAllocationOwner(AllocationGame);
    entry->handler(call);
    SetAllocationOwner(owner);
    return call.result;
}

} // namespace

const char* NativeName(std::uint64_t hash) {
    const HandlerEntry* entry = FindHandler(hash);
    return entry != nullptr ? entry->name : nullptr;
}

NativeHandler ReplaceNativeHandler(std::uint64_t hash, NativeHandler handler) {
    for (HandlerEntry& entry : slots.entry) {
        if (entry.handler != nullptr && entry.hash == hash) {
            const NativeHandler previous = entry.handler;
            if (handler != nullptr) {
                entry.handler = handler;
            }
            return previous;
        }
    }
    return nullptr;
}

extern "C" {

void scriptRegister(ModuleHandle module, ScriptMainFn scriptMain) {
    currentGame->RegisterScript(module, scriptMain);
}

void scriptUnregister(ScriptMainFn scriptMain) {
    currentGame->UnregisterScript(scriptMain);
}

void keyboardHandlerRegister(KeyboardHandlerFn handler) {
    currentGame->RegisterKeyboardHandler(handler);
}

void keyboardHandlerUnregister(KeyboardHandlerFn handler) {
    currentGame->UnregisterKeyboardHandler(handler);
}

void scriptWait(DWORD ms) {
    currentGame->ScriptWait(static_cast<std::uint32_t>(ms));
}

void nativeInit(std::uint64_t hash) {
    std::uint64_t* previous = resultBuffers[resultIndex];
    for (int i = 0; i < 4; ++i) {
        previous[i] = Poison;
    }
    resultIndex ^= 1;
    std::uint64_t* result = resultBuffers[resultIndex];
    for (int i = 0; i < 4; ++i) {
        result[i] = 0;
    }
    call.result = result;
    call.hash = hash;
    call.argc = 0;
}

void nativePush64(std::uint64_t value) {
    const int n = call.argc;
    if (n < NativeCall::MaxArgs) {
        call.args[n] = value;
    }
    call.argc = n + 1;
}

std::uint64_t* nativeCall() {
    const HandlerEntry* entry = FindHandler(call.hash);
    const Game& game = *currentGame;
    if (game.CallsWatched() || entry == nullptr || call.argc != entry->argc ||
        game.Current() == nullptr || !Fibre::OnFibre()) [[unlikely]] {
        return FullCall(entry);
    }
    entry->handler(call);
    return call.result;
}

} // extern "C"
