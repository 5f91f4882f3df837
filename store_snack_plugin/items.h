// Owns the item table: every item Larderwick sells, a row each, in the order of the inventory
// menu's lines and of every per-item array. Everything else that lists or counts the items (the
// shops' lines, the file's sections, the log's counts, the captions) is worked out from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text_ids.h"

// Where an item is sold; a store of that kind opens that shop menu.
enum ShopKind { Shop247, ShopLiquor, ShopKindCount };

enum ItemEffect { HealthEffect, DrunkEffect };

// A line's name: a brand, the same in every language, or two texts of the player's language.
struct ItemLabel {
    const char* brand; // null when the texts below name the item
    TextId inventory;  // the inventory menu's name
    TextId shop;       // the shop menu's name
};
constexpr ItemLabel Brand(const char* name) {
    return {name, TextCount, TextCount};
}
constexpr ItemLabel Translated(TextId inventory, TextId shop) {
    return {nullptr, inventory, shop};
}

struct Consumable {
    const char* dictionary;
    const char* animation;
    const char* propModel;
    int boneTag; // passed to the game as it is, also above 65535
    float offset[3];
    float rotationX, rotationZ;
    std::uint32_t holdWaitMs;
    ItemEffect effect;
    int healthChange;
    bool smoked; // a puff of smoke and a longer wait on every pass of the hold
};

struct Item {
    const char* section; // the file's section for its counts, also its name in the log
    ItemLabel label;
    ShopKind soldAt;
    int price;    // dollars
    int units;    // added per purchase
    int capCount; // a count this high or higher refuses the purchase
    // Where its section comes among the others: in a file written anew, and when the file is
    // read (which is also the order of the log's counts and of the file's check).
    int savedAt;
    int readAt;
    Consumable consumed;
};

// Per row: section, name, sold at, price, units per purchase, cap, place when saved and when
// read; then how it is consumed: dictionary, animation, prop, bone tag; offset, rotation x and
// z, hold wait (ms), effect, health change, smoked.
// clang-format off
inline constexpr Item ItemTable[] = {
    {"PnQ", Brand("P's & Q's"), Shop247, 1, 1, 10, 0, 0,
     {"mp_player_inteat@pnq", "loop", "prop_candy_pqs", 125845,
      {-0.02f, 0.0f, 0.0f}, 0.0f, 90.0f, 1200, HealthEffect, 10, false}},
    {"Ego", Brand("EgoChaser"), Shop247, 2, 1, 10, 1, 1,
     {"mp_player_inteat@burger", "mp_player_int_eat_burger", "prop_choc_ego", 125845,
      {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 1200, HealthEffect, 20, false}},
    {"Met", Brand("Meteorite"), Shop247, 4, 1, 10, 3, 2,
     {"mp_player_inteat@burger", "mp_player_int_eat_burger", "prop_choc_meto", 125845,
      {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 1200, HealthEffect, 15, false}},
    {"Eco", Brand("eCola"), Shop247, 5, 1, 10, 2, 3,
     {"mp_player_intdrink", "loop", "prop_ecola_can", 125845,
      {0.0f, 0.01f, -0.02f}, 0.0f, 0.0f, 1200, HealthEffect, 30, false}},
    {"Pis", Brand("Piswasser"), ShopLiquor, 5, 1, 10, 5, 5,
     {"mp_player_intdrink", "loop_bottle", "prop_amb_beer_bottle", 125845,
      {0.0f, 0.01f, -0.02f}, 0.0f, 0.0f, 1500, DrunkEffect, 0, false}},
    // A pack of five: no purchase takes the count past 10.
    {"Smo", Translated(TextSmokes, TextPackOfRedwood), ShopLiquor, 7, 5, 6, 4, 4,
     {"mp_player_int_uppersmoke", "mp_player_int_smoke", "prop_amb_ciggy_01", 4154,
      {0.02f, 0.0f, 0.05f}, 90.0f, 0.0f, 2000, HealthEffect, -3, true}},
};
// clang-format on

constexpr int ItemCount = static_cast<int>(std::size(ItemTable));

// The most units of one item a character can come to hold by play.
constexpr int MostUnitsHeld = 10;

// The items by their place in the file, savedAt or readAt: ItemsInOrder(&Item::readAt)[0] is
// the item read first.
constexpr std::array<int, ItemCount> ItemsInOrder(int Item::*place) {
    std::array<int, ItemCount> items{};
    for (int item = 0; item < ItemCount; ++item) {
        items[ItemTable[item].*place] = item;
    }
    return items;
}
inline constexpr std::array<int, ItemCount> ItemsAsSaved = ItemsInOrder(&Item::savedAt);
inline constexpr std::array<int, ItemCount> ItemsAsRead = ItemsInOrder(&Item::readAt);

// The shop menu's lines of one kind: the items sold there, in the table's order.
struct ShopLines {
    int count;
    std::array<int, ItemCount> items;
};
constexpr ShopLines LinesOfShop(ShopKind kind) {
    ShopLines lines{};
    for (int item = 0; item < ItemCount; ++item) {
        if (ItemTable[item].soldAt == kind) {
            lines.items[lines.count++] = item;
        }
    }
    return lines;
}

// Each place of savedAt and readAt is taken exactly once, no cap lets a purchase take a count
// past what play can make, and every shop sells something.
constexpr bool EachPlaceOnce(int Item::*place) {
    for (int at = 0; at < ItemCount; ++at) {
        int rows = 0;
        for (const Item& item : ItemTable) {
            rows += item.*place == at ? 1 : 0;
        }
        if (rows != 1) {
            return false;
        }
    }
    return true;
}
static_assert(EachPlaceOnce(&Item::savedAt), "savedAt must number the items 0 to ItemCount - 1");
static_assert(EachPlaceOnce(&Item::readAt), "readAt must number the items 0 to ItemCount - 1");
constexpr bool CapsWithinMostHeld() {
    for (const Item& item : ItemTable) {
        if (item.capCount - 1 + item.units > MostUnitsHeld || item.units < 1) {
            return false;
        }
    }
    return true;
}
static_assert(CapsWithinMostHeld(), "a purchase below the cap must stay within MostUnitsHeld");
static_assert(LinesOfShop(Shop247).count > 0 && LinesOfShop(ShopLiquor).count > 0,
              "every shop sells something");
