// PointImportAt on a DLL loaded with LoadLibrary: the module's calls of GetTickCount and
// GetAsyncKeyState reach our functions afterwards, other modules' calls do not, and names the
// module does not import change nothing.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>

#include "../../emulator/import_patch.h"

// Each failed check adds one, and main's exit status is 1 whenever this is not zero.
static int failures = 0;
static void Check(bool ok, const char* what) {
    if (!ok) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

static const DWORD FakeTicks = 0xFFFFFF00u; // unlike anything the system answers here
static DWORD WINAPI FakeTickCount() {
    return FakeTicks;
}
// It starts at -1, so it can only equal 0x45 if the probe's call really reached the fake.
static int lastKeyAsked = -1;
static SHORT WINAPI FakeAsyncKeyState(int virtualKey) {
    lastKeyAsked = virtualKey;
    // Both the high and low bits are set, a value the final check compares exactly.
    return static_cast<SHORT>(0x8001);
}

int main() {
    HMODULE probe = LoadLibraryA("import_probe.dll");
    if (probe == nullptr) {
        std::printf("FAILED: import_probe.dll does not load\n");
        return 1;
    }
    typedef DWORD (*TicksFn)();
    typedef SHORT (*KeyFn)(int);
    // Through void* since FARPROC's own type has nothing to do with the real signatures.
    TicksFn probeTicks =
        reinterpret_cast<TicksFn>(reinterpret_cast<void*>(GetProcAddress(probe, "ProbeTicks")));
    KeyFn probeKey =
        reinterpret_cast<KeyFn>(reinterpret_cast<void*>(GetProcAddress(probe, "ProbeKey")));
    // The run stops here if either export is missing, because later steps call through both
    // pointers.
    Check(probeTicks != nullptr && probeKey != nullptr, "the probe exports its two functions");
    if (failures != 0) {
        return 1;
    }
    // The probe must first reach the system's count, so that the later equality shows the patch
    // took effect.
    Check(probeTicks() != FakeTicks, "before: the probe reads the system's tick count");

    struct Case {
        const char* dll;
        const char* function;
        int slots;
        const char* what;
    };
    // The four cases that expect zero run before the two real patches, so any slot they wrongly
    // changed shows up in their own returned count.
    static const Case cases[] = {
        {"USER32.dll", "GetTickCount", 0, "a function looked for in the wrong DLL"},
        {"KERNEL32.dll", "GetSystemTime", 0, "a function the module does not import"},
        {"KERNEL32.dll", "GetTickCoun", 0, "a prefix of an imported name"},
        {"nosuch.dll", "GetTickCount", 0, "a DLL the module does not import"},
        {"kernel32.DLL", "GetTickCount", 1, "GetTickCount, DLL name in another case"},
        {"USER32.dll", "GetAsyncKeyState", 1, "GetAsyncKeyState"},
    };
    for (const Case& c : cases) {
        // Only "GetAsyncKeyState" has 'A' at index 3, so it alone gets the key fake and every
        // other name gets the tick fake.
        void* replacement = c.function[3] == 'A' ? reinterpret_cast<void*>(FakeAsyncKeyState)
                                                 : reinterpret_cast<void*>(FakeTickCount);
        const int slots = PointImportAt(probe, c.dll, c.function, replacement);
        if (slots != c.slots) {
            std::printf("FAILED: %s: %d slots changed, wanted %d\n", c.what, slots, c.slots);
            ++failures;
        }
    }

    Check(probeTicks() == FakeTicks, "after: the probe's GetTickCount answers ours");
    Check(probeKey(0x45) == static_cast<SHORT>(0x8001) && lastKeyAsked == 0x45,
          "after: the probe's GetAsyncKeyState reaches ours with the key");
    // Only the probe module was patched, so this program's own import of GetTickCount must still
    // reach the system.
    Check(GetTickCount() != FakeTicks, "this program's own GetTickCount is the system's");
    // Names that the module does not import leave it untouched, even in the test program itself.
    Check(PointImportAt(GetModuleHandleA(nullptr), "KERNEL32.dll", "NoSuchFunction",
                        reinterpret_cast<void*>(FakeTickCount)) == 0,
          "this program: an unknown name changes nothing");
    if (failures == 0) {
        std::printf("import patching: all checks held\n");
    }
    return failures == 0 ? 0 : 1;
}
