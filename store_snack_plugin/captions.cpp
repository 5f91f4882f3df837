// Owns the menu captions: the inventory captions (name, tabs, count) and the price captions
// (name, tabs, price), rebuilt every tick in the layout ScreenType chooses. A count outside
// 0-10 leaves its caption as it was.
#include "larderwick.h"

std::string inventoryCaptions[ItemCount];
std::string priceCaptions[ItemCount];

struct CaptionRow {
    const char* inventoryName;
    int inventoryTabsShort, inventoryTabsLong;
    const char* priceName;
    int priceTabsShort, priceTabsLong;
};

// The tab runs are exact per item and layout, and differ even between names of equal length.
static const CaptionRow CaptionTable[ItemCount] = {
    /* PnQ */ {"P's & Q's", 5, 6, "P's & Q's", 5, 6},
    /* Ego */ {"EgoChaser", 4, 5, "EgoChaser", 4, 5},
    /* Met */ {"Meteorite", 4, 6, "Meteorite", 4, 6},
    /* Eco */ {"eCola", 5, 6, "eCola", 5, 6},
    /* Pis */ {"Piswasser", 4, 6, "Piswasser", 4, 6},
    /* Smo */ {"Smokes", 5, 6, "Pack of Redwood", 3, 4},
};

constexpr int ShortLayout = 2;

void RebuildCaptions() {
    const bool shortLayout = ScreenType == ShortLayout;
    for (int item = 0; item < ItemCount; ++item) {
        const CaptionRow& row = CaptionTable[item];
        const int count = activeCounts[item];
        if (count >= 0 && count <= 10) {
            const int tabs = shortLayout ? row.inventoryTabsShort : row.inventoryTabsLong;
            inventoryCaptions[item] =
                row.inventoryName + std::string(tabs, '\t') + std::to_string(count);
        }
        const int tabs = shortLayout ? row.priceTabsShort : row.priceTabsLong;
        priceCaptions[item] =
            row.priceName + std::string(tabs, '\t') + "$" + std::to_string(ItemPrice(item + 1));
    }
}
