// Owns the two shop menus, 24/7 and Liquor Store: their titles and lines, and buying the
// highlighted item through PurchaseItem. The player's ped is frozen while a shop menu is open.
#include "larderwick.h"
#include "natives.h"

struct ShopMenu {
    TextId title;
    MenuMember member;
    int lineCount;
    int itemNumbers[4]; // per line, as PurchaseItem takes them
};

static const ShopMenu ShopMenus[] = {
    /* Shop247 */ {Text247Title, Store247MenuMember, 4, {1, 2, 3, 4}},
    /* ShopLiquor */ {TextLiquorStoreTitle, LiquorStoreMenuMember, 2, {5, 6}},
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

// The ped the open menu holds still; 0 while no shop menu is open.
static Ped frozenPed = 0;

void RunShopMenu(ShopMenuKind kind) {
    const Ped ped = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    shopCharacter = PlayableCharacterOf(ped);
    FREEZE_ENTITY_POSITION(ped, true);
    frozenPed = ped;

    openShop = &ShopMenus[kind];
    // Kept, with their room, from one opening to the next.
    static std::string title;
    static std::string lines[4];
    static std::string numbers[4];
    title = Text(openShop->title);
    for (int i = 0; i < openShop->lineCount; ++i) {
        const int item = openShop->itemNumbers[i] - 1;
        lines[i] = ItemName(item, true);
        numbers[i] = priceNumbers[item];
    }
    RunMenuLoop(openShop->member, title, lines, numbers, openShop->lineCount, player, BuyLine);

    FREEZE_ENTITY_POSITION(ped, false);
    frozenPed = 0;
    DISABLE_ALL_CONTROL_ACTIONS(1);
}

void LetGoOfShopPed() {
    if (frozenPed != 0) {
        FREEZE_ENTITY_POSITION(frozenPed, false);
        frozenPed = 0;
    }
}
