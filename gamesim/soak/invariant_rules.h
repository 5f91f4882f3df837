// What the invariant checker holds the plug-ins to, shared by its files: Larderwick's items
// (larderwick_items.h), the longest waits, the blip counts, and the hashes of the natives it
// watches.
#pragma once

#include <cstdint>
#include <string>

#include "native_table.h"
#include "scenario/letters.h"
#include "soak/larderwick_items.h"
#include "scenario/trigger_points.h"
#include "scenario/whole_file.h"

namespace invariant_rules {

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
// All of a plug-in's blips: one per place of the places' table it marks.
inline const int LarderwickBlips = BlipsOf("Larderwick");
inline const int SupperwellBlips = BlipsOf("Supperwell");
constexpr int VkReturn = 0x0D, VkNumpad5 = 0x65; // Larderwick's select keys unless [Keys] says

// The natives watched, by their hashes in the one native table.
#define LW_WATCHED_HASH(name, hash, ...) constexpr std::uint64_t Hash_##name = hash;
LW_NATIVE_TABLE(LW_WATCHED_HASH)
#undef LW_WATCHED_HASH

inline std::string ReadWhole(const std::string& path) {
    std::string text;
    ReadWholeFile(path, &text);
    return text;
}

} // namespace invariant_rules
