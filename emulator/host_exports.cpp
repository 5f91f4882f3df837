// The host functions the plug-ins import: script and keyboard-handler registration, scriptWait
// and the native invocation protocol. Every native call is looked up by hash in the shared
// table and its argument count checked before its handler runs; an unknown hash, a wrong
// count or a call off a script fibre is recorded as a fault, never answered with a silent 0.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "fibre.h"
#include "native_handlers.h"

namespace {

struct HandlerEntry {
    std::uint64_t hash;
    const char* name;
    int argc;
    void (*handler)(const NativeCall&);
};

#define LW_HANDLER_ROW(name, hash, R, ...)                                                         \
    {hash, #name, NativeArgCount<__VA_ARGS__>::value, &Native_##name},
const HandlerEntry handlerTable[] = {LW_NATIVE_TABLE(LW_HANDLER_ROW)};
#undef LW_HANDLER_ROW

// Open addressing over the hashes: a lookup is one or two probes.
constexpr std::size_t SlotCount = 256;
const HandlerEntry* slots[SlotCount];
bool slotsBuilt = false;

std::size_t SlotOf(std::uint64_t hash) {
    return (hash * 0x9E3779B97F4A7C15ull) >> 56;
}

void BuildSlots() {
    for (const HandlerEntry& entry : handlerTable) {
        std::size_t i = SlotOf(entry.hash);
        while (slots[i] != nullptr) {
            i = (i + 1) % SlotCount;
        }
        slots[i] = &entry;
    }
    slotsBuilt = true;
}

const HandlerEntry* FindHandler(std::uint64_t hash) {
    if (!slotsBuilt) {
        BuildSlots();
    }
    for (std::size_t i = SlotOf(hash);; i = (i + 1) % SlotCount) {
        if (slots[i] == nullptr) {
            return nullptr;
        }
        if (slots[i]->hash == hash) {
            return slots[i];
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
    std::FILE* f = currentGame->TraceFile();
    if (f == nullptr) {
        return;
    }
    std::fprintf(f, "%" PRIu64 "\t%s\t%s\t%s\t%d\t", currentGame->Frame(), CallerName().c_str(),
                 HashText(call.hash).c_str(), entry != nullptr ? entry->name : "?", call.argc);
    for (int i = 0; i < call.argc && i < 32; ++i) {
        std::fprintf(f, "%s0x%016" PRIX64, i > 0 ? "," : "", call.args[i]);
    }
    std::fputc('\n', f);
}

} // namespace

const char* NativeName(std::uint64_t hash) {
    const HandlerEntry* entry = FindHandler(hash);
    return entry != nullptr ? entry->name : nullptr;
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
    call.result = resultBuffers[resultIndex];
    for (int i = 0; i < 4; ++i) {
        call.result[i] = 0;
    }
    call.hash = hash;
    call.argc = 0;
}

void nativePush64(std::uint64_t value) {
    if (call.argc < 32) {
        call.args[call.argc] = value;
    }
    ++call.argc;
}

std::uint64_t* nativeCall() {
    const HandlerEntry* entry = FindHandler(call.hash);
    Trace(entry);
    if (currentGame->Current() == nullptr || !Fibre::OnFibre()) {
        currentGame->Fault("native " + std::string(entry ? entry->name : HashText(call.hash)) +
                           " called off a script fibre");
        return call.result;
    }
    if (entry == nullptr) {
        currentGame->Fault(CallerName() + ": unknown native hash " + HashText(call.hash));
        return call.result;
    }
    if (call.argc != entry->argc) {
        currentGame->Fault(CallerName() + ": " + entry->name + " called with " +
                           std::to_string(call.argc) + " arguments, takes " +
                           std::to_string(entry->argc));
        return call.result;
    }
    if (currentGame->CallObserver()) {
        currentGame->CallObserver()(call);
    }
    entry->handler(call);
    return call.result;
}

} // extern "C"

float NativeCall::Float(int i) const {
    const std::uint32_t bits = static_cast<std::uint32_t>(args[i]);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void NativeCall::ReturnFloat(float v) const {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    result[0] = bits;
}

void NativeCall::ReturnVector(float x, float y, float z) const {
    const float values[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        result[i] = bits;
    }
}
