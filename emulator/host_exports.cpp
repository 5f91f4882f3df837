// The host functions the plug-ins import: script and keyboard-handler registration, scriptWait
// and the native invocation protocol. Every native call is looked up by hash in the shared
// table and its argument count checked before its handler runs; an unknown hash, a wrong
// count or a call off a script fibre is recorded as a fault, never answered with a silent 0.
//
// These run for every argument of every call, so the common case is kept short: a lookup by a
// perfect hash the compiler finds, and one test that sends anything out of the ordinary (a
// trace, an observer, allocation counting, a faulty call) down the full path.
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "fibre.h"
#include "native_handlers.h"

namespace {

struct HandlerEntry {
    std::uint64_t hash;
    NativeHandler handler;
    const char* name;
    int argc;
};

constexpr HandlerEntry Rows[] = {
#define LW_HANDLER_ROW(name, hash, R, ...)                                                         \
    {hash, &Native_##name, #name, NativeArgCount<__VA_ARGS__>::value},
    LW_NATIVE_TABLE(LW_HANDLER_ROW)
#undef LW_HANDLER_ROW
};
constexpr std::size_t RowCount = sizeof Rows / sizeof Rows[0];

// A perfect hash of the natives' hashes into 2048 buckets, found by the compiler: the
// multiplier is the first of a fixed sequence under which no two natives share a bucket, so a
// lookup is one multiplication, one bucket and one comparison.
constexpr int BucketBits = 11; // room enough that a table of some 120 rows is found in a few tries
constexpr std::size_t BucketCount = std::size_t{1} << BucketBits;
constexpr std::uint8_t NoRow = 0xFF;
static_assert(RowCount < NoRow, "bucket entries are bytes");

constexpr std::size_t BucketOf(std::uint64_t hash, std::uint64_t multiplier) {
    return static_cast<std::size_t>((hash * multiplier) >> (64 - BucketBits));
}

struct Buckets {
    std::uint64_t multiplier = 0;
    std::uint8_t row[BucketCount] = {};
};

constexpr Buckets BuildBuckets() {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        // splitmix64, made odd
        state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        Buckets buckets;
        buckets.multiplier = (z ^ (z >> 31)) | 1u;
        for (std::uint8_t& r : buckets.row) {
            r = NoRow;
        }
        bool clash = false;
        for (std::size_t i = 0; i < RowCount && !clash; ++i) {
            std::uint8_t& r = buckets.row[BucketOf(Rows[i].hash, buckets.multiplier)];
            clash = r != NoRow;
            r = static_cast<std::uint8_t>(i);
        }
        if (!clash) {
            return buckets;
        }
    }
    return Buckets{}; // fails the static_assert below
}

constexpr Buckets TheBuckets = BuildBuckets();
static_assert(TheBuckets.multiplier != 0, "no perfect hash of the natives found");

// Not const: benchmarks swap handlers (ReplaceNativeHandler).
std::array<HandlerEntry, RowCount> entries = std::to_array(Rows);

inline const HandlerEntry* FindHandler(std::uint64_t hash) {
    const std::uint8_t row = TheBuckets.row[BucketOf(hash, TheBuckets.multiplier)];
    if (row == NoRow || entries[row].hash != hash) {
        return nullptr;
    }
    return &entries[row];
}

// Two result buffers used in turn; the one given out by the previous call is filled with a
// poison pattern when the next call starts, so a result read too late shows up as garbage.
std::uint64_t resultBuffers[2][4];
std::uint64_t* spareResult = resultBuffers[1];
constexpr std::uint64_t Poison = 0xDEADBEEFDEADBEEFull;

NativeCall MakeCall() {
    NativeCall first;
    first.result = resultBuffers[0];
    return first;
}
NativeCall call = MakeCall();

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
std::uint64_t* FullCall() {
    const HandlerEntry* entry = FindHandler(call.hash);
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
    const CountedAsGame handlerWork;
    entry->handler(call);
    return call.result;
}

} // namespace

NativeHandler ReplaceNativeHandler(std::uint64_t hash, NativeHandler handler) {
    for (HandlerEntry& entry : entries) {
        if (entry.hash == hash) {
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

void scriptRegisterAdditionalThread(ModuleHandle module, ScriptMainFn scriptMain) {
    currentGame->RegisterAdditionalScript(module, scriptMain);
}

void scriptUnregister(ScriptMainFn scriptMain) {
    currentGame->UnregisterScript(scriptMain);
}

void scriptUnregisterModule(ModuleHandle module) {
    currentGame->UnregisterModule(module);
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

int getGameVersion() {
    return currentGame->GameVersion();
}

void nativeInit(std::uint64_t hash) {
    std::uint64_t* previous = call.result;
    std::uint64_t* result = spareResult;
    spareResult = previous;
    for (int i = 0; i < 4; ++i) {
        previous[i] = Poison;
    }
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
    if (entry == nullptr || call.argc != entry->argc || !game.PlainCalls() || !Fibre::OnFibre())
        [[unlikely]] {
        return FullCall();
    }
    entry->handler(call);
    return call.result;
}

} // extern "C"
