// Owns the two shop menus, 24/7 and Liquor Store: their titles and lines, and buying the
// highlighted item through PurchaseItem. The player's ped is frozen while a shop menu is open.
#include "larderwick.h"
#include "natives.h"

struct ShopMenu {
    const char* title;
    MenuMember member;
    int lineCount;
    int itemNumbers[4]; // per line, as PurchaseItem takes them
};

static const ShopMenu ShopMenus[] = {
    /* Shop247 */ {"24/7", Store247MenuMember, 4, {1, 2, 3, 4}},
    /* ShopLiquor */ {"Liquor Store", LiquorStoreMenuMember, 2, {5, 6}},
};

static const ShopMenu* openShop = &ShopMenus[Shop247];
static int shopCharacter = NoCharacter; // who opened the menu, on whose counts it sells

static void BuyLine(int line) {
    const int itemNumber = openShop->itemNumbers[line];
    // A menu opened by a ped that is none of the three characters sells nothing, even to a
    // character switched to meanwhile: the counts on show were never that character's choice.
    if (ItemAtCap(itemNumber) || shopCharacter == NoCharacter) {
        PlayRefusalSound();
        return;
    }
    selectedItem = itemNumber;
    PurchaseItem();
    if (purchaseSucceeded) {
        PlayNavSound();
    } else {
        PlayRefusalSound();
    }
}

void RunShopMenu(ShopMenuKind kind) {
    const Ped ped = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    shopCharacter = PlayableCharacterOf(ped);
    FREEZE_ENTITY_POSITION(ped, true);

    openShop = &ShopMenus[kind];
    static std::string lines[4]; // kept, with their room, from one opening to the next
    for (int i = 0; i < openShop->lineCount; ++i) {
        lines[i] = priceCaptions[openShop->itemNumbers[i] - 1];
    }
    RunMenuLoop(openShop->member, openShop->title, lines, openShop->lineCount, player, BuyLine);

    FREEZE_ENTITY_POSITION(ped, false);
    DISABLE_ALL_CONTROL_ACTIONS(1);
}
