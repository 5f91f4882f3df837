// Owns the settings and inventory file .\Larderwick.ini and the in-memory inventory: the two
// settings (MenuButton, ScreenType), storedCounts and activeCounts, and the save chord's latch.
// The file is read once at start-up and written on Left Control + E; "Options" is never written.
#include <cstdio>

#include "host.h"
#include "keys.h"
#include "larderwick.h"

int MenuButton = 78; // N
int ScreenType = 1;
int storedCounts[CharacterCount][ItemCount];
int activeCounts[ItemCount];
bool saveLatch = false;

static char readPath[255] = ".\\Larderwick.ini";
static char writePath[255] = ".\\Larderwick.ini";

struct InventorySection {
    const char* name;
    ItemKind item;
};

// Reading and writing walk the sections in different orders; a new file shows the write order.
static const InventorySection ReadOrder[] = {
    {"PnQ", PnQ}, {"Ego", Ego}, {"Met", Met}, {"Eco", Eco}, {"Smo", Smo}, {"Pis", Pis},
};
static const InventorySection WriteOrder[] = {
    {"PnQ", PnQ}, {"Ego", Ego}, {"Eco", Eco}, {"Met", Met}, {"Smo", Smo}, {"Pis", Pis},
};

static const char* const CharacterKeys[CharacterCount] = {"Michael", "Franklin", "Trevor"};

void LoadSettings() {
    for (const InventorySection& section : ReadOrder) {
        for (int character = 0; character < CharacterCount; ++character) {
            storedCounts[character][section.item] = static_cast<int>(
                GetPrivateProfileIntA(section.name, CharacterKeys[character], 0, readPath));
        }
    }
    MenuButton = static_cast<int>(GetPrivateProfileIntA("Options", "MenuButton", 78, readPath));
    ScreenType = static_cast<int>(GetPrivateProfileIntA("Options", "ScreenType", 1, readPath));
}

void SaveInventory() {
    if (!AsyncKeyDown(VkLeftControl) || !AsyncKeyDown(VkE) || saveLatch) {
        return;
    }
    saveLatch = true;
    // The whole plug-in pauses here, so the counts written are those of the chord's moment.
    scriptWait(500);
    for (const InventorySection& section : WriteOrder) {
        for (int character = 0; character < CharacterCount; ++character) {
            char text[255];
            std::snprintf(text, sizeof text, "%d", storedCounts[character][section.item]);
            // A file that cannot be written keeps its old contents; memory keeps the counts.
            WritePrivateProfileStringA(section.name, CharacterKeys[character], text, writePath);
        }
    }
}

void ReleaseSaveLatch() {
    // Right Control held keeps the latch, whatever E does.
    if (AsyncKeyDown(VkRightControl)) {
        return;
    }
    if (!AsyncKeyDown(VkE)) {
        saveLatch = false;
    }
}
