// Owns buying (the prices and caps are the item table's): selectedItem and purchaseSucceeded. A
// purchase reads the buyer's cash statistic afresh, adds the units to activeCounts and the buyer's
// storedCounts and writes the cash back less the price. Only the character whose counts are on show
// buys.
#include "cash_stat.h"
#include "larderwick.h"
#include "natives.h"

int selectedItem = 0;
bool purchaseSucceeded = false;

static bool IsItemNumber(int itemNumber) {
    return itemNumber >= 1 && itemNumber <= ItemCount;
}

bool ItemAtCap(int itemNumber) {
    const int item = itemNumber - 1;
    return activeCounts[item] >= ItemTable[item].capCount;
}

int ItemPrice(int itemNumber) {
    return ItemTable[itemNumber - 1].price;
}

void PurchaseItem() {
    const Ped ped = PLAYER_PED_ID();
    const int character = PlayableCharacterOf(ped);
    // Nobody's cash applies to a ped that is none of the three characters, and a character
    // switched to with the menu open is not the one whose counts the caps are tested on: refuse,
    // and leave every count and cash statistic alone. An item number outside the table buys
    // nothing either.
    if (character == NoCharacter || character != activeCharacter || !IsItemNumber(selectedItem)) {
        purchaseSucceeded = false;
        return;
    }
    const int cash = ReadCashStat(character);
    const int item = selectedItem - 1;
    const Item& row = ItemTable[item];
    if (cash < row.price || ItemAtCap(selectedItem)) {
        purchaseSucceeded = false;
        return;
    }
    activeCounts[item] += row.units;
    purchaseSucceeded = true;
    storedCounts[character][item] = AddWrapping(storedCounts[character][item], row.units);
    NoteInventoryChange();
    WriteCashStat(character, ReadCashStat(character) - row.price);
}
