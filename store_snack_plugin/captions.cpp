// Owns the menu captions: the inventory captions (name, tabs, count) and the price captions
// (name, tabs, price), in the layout ScreenType chooses. A count outside 0-10 leaves its caption
// as it was.
//
// RebuildCaptions runs every tick, yet a caption's text changes only with its count or the
// layout: each caption is rewritten, in its own buffer, only when what it shows would change.
// The texts are the same as if they were built afresh every time, and no native is involved.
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
constexpr int NoCaption = -1; // nothing built yet

// What each caption shows now: its count (inventory) and the layout it was built in.
static int captionCount[ItemCount] = {NoCaption, NoCaption, NoCaption,
                                      NoCaption, NoCaption, NoCaption};
static int inventoryLayout[ItemCount] = {NoCaption, NoCaption, NoCaption,
                                         NoCaption, NoCaption, NoCaption};
static int priceLayout = NoCaption;

// Decimal digits of a number from 0 up, without leading zeros.
static void AppendNumber(std::string& text, int number) {
    if (number >= 10) {
        AppendNumber(text, number / 10);
    }
    text.push_back(static_cast<char>('0' + number % 10));
}

static void SetCaption(std::string& caption, const char* name, int tabs) {
    caption.assign(name);
    caption.append(static_cast<std::size_t>(tabs), '\t');
}

void RebuildCaptions() {
    const bool shortLayout = ScreenType == ShortLayout;
    const int layout = shortLayout ? 1 : 0;
    for (int item = 0; item < ItemCount; ++item) {
        const CaptionRow& row = CaptionTable[item];
        const int count = activeCounts[item];
        if (count >= 0 && count <= 10 &&
            (count != captionCount[item] || layout != inventoryLayout[item])) {
            std::string& caption = inventoryCaptions[item];
            SetCaption(caption, row.inventoryName,
                       shortLayout ? row.inventoryTabsShort : row.inventoryTabsLong);
            AppendNumber(caption, count);
            captionCount[item] = count;
            inventoryLayout[item] = layout;
        }
    }
    if (layout == priceLayout) {
        return;
    }
    for (int item = 0; item < ItemCount; ++item) {
        const CaptionRow& row = CaptionTable[item];
        std::string& caption = priceCaptions[item];
        SetCaption(caption, row.priceName, shortLayout ? row.priceTabsShort : row.priceTabsLong);
        caption.push_back('$');
        AppendNumber(caption, ItemPrice(item + 1));
    }
    priceLayout = layout;
}
