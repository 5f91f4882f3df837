// Larderwick's script main: start-up once, then one pass of the per-tick steps per game frame.
// Menus opened here run their own loops and return when they close; while one is open no other
// step runs.
#include "host.h"
#include "keys.h"
#include "larderwick.h"
#include "log.h"
#include "screen.h"

int highlightedLine = 0;

void PluginMain() {
    StartLog("Larderwick");
    LoadSettings();
    highlightedLine = 0;
    scriptWait(10);
    CreateStoreBlips();

    while (true) {
        UpdateStores();
        RebuildCaptions();
        DrawStatusLine();
        DrawSaveNotice();
        if (KeyJustReleased(MenuButton)) {
            PlayNavSound();
            LoadControlledInventory();
            RunInventoryMenu();
        }
        // E is asked only while a shop is offered, so a release elsewhere is left to expire.
        if (shopOffered247 && KeyJustReleased(VkE)) {
            PlayNavSound();
            LoadControlledInventory();
            RunShopMenu(Shop247);
        }
        if (shopOfferedLiquor && KeyJustReleased(VkE)) {
            PlayNavSound();
            LoadControlledInventory();
            RunShopMenu(ShopLiquor);
        }
        CharacterUpkeep();
        scriptWait(0);
    }
}
