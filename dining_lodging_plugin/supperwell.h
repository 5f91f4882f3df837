// Supperwell's private header: every function, constant and global shared between its files,
// grouped by the file that owns it. Only main.cpp calls ActionStep and PromptStep; both read the
// surroundings that PromptStep has measured, and neither calls the other.
#pragma once

#include "natives.h" // Ped, Player
#include "places.h"

// places.h: PlaceTable, PlaceCount, BlipPlaceCount, HasBlip

// main.cpp
void PluginMain();

extern bool padThisTick; // the controller is read this tick (PadInUse at the tick's start)

// texts.cpp
enum TextId {
    TextMealPolice,
    TextMealOffer, // "{key}" stands for the interact key
    TextMealTooPoor,
    TextNightPolice,
    TextNightOffer,
    TextNightTooPoor,
    TextFridgeOffer,
    TextCount
};
const char* Text(TextId id);                 // in the language to show now
const char* TextIn(int language, TextId id); // a table entry as written, null when left out

// surroundings.cpp
// A place counts as near when its distance, truncated to whole metres, is below its range.
constexpr int RestaurantRange = 2;
constexpr int FridgeRange = 1;
constexpr int MotelPromptRange = 2;
constexpr int MotelActionRange = 3; // a night can be bought a little beyond the prompt's reach

extern int placeDistance[PlaceCount]; // whole metres to each trigger, as of the last PromptStep
extern int wantedLevel;
extern int activeCharacter; // 0 Michael, 1 Franklin, 2 Trevor: whose cash is used
// The least of placeDistance per kind of place: a place of that kind is within a range exactly
// when this is. Asked six times a tick, so it is worked out once, as the distances are measured,
// and asked inline.
extern int nearestOfKind[PlaceKindCount];
void ForgetPlaceDistances(); // start-up: no place is reached until the first PromptStep
void MeasureSurroundings(Ped ped, Player player);
inline bool AnyPlaceWithin(PlaceKind kind, int range) {
    return nearestOfKind[kind] < range;
}

// prompts.cpp
constexpr int MealPrice = 5;
constexpr int MotelPrice = 200;
void PromptStep();

// time_passing.cpp: the clock (and past midnight the date) moved on by what was paid for.
void PassMealTime(); // half an hour
void PassNight();    // ten hours

// actions.cpp
extern bool promptVisible;
void ActionStep();
void FinishPaidActionAfterRestart(); // a fade the last run of the script main was stopped in
