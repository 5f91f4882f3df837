// Owns the two shop menus, 24/7 and Liquor Store: their titles and lines, and buying the
// highlighted item through PurchaseItem. The player's ped is frozen while a shop menu is open.
#include "larderwick.h"
#include "natives.h"

struct ShopMenu {
    TextId title;
    MenuMember member;
    ShopLines lines; // the items sold there, a line each
};

static constexpr ShopMenu ShopMenus[ShopKindCount] = {
    /* Shop247 */ {Text247Title, Store247MenuMember, LinesOfShop(Shop247)},
    /* ShopLiquor */ {TextLiquorStoreTitle, LiquorStoreMenuMember, LinesOfShop(ShopLiquor)},
};

static const ShopMenu* openShop = &ShopMenus[Shop247];
static int shopCharacter = NoCharacter; // who opened the menu, on whose counts it sells

static void BuyLine(int line) {
    const int itemNumber = openShop->lines.items[line] + 1; // as PurchaseItem takes it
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

void RunShopMenu(ShopKind kind) {
    const Ped ped = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    shopCharacter = PlayableCharacterOf(ped);
    FREEZE_ENTITY_POSITION(ped, true);
    frozenPed = ped;

    openShop = &ShopMenus[kind];
    // Kept, with their room, from one opening to the next.
    static std::string title;
    static std::string lines[ItemCount];
    static std::string numbers[ItemCount];
    title = Text(openShop->title);
    for (int i = 0; i < openShop->lines.count; ++i) {
        const int item = openShop->lines.items[i];
        lines[i] = ItemName(item, true);
        numbers[i] = priceNumbers[item];
    }
    RunMenuLoop(openShop->member, title, lines, numbers, openShop->lines.count, player, BuyLine);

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
