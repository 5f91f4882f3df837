// The invariant checker's drunkenness: it starts only from a beer (or is put back on a character
// still drunk), and ends once the game clock has moved on two hours since it began, counted
// forward however the clock moved (a night, a clock set back an hour: 23), or at a death, never
// otherwise; the drunk effects are on the player only while the character in control is drunk.
// The three characters share one count, so two drunk at different times sober up together; the
// hours are counted between the clock reads Larderwick makes while someone is drunk.
#include "scenario/characters.h"
#include "game.h"
#include "soak/invariant_rules.h"
#include "soak/invariants.h"
#include "world.h"

using namespace invariant_rules;

namespace {

// Drunkenness ends once the clock has moved on this many hours.
constexpr int HoursToSober = 2;

} // namespace

void InvariantChecker::LarderwickDrunkCall(const NativeCall& call) {
    const PlayerState& player = game_.world.player;
    const bool anyoneDrunk = drunk_[0] || drunk_[1] || drunk_[2];
    if (call.hash == Hash__0x6094AD011A2EA87D) {
        // The first call of every tick's upkeep: while someone is drunk, the tick before read
        // the clock for the timer, or drunkenness was dropped without a word.
        if (timerOwed_) {
            Break(std::string(Characters[drunk_[0]   ? 0
                                         : drunk_[1] ? 1
                                                     : 2]
                                  .title) +
                  " is drunk and Larderwick's timer stopped reading the clock");
        }
        timerOwed_ = anyoneDrunk;
        return;
    }
    if (call.hash == Hash_GET_CLOCK_HOURS) {
        timerOwed_ = false;
        if (!anyoneDrunk) {
            Break("Larderwick's drunk timer runs with nobody drunk");
            return;
        }
        const int hour = game_.world.clock.hour;
        if (!hourCaptured_) {
            lastHour_ = hour;
            hourCaptured_ = true;
        }
        hoursPassed_ += ((hour - lastHour_) % 24 + 24) % 24;
        lastHour_ = hour;
        if (hoursPassed_ >= HoursToSober) {
            hourCaptured_ = false;
            hoursPassed_ = 0;
            drunk_[0] = drunk_[1] = drunk_[2] = false;
            wornOffTick_ = game_.Now();
            ++tally_.wearOffs;
        }
        return;
    }
    if (call.hash != Hash__SET_PED_IS_DRUNK) {
        return;
    }
    if (call.Bool(1) && effectOwed_ == Effect::Drunk && call.Int(0) == effectPed_) {
        effectOwed_ = Effect::None; // the beer's
        return;
    }
    if (!call.Bool(1) && player.dead) {
        // A death sobers everyone, also when the ped it names was switched away from while
        // Larderwick waited (a save's pause, loading a drunk character); a later beer counts
        // its hours afresh.
        drunk_[0] = drunk_[1] = drunk_[2] = false;
        hourCaptured_ = false;
        hoursPassed_ = 0;
        return;
    }
    if (call.Int(0) != player.ped) {
        return; // a ped nobody plays any more
    }
    const int character = CharacterOfModel(player.model);
    const std::string who = character < 0 ? player.model : Characters[character].title;
    if (call.Bool(1)) {
        if (character < 0 || !drunk_[character]) {
            Break("the drunk effects were put on " + who + ", who drank no beer");
        }
    } else if (wornOffTick_ != game_.Now()) {
        Break("drunkenness ended for " + who + " with the clock " + std::to_string(hoursPassed_) +
              " hour(s) on, not " + std::to_string(HoursToSober) + ", and no death");
    }
}

void InvariantChecker::CheckDrunkEffects() {
    const PlayerState& player = game_.world.player;
    const int character = CharacterOfModel(player.model);
    if (player.drunk && (character < 0 || !drunk_[character])) {
        Break(std::string("the player walks drunk as ") +
              (character < 0 ? player.model : Characters[character].title) + ", who is not drunk");
    }
}
