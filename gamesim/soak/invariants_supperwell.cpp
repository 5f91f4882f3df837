// The invariant checker's Supperwell: a charge is a meal ($5) at a restaurant or a night ($200)
// at a motel, paid by the character in control (for another model, the last character who was),
// on foot and not wanted, and brings what it is paid for: a meal full health at once (never
// less than the player had) and half an hour, a night ten hours, either of them past midnight
// the next day too, all within the fade that hides them. A mission or a cutscene keeps the
// clock, whenever it started: one started during the fade brings the price back instead.
// Supperwell decides from what its prompt step saw on its tick before (where the player stood,
// the wanted level, who was in control), so that is what a charge is held to.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "scenario/characters.h"
#include "game.h"
#include "soak/invariant_rules.h"
#include "soak/invariants.h"
#include "scenario/trigger_points.h"
#include "world.h"

using namespace invariant_rules;

namespace {

constexpr long long MealPrice = 5;
constexpr long long NightPrice = 200;
// The time passes when the screen is black: a fade of 2500 ms after the charge.
constexpr std::uint32_t FadeOutMs = 2500;
constexpr std::uint32_t FadeSlackMs = 250;
// A place counts as reached when its distance, cut down to whole metres, is below its reach.
constexpr float RestaurantReach = 2, FridgeReach = 1, MotelReach = 3;
// Rounding of the game's distances, given either way: never a reason to break an invariant.
constexpr float ReachSlack = 0.01f;

bool AnyWithin(const char* kind, float reach, float x, float y, float z) {
    for (int n = 1; n <= TriggerPointCount(kind); ++n) {
        const TriggerPoint point = TriggerPointOf(kind, n);
        const double dx = static_cast<double>(x) - point.x;
        const double dy = static_cast<double>(y) - point.y;
        const double dz = static_cast<double>(z) - point.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < reach) {
            return true;
        }
    }
    return false;
}

// The day after the clock's date (the game's month is zero-based). A day past its month's end,
// as a scenario may set it for a frame, is followed by the first of the next month too.
GameClock NextDay(const GameClock& clock) {
    using namespace std::chrono;
    const year_month month =
        year{clock.year} / std::chrono::month{static_cast<unsigned>(clock.month + 1)};
    const unsigned last = static_cast<unsigned>((month / std::chrono::last).day());
    GameClock next = clock;
    if (static_cast<unsigned>(clock.day) < last) {
        next.day = clock.day + 1;
        return next;
    }
    const year_month following = month + months{1};
    next.day = 1;
    next.month = static_cast<int>(static_cast<unsigned>(following.month())) - 1;
    next.year = static_cast<int>(following.year());
    return next;
}

// Two digits at least, as a clock shows them.
std::string ClockDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

void InvariantChecker::SupperwellCharged(const std::string& who, int character, long long price) {
    if (price != MealPrice && price != NightPrice) {
        Break(who + " fell by " + std::to_string(price) + ", which no meal or night costs");
        return;
    }
    ++tally_.served;
    const bool meal = price == MealPrice;
    const std::string paid = who + " paid for a " + (meal ? "meal" : "night");
    if (character != payer_) {
        Break(paid + " with " + Characters[payer_].title + " in control");
    } else if (wantedBefore_ != 0) {
        Break(paid + " at wanted level " + std::to_string(wantedBefore_));
    } else if (game_.world.player.inVehicle) {
        Break(paid + " from a vehicle");
    } else if (meal &&
               !AnyWithin("restaurant", RestaurantReach + ReachSlack, placeX_, placeY_, placeZ_)) {
        Break(paid + " with no restaurant within reach");
    } else if (!meal &&
               (!AnyWithin("motel", MotelReach + ReachSlack, placeX_, placeY_, placeZ_) ||
                AnyWithin("restaurant", RestaurantReach - ReachSlack, placeX_, placeY_, placeZ_) ||
                AnyWithin("fridge", FridgeReach - ReachSlack, placeX_, placeY_, placeZ_))) {
        Break(paid + " with no motel, or a restaurant or fridge nearer, within reach");
    } else if (servedPrice_ != 0) {
        Break(paid + " while the one before was still running");
    }
    servedPrice_ = price;
    servedPayer_ = character;
    servedTick_ = game_.Now();
    servedDateMoved_ = false;
    // Health at its maximum or above already has nothing to restore.
    servedHealth_ = game_.world.player.health >= game_.world.player.maxHealth;
}

// A price given back: that of the meal or night being served, to whoever paid it, with the
// screen black and a mission or a cutscene keeping the clock. Anything else is cash rising.
bool InvariantChecker::SupperwellGaveBack(int character, long long amount) {
    if (servedPrice_ == 0 || amount != servedPrice_ || character != servedPayer_ ||
        game_.world.fade != Fade::Out || MissionKeepingClock().empty()) {
        return false;
    }
    ++tally_.givenBack;
    servedPrice_ = 0;
    return true;
}

// What keeps the game's clock from a plug-in ("" when nothing does).
std::string InvariantChecker::MissionKeepingClock() const {
    const GameStates& states = game_.world.states;
    return states.mission ? "a mission running" : states.cutscene ? "a cutscene playing" : "";
}

void InvariantChecker::SupperwellCall(const NativeCall& call) {
    const PlayerState& player = game_.world.player;
    const GameClock& clock = game_.world.clock;
    if (call.hash == Hash_GET_PLAYER_WANTED_LEVEL) {
        PromptStepSaw();
    } else if (call.hash == Hash_SET_ENTITY_HEALTH) {
        if (servedPrice_ == 0) {
            CheckNotBusy("food was taken from the fridge", true, false);
        }
        // The fridge restores health for nothing; a meal with its charge; a night never.
        if (servedPrice_ == NightPrice) {
            Break("Supperwell set the health during a night");
        } else if (call.Int(1) < player.health) {
            Break("Supperwell lowered the health from " + std::to_string(player.health) + " to " +
                  std::to_string(call.Int(1)));
        } else if (call.Int(0) != player.ped || call.Int(1) != player.maxHealth) {
            Break("Supperwell set the health of ped " + std::to_string(call.Int(0)) + " to " +
                  std::to_string(call.Int(1)) + ", not the player's full " +
                  std::to_string(player.maxHealth));
        }
        servedHealth_ = servedPrice_ == MealPrice;
    } else if (call.hash == Hash_SET_CLOCK_DATE) {
        const GameClock next = NextDay(clock);
        const std::string mission = MissionKeepingClock();
        if (!mission.empty()) {
            Break("Supperwell moved the date with " + mission);
        } else if (!ServedPastMidnight(clock)) {
            Break("Supperwell moved the date with no meal or night past midnight paid for");
        } else if (call.Int(0) != next.day || call.Int(1) != next.month ||
                   call.Int(2) != next.year) {
            Break(std::string(servedPrice_ == MealPrice ? "a meal" : "a night") +
                  " moved the date to day " + std::to_string(call.Int(0)) + " of month " +
                  std::to_string(call.Int(1)) + ", the next day is " + std::to_string(next.day) +
                  " of month " + std::to_string(next.month));
        }
        servedDateMoved_ = true;
    } else if (call.hash == Hash_SET_CLOCK_TIME) {
        int hour = clock.hour, minute = clock.minute;
        if (servedPrice_ == MealPrice) {
            minute += 30;
            hour += minute / 60;
            minute %= 60;
            hour %= 24;
        } else {
            hour = (hour + 10) % 24;
        }
        const std::string wanted = ClockDigits(hour) + ":" + ClockDigits(minute);
        const std::string set = ClockDigits(call.Int(0)) + ":" + ClockDigits(call.Int(1));
        const std::string mission = MissionKeepingClock();
        if (!mission.empty()) {
            Break("Supperwell set the clock to " + set + " with " + mission);
        } else if (servedPrice_ == 0) {
            Break("Supperwell set the clock to " + set + " with nothing paid for");
        } else if (game_.world.fade != Fade::Out) {
            Break("Supperwell set the clock with the screen not black");
        } else if (set != wanted || call.Int(2) != 0) {
            Break(std::string(servedPrice_ == MealPrice ? "a meal" : "a night") + " at " +
                  ClockDigits(clock.hour) + ":" + ClockDigits(clock.minute) + " set the clock to " +
                  set + ", not " + wanted);
        } else if (servedPrice_ == MealPrice && !servedHealth_) {
            Break("a meal was paid for and brought no health");
        } else if (ServedPastMidnight(clock) && !servedDateMoved_) {
            Break(std::string(servedPrice_ == MealPrice ? "a meal" : "a night") +
                  " past midnight left the date as it was");
        }
        servedPrice_ = 0;
    }
}

// Whether what is being served takes the clock past midnight, so the date must move on: half an
// hour for a meal, ten for a night.
bool InvariantChecker::ServedPastMidnight(const GameClock& clock) const {
    const int minutes = servedPrice_ == MealPrice ? 30 : servedPrice_ == NightPrice ? 600 : 0;
    return minutes != 0 && clock.hour * 60 + clock.minute + minutes >= 24 * 60;
}

// What was paid for comes while the screen is black.
void InvariantChecker::CheckServed() {
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    if (servedPrice_ != 0 && now - servedTick_ > FadeOutMs + FadeSlackMs) {
        Break(std::string(servedPrice_ == MealPrice ? "a meal" : "a night") + " paid " +
              std::to_string(now - servedTick_) + " ms ago has not passed its time");
    }
}

// Supperwell's prompt step, the one place that reads the wanted level, notes where the player
// stands, the wanted level and (when the model is one of the three) whose cash pays; the next
// tick acts on what it noted. A character in control only while Supperwell waited (a meal, a
// night, a fridge's rest) is never noted, so another model then still charges the one before.
void InvariantChecker::PromptStepSaw() {
    const PlayerState& player = game_.world.player;
    const int character = CharacterOfModel(player.model);
    if (character >= 0) {
        payer_ = character;
    }
    wantedBefore_ = player.wanted;
    placeX_ = player.x;
    placeY_ = player.y;
    placeZ_ = player.z;
}
