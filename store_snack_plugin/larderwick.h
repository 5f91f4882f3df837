// Larderwick's private header: every function and global shared between its files, grouped
// by the file that owns it.
#pragma once

#include <cstdint>
#include <string>

#include "characters.h"
#include "items.h" // the item table, ItemCount; the text ids (text_ids.h, owned by texts.cpp)
#include "native_table.h"
#include "screen.h"

// A count changed in two's complement: counts from a hand-edited file may sit at the edge of
// the integer range, where a plain sum would be undefined; this one wraps.
inline int AddWrapping(int count, int change) {
    return static_cast<int>(static_cast<unsigned>(count) + static_cast<unsigned>(change));
}

// main.cpp
void PluginMain();
extern int highlightedLine; // the open menu's highlighted line; 0 whenever no menu is open
extern bool padThisTick;    // the controller is read this tick (PadInUse at the tick's start)

// settings.cpp
extern int MenuButton;                              // virtual-key code of the menu key
extern int ScreenType;                              // menu layout: 2 narrow, anything else wide
extern int storedCounts[CharacterCount][ItemCount]; // what each character holds; saved
extern int activeCounts[ItemCount];                 // the character in control's counts
extern bool saveLatch;                              // set by a save until the chord is let go
extern char writePath[255];                         // .\Larderwick.ini, where a save goes first
void LoadSettings();
void SaveInventory();
void ReleaseSaveLatch();
bool WriteCounts(const char* path); // every count; true when every write went through
std::string CountsText();           // every count in one line of the log

// saving.cpp
extern std::string userFile;      // this game folder's per-user file; "" when there can be none
extern std::string userFileShown; // its name in the log; "" when the game folder is unknown
extern std::string userFolder;    // %LOCALAPPDATA%\Larderwick\; "" when there is none
void FindUserFile();              // at start-up, before the counts are read
extern bool autoSaveOn;           // [Options] AutoSave=1: counts saved after a change, no chord
extern bool autoSavePending;      // a purchase or consumption not saved yet
// Writes the counts to writePath, or to the per-user file when that cannot be written; tells
// the player when the game folder failed, and logs the save under the word `what`.
void SaveCounts(const char* what);
void NoteInventoryChange(); // a purchase or a consumption changed the counts
void AutoSaveIfDue();       // in a menu: saves a pending change a few seconds after the last
void AutoSaveOnMenuClose(); // a pending change is saved at the latest when its menu closes
void DrawSaveNotice();      // what became of the last save, for a few seconds

// stores.cpp
extern bool shopOffered247;    // the 24/7 prompt stands; E opens the 24/7 menu
extern bool shopOfferedLiquor; // the same for a Liquor Store
extern bool storeBlipsEnabled; // the player's choice: store blips shown
extern bool storeBlipsApplied; // the map matches storeBlipsEnabled
void UpdateStores();
void CreateStoreBlips();
void RemoveStoreBlips();
void StartStoreBlipChord(); // gives the chord's rest (blip_chord.h) the stores' blips

// menu_loop.cpp
// Draws a menu every frame and polls its keys until back, the menu key or death closes it;
// select calls selectLine with the highlighted line. Returns after the closing sound, with
// highlightedLine back at 0.
void RunMenuLoop(MenuMember member, const std::string& title, const std::string* lines,
                 const std::string* numbers, int lineCount, Player player,
                 void (*selectLine)(int line));

// shop_menu.cpp
void RunShopMenu(ShopKind kind);
void LetGoOfShopPed(); // a shop menu the last run of the script main was stopped in

// purchasing.cpp
extern int selectedItem;       // item number (item index + 1) the shop menu buys
extern bool purchaseSucceeded; // the last purchase went through
void PurchaseItem();
bool ItemAtCap(int itemNumber); // the count in activeCounts refuses any further purchase
int ItemPrice(int itemNumber);

// captions.cpp
extern std::string inventoryNumbers[ItemCount]; // each item's count: the inventory menu's numbers
extern std::string priceNumbers[ItemCount];     // "$" and each item's price: the shops' numbers
void RebuildCaptions();
const char* ItemName(int item, bool shop); // a line's name, in the language to show now
float NumberColumnRight();                 // the numbers' right edge, in canvas pixels at 16:9

// inventory_menu.cpp
void RunInventoryMenu();
void FinishConsumptionAfterRestart(); // one the last run of the script main was stopped in

// drunkenness.cpp
extern bool drunkFlag[CharacterCount]; // the character is drunk until the timer ends it
void ApplyDrunkEffects(Ped ped);       // the walk, the idle, the shake and the drunk state
void StartDrunkEffects(Ped ped, int character);
void ClearDrunkEffects(Ped ped);
void AdvanceIntoxicationTimer(Ped ped); // ends drunkenness two hours on, however the clock moved
void SoberUpOnDeath(Ped ped);

// asset_wait.cpp
enum AssetKind { AnimDictAsset, ModelAsset, ClipSetAsset };
struct AskedAsset {
    AssetKind kind;
    const char* name;      // the dictionary, model or clip set as named
    Hash model;            // a model's hash; 0 for the others
    std::uint32_t askedAt; // tick of the request: the 5000 ms of patience run from here
};
AskedAsset RequestAnimDict(const char* dictionary);
AskedAsset RequestModel(const char* model);
AskedAsset RequestClipSet(const char* clipSet);
bool AwaitAsset(const AskedAsset& asset); // true loaded; false 5000 ms after the request without it
void LoadAnimDict(const char* dictionary); // requests and waits: loaded, or 5000 ms without it

// character_upkeep.cpp
extern bool inventoryLoaded;    // activeCounts hold activeCharacter's counts
extern int activeCharacter;     // whose counts activeCounts hold; NoCharacter before any
extern int controlledCharacter; // the model test of the latest tick
void CharacterUpkeep();
// Right before a menu opens: a playable character in control whose counts are not the ones on
// show (a switch in this very frame) gets them loaded now, so the menu never offers, sells or
// takes from another character's counts.
void LoadControlledInventory();
