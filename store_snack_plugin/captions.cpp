// Owns the menu lines' texts: each item's name (a brand as it is, the cigarettes in the player's
// language), its count (inventory) and its price (shops), and where the number column ends in
// the layout ScreenType chooses. A count is shown as held, past the cap too (none is below 0:
// the start reads a negative count as 0).
//
// RebuildCaptions runs every tick, yet a number's text changes only with its count: each is
// rewritten, in its own buffer, only when what it shows would change. No native is involved.
#include "larderwick.h"

std::string inventoryNumbers[ItemCount];
std::string priceNumbers[ItemCount];

constexpr int ShortLayout = 2;

// What each count's text shows now, once that text is built (not empty).
static int captionCount[ItemCount];

// Decimal digits of a number from 0 up, without leading zeros.
static void AppendNumber(std::string& text, int number) {
    if (number >= 10) {
        AppendNumber(text, number / 10);
    }
    text.push_back(static_cast<char>('0' + number % 10));
}

const char* ItemName(int item, bool shop) {
    const ItemLabel& label = ItemTable[item].label;
    if (label.brand != nullptr) {
        return label.brand;
    }
    return Text(shop ? label.shop : label.inventory);
}

float NumberColumnRight() {
    // The narrow layout keeps its numbers nearer the names, as its menus always were.
    return ScreenType == ShortLayout ? 224.0f : 256.0f;
}

void RebuildCaptions() {
    for (int item = 0; item < ItemCount; ++item) {
        const int count = activeCounts[item];
        std::string& number = inventoryNumbers[item];
        if (count >= 0 && (count != captionCount[item] || number.empty())) {
            number.clear();
            AppendNumber(number, count);
            captionCount[item] = count;
        }
    }
    if (!priceNumbers[0].empty()) {
        return;
    }
    for (int item = 0; item < ItemCount; ++item) {
        std::string& number = priceNumbers[item];
        number.clear();
        number.push_back('$');
        AppendNumber(number, ItemPrice(item + 1));
    }
}
