// Walks a loaded PE module's import descriptors: for each imported DLL, the original thunks
// still hold the imported names, and the first thunks at the same positions are the slots
// the module's code calls through. A matching slot is rewritten under VirtualProtect, since the
// loader may have left the import address table read-only.
#include "import_patch.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>

static bool SameName(const char* a, const char* b) {
    return lstrcmpiA(a, b) == 0;
}

static void WriteSlot(ULONGLONG* slot, void* replacement) {
    DWORD oldProtection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtection);
    *slot = reinterpret_cast<ULONGLONG>(replacement);
    VirtualProtect(slot, sizeof *slot, oldProtection, &oldProtection);
    FlushInstructionCache(GetCurrentProcess(), slot, sizeof *slot);
}

int PointImportAt(void* module, const char* dll, const char* function, void* replacement) {
    BYTE* base = static_cast<BYTE*>(module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE) {
        return 0;
    }
    const IMAGE_NT_HEADERS64* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE ||
        nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        return 0;
    }
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return 0;
    }

    int changed = 0;
    for (const IMAGE_IMPORT_DESCRIPTOR* entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        if (!SameName(reinterpret_cast<const char*>(base + entry->Name), dll) ||
            entry->OriginalFirstThunk == 0) {
            continue;
        }
        const IMAGE_THUNK_DATA64* names =
            reinterpret_cast<const IMAGE_THUNK_DATA64*>(base + entry->OriginalFirstThunk);
        ULONGLONG* slots = reinterpret_cast<ULONGLONG*>(base + entry->FirstThunk);
        for (int i = 0; names[i].u1.AddressOfData != 0; ++i) {
            if (IMAGE_SNAP_BY_ORDINAL64(names[i].u1.Ordinal)) {
                continue;
            }
            const IMAGE_IMPORT_BY_NAME* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
                WriteSlot(&slots[i], replacement);
                ++changed;
            }
        }
    }
    return changed;
}
