// Larderwick's script main: start-up once, then one pass of the per-tick steps per game frame.
// Menus opened here run their own loops and return when they close; while one is open no other
// step runs.
#include "blip_chord.h"
#include "entry.h"
#include "game_busy.h"
#include "host.h"
#include "key_settings.h"
#include "keys.h"
#include "larderwick.h"
#include "log.h"
#include "menu_buttons.h"
#include "natives.h"
#include "pad.h"
#include "screen.h"

int highlightedLine = 0;
bool padThisTick = false;

// A key release or the context control, whichever comes first; the same frame's other one is
// not asked, so a press on both counts once.
static bool ShopAsked() {
    return KeyJustReleased(keyBindings.interact) ||
           (padThisTick && PadJustPressed(PlayerControlGroup, ControlContext));
}

// The host runs the script main again when it restarts scripts (as when the game loads a
// session). The settings and counts of the first run are kept, since counts bought and not yet
// saved are newer than the file; what that run left in the game is undone: a ped a shop menu
// held still, an item being eaten (its prop goes, its effect comes), the buttons movie, and the
// blips, made again from the player's choice.
static void UndoLastRun() {
    LetGoOfShopPed();
    FinishConsumptionAfterRestart();
    ReleaseMenuButtons();
    RequestMenuButtons();
    RemakeBlipsAfterRestart(storeBlipsEnabled, &storeBlipsApplied, RemoveStoreBlips,
                            CreateStoreBlips);
    StartStoreBlipChord();
    shopOffered247 = false;
    shopOfferedLiquor = false;
    highlightedLine = 0;
}

void PluginMain() {
    if (ScriptMainStartedBefore()) {
        LogLine("script started again by the host");
        UndoLastRun();
    } else {
        StartLog("Larderwick");
        LoadSettings();
        RequestMenuButtons();
        highlightedLine = 0;
        scriptWait(10);
        CreateStoreBlips();
        StartStoreBlipChord();
    }

    while (true) {
        UpdateStores();
        RebuildCaptions();
        DrawStatusLine();
        DrawSaveNotice();
        padThisTick = PadInUse();
        // The press is used up either way: one made while the game is busy, the player dead or
        // arrested, or the ped off its feet never opens the menu.
        if ((KeyJustReleased(MenuButton) ||
             (padThisTick && PadComboJustPressed(padBindings.inventory))) &&
            !GameBusy(PLAYER_ID()) && !PlayerTakenOver(PLAYER_ID()) &&
            !PedOffItsFeet(PLAYER_PED_ID())) {
            PlayNavSound();
            LoadControlledInventory();
            RunInventoryMenu();
        }
        // E is asked only while a shop is offered, so a release elsewhere is left to expire.
        if (shopOffered247 && ShopAsked()) {
            PlayNavSound();
            LoadControlledInventory();
            RunShopMenu(Shop247);
        }
        if (shopOfferedLiquor && ShopAsked()) {
            PlayNavSound();
            LoadControlledInventory();
            RunShopMenu(ShopLiquor);
        }
        CharacterUpkeep();
        scriptWait(0);
    }
}
