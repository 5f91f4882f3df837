// ActionStep: what the E key does at the place the player stands at on foot: a meal or a motel
// night, paid and passed behind a fade with the player held still, out of control and unharmed,
// or a free snack from the fridge; nothing while the game or the ped is busy, the player is dead
// or arrested or a chord's modifier is held, and no meal or night during a mission (one that
// starts during the fade gets the price back instead of the time). Owns promptVisible and the
// latch that makes one press serve once; writes the cash and the player's health, and through
// time_passing.cpp the clock and date.
#include "blip_chord.h"
#include "cash_stat.h"
#include "characters.h"
#include "game_busy.h"
#include "host.h"
#include "key_names.h"
#include "key_settings.h"
#include "keys.h"
#include "log.h"
#include "natives.h"
#include "pad.h"
#include "screen.h"
#include "supperwell.h"

bool promptVisible = false;
// E (or the context control) has served something and has not been seen up since: one press
// serves once, however long it is held.
static bool interactLatched = false;

constexpr int FadeMs = 2500;
constexpr int CoolDownMs = 5000;

// Up to the ped's maximum, never down to it: a trainer may have set the maximum below the
// health the player has, even below the line under which the game counts the player dead.
static void RestoreHealth(Ped ped) {
    const int most = GET_ENTITY_MAX_HEALTH(ped);
    if (GET_ENTITY_HEALTH(ped) < most) {
        SET_ENTITY_HEALTH(ped, most, 0, 0u); // no instigator, no weapon
    }
}

// The price is taken from the cash as it is now, not as it was when the prompt was shown:
// the other plug-in may have spent some of it in between. Returns the cash before.
static int Debit(int price) {
    const int cash = ReadCashStat(activeCharacter);
    WriteCashStat(activeCharacter, cash - price);
    return cash;
}

// From the charge to the fade back in the player is held still, has no control and takes no
// damage. A death or an arrest meanwhile gives control and damage back at once (the game takes
// the player over then); otherwise they come back with the fade in.
static bool playerHeld = false;

static void HoldPlayer(Player player) {
    SET_PLAYER_CONTROL(player, false, 0);
    SET_PLAYER_INVINCIBLE(player, true);
    playerHeld = true;
}

static void GiveControlBack(Player player) {
    SET_PLAYER_INVINCIBLE(player, false);
    SET_PLAYER_CONTROL(player, true, 0);
    playerHeld = false;
}

static void LetPlayerGo(Ped ped, Player player) {
    FREEZE_ENTITY_POSITION(ped, false);
    if (playerHeld) {
        GiveControlBack(player);
    }
}

static void LetGoOnDeathOrArrest(Player player) {
    if (playerHeld && (IS_PLAYER_DEAD(player) || IS_PLAYER_BEING_ARRESTED(player, false))) {
        GiveControlBack(player);
    }
}

// Waits for the screen to be black, at most a little longer than the fade itself takes. False
// when it never went black: the game faded it back (a death, say), and no time passes.
constexpr int FadeSlackMs = 1000;

static bool AwaitFadedOut(Player player) {
    const std::uint32_t start = static_cast<std::uint32_t>(GetTickCount());
    while (!IS_SCREEN_FADED_OUT()) {
        if (static_cast<std::uint32_t>(GetTickCount()) - start > FadeMs + FadeSlackMs) {
            return false;
        }
        scriptWait(0);
        BlipChordFrame();
        LetGoOnDeathOrArrest(player);
    }
    return true;
}

// The time paid for and not yet passed, its price and who paid it: set with the charge, the
// time cleared once the screen was black.
static void (*timeToPass)() = nullptr;
static int pricePaid = 0;
static int paidBy = 0;

// The game keeps the clock of a mission or a cutscene that started during the fade: no time
// passes, and the price goes back to whoever paid it.
static bool MissionStarted(const char** what) {
    *what = OnMission() ? "a mission" : IS_CUTSCENE_PLAYING() ? "a cutscene" : nullptr;
    return *what != nullptr;
}

static void GiveMoneyBack(const char* what) {
    WriteCashStat(paidBy, ReadCashStat(paidBy) + pricePaid);
    LogLine(std::string(what) + " started during the fade: no time passed, $" +
            std::to_string(pricePaid) + " given back to " + CharacterName(paidBy));
}

// From the charge on: once the screen is black the time passes (or the price comes back), then
// the player is let go and the screen comes back.
static void FinishPaidAction(Ped ped, Player player) {
    const char* mission = nullptr;
    if (AwaitFadedOut(player) && timeToPass != nullptr) {
        if (MissionStarted(&mission)) {
            GiveMoneyBack(mission);
        } else {
            timeToPass();
        }
    }
    timeToPass = nullptr;
    LetPlayerGo(ped, player);
    DO_SCREEN_FADE_IN(FadeMs);
    WaitWatchingBlipChord(FadeMs);
}

// The host restarts a script (as when the game loads a session) by dropping it wherever it
// waits and running its main again, globals as they were. A meal or a night cut short there is
// finished: what was paid for passes, and the player held by the fade is let go.
void FinishPaidActionAfterRestart() {
    if (!playerHeld && timeToPass == nullptr) {
        return;
    }
    LogLine("the last run stopped during a fade: finishing it");
    FinishPaidAction(PLAYER_PED_ID(), PLAYER_ID());
}

// A meal or a night: the player is held and the prompt hidden, the price taken, the screen goes
// black and only then the time passes; the player is let go, the screen comes back and the step
// rests before anything can be bought again.
static void RunPaidAction(Ped ped, int price, bool restoresHealth, void (*passTime)()) {
    const Player player = PLAYER_ID();
    FREEZE_ENTITY_POSITION(ped, true);
    promptVisible = false;
    const int cash = Debit(price);
    pricePaid = price;
    paidBy = activeCharacter;
    LogLine(std::string(restoresHealth ? "a meal" : "a night") + " for $" + std::to_string(price) +
            ", paid by " + CharacterName(activeCharacter) + " with $" + std::to_string(cash));
    HoldPlayer(player);
    if (restoresHealth) {
        RestoreHealth(ped);
    }
    timeToPass = passTime;
    DO_SCREEN_FADE_OUT(FadeMs);
    FinishPaidAction(ped, player);
    WaitWatchingBlipChord(CoolDownMs);
}

// Refusals (short of cash, wanted by the police) do nothing here; the prompt says why.
static void OfferPaidAction(Ped ped, bool ePressed, int price, bool restoresHealth,
                            void (*passTime)()) {
    promptVisible = true;
    const int cash = ReadCashStat(activeCharacter);
    if (ePressed && cash >= price && wantedLevel == 0) {
        interactLatched = true;
        RunPaidAction(ped, price, restoresHealth, passTime);
    }
}

static void EatFromFridge(Ped ped) {
    promptVisible = false;
    LogLine("food from a fridge, free");
    RestoreHealth(ped);
    WaitWatchingBlipChord(CoolDownMs);
}

// Near a place: whether it turns the player away now. A refusal shows no prompt. The game busy,
// or the player dead or arrested, refuses everything; the ped busy refuses eating and the time
// passing; a mission refuses a meal and a night, not the fridge.
static bool Refused(Ped ped, bool passesTime) {
    const Player player = PLAYER_ID();
    return GameBusy(player) || PlayerTakenOver(player) || PedBusy(ped) ||
           (passesTime && OnMission());
}

// E with a chord's modifier held is the other plug-in's save or the blips, never a purchase. A
// modifier that is the interact key itself modifies nothing.
static bool ChordModifierDown() {
    for (const int modifier : {keyBindings.saveModifier, keyBindings.blipsModifier}) {
        if (modifier != KeyOff && modifier != keyBindings.interact && AsyncKeyDown(modifier)) {
            return true;
        }
    }
    return false;
}

void ActionStep() {
    // E is asked every tick, wherever the player is: a press left unasked (the horn in a car,
    // a key pressed far from any place) would otherwise still count on arriving at a place.
    // The context control held counts as E held.
    const bool eDown = AsyncKeyDown(keyBindings.interact) ||
                       (padThisTick && PadPressed(PlayerControlGroup, ControlContext));
    if (!eDown) {
        interactLatched = false;
    } else if (!interactLatched && ChordModifierDown()) {
        interactLatched = true; // used up: the modifier let go first leaves E buying nothing
    }
    const bool ePressed = eDown && !interactLatched;
    const Ped ped = PLAYER_PED_ID();
    if (IS_PED_IN_ANY_VEHICLE(ped, false)) {
        return; // whatever is on screen stays as it is
    }

    const bool atRestaurant = AnyPlaceWithin(Restaurant, RestaurantRange);
    const bool atFridge = !atRestaurant && AnyPlaceWithin(HomeFridge, FridgeRange);
    const bool atMotel = !atRestaurant && !atFridge && AnyPlaceWithin(Motel, MotelActionRange);
    if ((atRestaurant || atFridge || atMotel) && Refused(ped, !atFridge)) {
        promptVisible = false;
        // E pressed now is used up, also when it is still held once the game is free again.
        interactLatched = interactLatched || eDown;
    } else if (atRestaurant) {
        OfferPaidAction(ped, ePressed, MealPrice, true, PassMealTime);
    } else if (atFridge) {
        promptVisible = true;
        if (ePressed) {
            interactLatched = true;
            EatFromFridge(ped);
        }
    } else if (atMotel) {
        OfferPaidAction(ped, ePressed, MotelPrice, false, PassNight);
    } else {
        promptVisible = false;
        SetStatusLine("");
    }
}
