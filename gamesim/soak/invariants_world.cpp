// The invariant checker's look at the world after a frame: props only in the hand while an item
// is consumed, all of a plug-in's blips or none, nobody left frozen, both plug-ins running.
#include <climits>

#include "game.h"
#include "soak/invariant_rules.h"
#include "soak/invariants.h"
#include "world.h"

using namespace invariant_rules;

void InvariantChecker::CheckProps(bool snacksOpen) {
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    const std::uint32_t sinceSelect = everSelected_ ? now - lastSelectTick_ : UINT32_MAX;
    const std::uint32_t sinceProp = now - lastPropTick_;
    const bool overdue =
        sinceProp > 2 * HoldPassMs + PassSlackMs && sinceSelect > 3 * HoldPassMs + PassSlackMs;
    for (const PropState& prop : game_.world.props) {
        if (prop.plugin != larderwick_) {
            continue;
        }
        if (snacksOpen) {
            Break("a " + prop.model + " is left in the hand with the inventory menu open");
        } else if (overdue) {
            Break("a " + prop.model + " is left in the hand " + std::to_string(sinceProp) +
                  " ms after it was made, with select let go");
        }
        return;
    }
}

void InvariantChecker::CheckBlips() {
    int counts[2] = {0, 0};
    for (const BlipState& blip : game_.world.blips) {
        if (blip.plugin >= 0 && blip.plugin == larderwick_) {
            ++counts[0];
        } else if (blip.plugin >= 0 && blip.plugin == supperwell_) {
            ++counts[1];
        }
    }
    if (counts[0] != 0 && counts[0] != LarderwickBlips) {
        Break(std::string("Larderwick has ") + std::to_string(counts[0]) + " blips on the map");
    }
    if (counts[1] != 0 && counts[1] != SupperwellBlips) {
        Break(std::string("Supperwell has ") + std::to_string(counts[1]) + " blips on the map");
    }
}

void InvariantChecker::CheckFrozen(bool shopOpen) {
    // Supperwell holds the player only while the screen fades out for a meal or a night, or,
    // when the game's own scripts faded the screen back first, until it has waited that out.
    if (!game_.world.player.frozen) {
        heldThroughGameFade_ = false;
    }
    if (game_.world.player.frozen && !shopOpen && game_.world.fade == Fade::In &&
        !heldThroughGameFade_) {
        Break("the player is left frozen with no menu, meal or night running");
    }
}

void InvariantChecker::CheckRunning() {
    const std::uint32_t now = game_.TickOfFrame(game_.Frame() - 1);
    const std::uint32_t frameMs = static_cast<std::uint32_t>(1000 / game_.Fps() + 1);
    const int plugins[2] = {larderwick_, supperwell_};
    const char* const names[2] = {"Larderwick", "Supperwell"};
    for (int i = 0; i < 2; ++i) {
        // A plug-in the host unloaded has no script to run.
        const bool registered =
            plugins[i] >= 0 && game_.Plugins()[static_cast<std::size_t>(plugins[i])]->Registered();
        if (registered && now - lastCallTick_[i] > LongestWaitMs[i] + 2 * frameMs) {
            Break(std::string(names[i]) + " has not run for " +
                  std::to_string(now - lastCallTick_[i]) + " ms");
        }
    }
}
