// What the invariant checker holds the plug-ins to, shared by its files: Larderwick's items with
// their prices and caps, the longest waits, the blip counts, and the hashes of the natives it
// watches.
#pragma once

#include <cstdint>
#include <string>

#include "native_table.h"
#include "scenario/whole_file.h"

namespace invariant_rules {

// What Larderwick sells, by item in the order of the inventory menu's lines.
struct ItemRule {
    const char* section;
    int price;
    int units;
    int cap;          // a count this high refuses a purchase
    int healthChange; // when one is eaten; the beer makes drunk instead
};
const ItemRule Items[6] = {
    {"PnQ", 1, 1, 10, 10}, {"Ego", 2, 1, 10, 20}, {"Met", 4, 1, 10, 15},
    {"Eco", 5, 1, 10, 30}, {"Pis", 5, 1, 10, 0},  {"Smo", 7, 5, 6, -3},
};

// The longest each plug-in goes without calling the game: Larderwick loading a drunk character
// (5000 ms); Supperwell's fade back in and rest after a meal or a night, straight into the rest
// of a blip chord held meanwhile (2500 + 5000 + 500 ms).
constexpr std::uint32_t LongestWaitMs[2] = {5000, 8000};
// A prop stays in the hand for passes of up to 5000 ms (a puff: the hold's wait and the
// smoke's), one more at each check that finds select down. Any non-zero key state counts, so a
// press left in a key's pressed-since bit counts once, and only the first select key is asked
// when it answers: from the prop's creation, two passes (a stale bit of each key); from the
// latest press, three (the press, then a stale bit of the other key).
constexpr std::uint32_t HoldPassMs = 5000;
constexpr std::uint32_t PassSlackMs = 250; // waits end on whole frames
constexpr int LarderwickBlips = 19;
constexpr int SupperwellBlips = 16;
constexpr int VkReturn = 0x0D, VkNumpad5 = 0x65; // Larderwick's select keys unless [Keys] says

// The natives watched, by their hashes in the one native table.
#define LW_WATCHED_HASH(name, hash, ...) constexpr std::uint64_t Hash_##name = hash;
LW_NATIVE_TABLE(LW_WATCHED_HASH)
#undef LW_WATCHED_HASH

// A file or section name as Windows compares it: ASCII letters in either case.
inline std::string LowerCaseName(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

inline std::string ReadWhole(const std::string& path) {
    std::string text;
    ReadWholeFile(path, &text);
    return text;
}

} // namespace invariant_rules
