// What Larderwick sells, as the invariant checker holds it to: one row per item, in the order of
// the inventory menu's lines, each with the shop whose menu sells it. The shape of everything
// else follows from this table: the counts a save writes (every item for every character), the
// lines of each shop's menu and of the inventory. Standard C++ only, so that a test plug-in
// faking Larderwick's saves can follow it too.
#pragma once

#include "scenario/characters.h"

namespace invariant_rules {

enum class Shop { TwentyFourSeven, Liquor };

struct ItemRule {
    const char* section; // in Larderwick.ini, one key per character
    Shop soldAt;
    int price;
    int units;
    int cap;          // a count this high refuses a purchase
    int healthChange; // when one is eaten; the beer makes drunk instead
};

inline constexpr ItemRule Items[] = {
    {"PnQ", Shop::TwentyFourSeven, 1, 1, 10, 10}, {"Ego", Shop::TwentyFourSeven, 2, 1, 10, 20},
    {"Met", Shop::TwentyFourSeven, 4, 1, 10, 15}, {"Eco", Shop::TwentyFourSeven, 5, 1, 10, 30},
    {"Pis", Shop::Liquor, 5, 1, 10, 0},           {"Smo", Shop::Liquor, 7, 5, 6, -3},
};
inline constexpr int ItemCount = sizeof(Items) / sizeof(Items[0]);

// One save: every item's count for every character.
inline constexpr int CountsPerSave = ItemCount * CharacterCount;

// How many lines a shop's menu has: one per item it sells.
constexpr int ShopLines(Shop shop) {
    int lines = 0;
    for (const ItemRule& item : Items) {
        lines += item.soldAt == shop ? 1 : 0;
    }
    return lines;
}

// The item on line `line` (from 0) of a shop's menu, or -1 for no such line.
constexpr int ItemOfShopLine(Shop shop, int line) {
    for (int item = 0; item < ItemCount; ++item) {
        if (Items[item].soldAt == shop && line-- == 0) {
            return item;
        }
    }
    return -1;
}

} // namespace invariant_rules
