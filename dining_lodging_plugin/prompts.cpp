// PromptStep: measures the player's distance to every place, notes the wanted level and the
// character in control, and sets and draws the prompt of the place the player stands at.
// Owns placeDistance, wantedLevel and activeCharacter, which ActionStep reads a tick later.
#include "cash_stat.h"
#include "characters.h"
#include "key_settings.h"
#include "natives.h"
#include "screen.h"
#include "supperwell.h"

// Farther than any place in the world; also where distances start, before anything is measured.
constexpr int OutOfReach = 1000000;

int placeDistance[PlaceCount];
int wantedLevel = 0;
int activeCharacter = 0;
// The least of placeDistance per kind of place: a place of that kind is within a range exactly
// when this is. Asked six times a tick, so it is worked out once, as the distances are measured.
static int nearestOfKind[PlaceKindCount];

void ForgetPlaceDistances() {
    for (int& distance : placeDistance) {
        distance = OutOfReach;
    }
    for (int& distance : nearestOfKind) {
        distance = OutOfReach;
    }
}

bool AnyPlaceWithin(PlaceKind kind, int range) {
    return nearestOfKind[kind] < range;
}

static int WholeMetres(float distance) {
    // Truncated toward zero; clamped so a far-off position cannot overflow the conversion.
    if (!(distance < static_cast<float>(OutOfReach))) {
        return OutOfReach;
    }
    return static_cast<int>(distance);
}

static void MeasurePlaceDistances(Ped ped) {
    const Vector3 position = GET_ENTITY_COORDS(ped, true);
    for (int& distance : nearestOfKind) {
        distance = OutOfReach;
    }
    for (int i = 0; i < PlaceCount; ++i) {
        const Place& place = PlaceTable[i];
        const int distance = WholeMetres(GET_DISTANCE_BETWEEN_COORDS(
            position.x, position.y, position.z, place.x, place.y, place.z, true));
        placeDistance[i] = distance;
        int& nearest = nearestOfKind[place.kind];
        nearest = distance < nearest ? distance : nearest;
    }
}

// Another model (an animal, say) leaves the last playable character in charge of the cash.
static void NoteActiveCharacter(Ped ped) {
    const int character = PlayableCharacterOf(ped);
    if (character != NoCharacter) {
        activeCharacter = character;
    }
}

static void ShowPrompt(const char* text) {
    SetKeyPrompt(text); // "Press E" names the key the player set
    DrawPrompt();
}

// The three texts of a place that sells something: police, enough cash, too little cash.
struct SalePrompts {
    PlaceKind kind;
    int range;
    int price;
    const char* police;
    const char* offer;
    const char* tooPoor;
};

static const SalePrompts MealPrompts = {
    .kind = Restaurant,
    .range = RestaurantRange,
    .price = MealPrice,
    .police = "You need to lose the police before we can serve you.",
    .offer = "Press E to eat.",
    .tooPoor = "Not enough money for food.",
};
static const SalePrompts NightPrompts = {
    .kind = Motel,
    .range = MotelPromptRange,
    .price = MotelPrice,
    .police = "You need to lose the police before you can stay in the motel.",
    .offer = "Press E to stay in the motel.",
    .tooPoor = "You don't have enough money to stay in the motel.",
};

// In a vehicle no text is set, but one already on screen stays there.
static void PromptSale(const SalePrompts& sale, Ped ped, int cash) {
    if (IS_PED_IN_ANY_VEHICLE(ped, false) || !AnyPlaceWithin(sale.kind, sale.range)) {
        return;
    }
    if (wantedLevel != 0) {
        ShowPrompt(sale.police);
    } else if (cash >= sale.price) {
        ShowPrompt(sale.offer);
    } else {
        ShowPrompt(sale.tooPoor);
    }
}

void PromptStep() {
    const Ped ped = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    MeasurePlaceDistances(ped);
    wantedLevel = GET_PLAYER_WANTED_LEVEL(player);
    NoteActiveCharacter(ped);
    const int cash = ReadCashStat(activeCharacter);

    PromptSale(MealPrompts, ped, cash);
    if (!IS_PED_IN_ANY_VEHICLE(ped, false) && AnyPlaceWithin(HomeFridge, FridgeRange)) {
        ShowPrompt("Press E to eat food from the fridge."); // free, police or not
    }
    PromptSale(NightPrompts, ped, cash);
    DrawPrompt();
}
