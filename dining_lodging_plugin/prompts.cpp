// PromptStep: has the player's surroundings measured, then sets and draws the prompt of the place
// the player stands at. The one guarded way Supperwell draws the StatusLine: only while
// ActionStep holds promptVisible raised.
#include "cash_stat.h"
#include "key_settings.h"
#include "natives.h"
#include "screen.h"
#include "supperwell.h"

// The StatusLine, but only while promptVisible is raised.
static void DrawPrompt() {
    if (promptVisible) {
        DrawStatusLine();
    }
}

static void ShowPrompt(TextId text) {
    SetKeyPrompt(Text(text), padThisTick); // "{key}" names the key the player set
    DrawPrompt();
}

// The three texts of a place that sells something: police, enough cash, too little cash.
struct SalePrompts {
    PlaceKind kind;
    int range;
    int price;
    TextId police;
    TextId offer;
    TextId tooPoor;
};

static const SalePrompts MealPrompts = {
    .kind = Restaurant,
    .range = RestaurantRange,
    .price = MealPrice,
    .police = TextMealPolice,
    .offer = TextMealOffer,
    .tooPoor = TextMealTooPoor,
};
static const SalePrompts NightPrompts = {
    .kind = Motel,
    .range = MotelPromptRange,
    .price = MotelPrice,
    .police = TextNightPolice,
    .offer = TextNightOffer,
    .tooPoor = TextNightTooPoor,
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
    MeasureSurroundings(ped, player);
    const int cash = ReadCashStat(activeCharacter);

    PromptSale(MealPrompts, ped, cash);
    if (!IS_PED_IN_ANY_VEHICLE(ped, false) && AnyPlaceWithin(HomeFridge, FridgeRange)) {
        ShowPrompt(TextFridgeOffer); // free, police or not
    }
    PromptSale(NightPrompts, ped, cash);
    DrawPrompt();
}
