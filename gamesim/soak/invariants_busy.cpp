// The invariant checker's view of what the game is busy with: nothing is bought, served or
// eaten while the game is busy (the pause menu, a cutscene, a switch, the phone, the control off,
// a loading screen, the screen not faded in) or the player is dead or being arrested; nothing eaten
// and no time skipped while the ped is busy; no meal or night during a mission; and a meal's or a
// night's clock set only while the screen is black.
#include "game.h"
#include "soak/invariants.h"
#include "world.h"

// Whatever the ped does stops eating and time skips, but for standing with a chute worn.
static bool PedBusy(PedActivity activity) {
    return activity != PedActivity::None && activity != PedActivity::ChuteOnBack;
}

// Why the game is busy for what is starting now ("" when it is not): `ped` for what the ped's
// doing stops too, `mission` for what a mission stops too.
std::string InvariantChecker::BusyReason(bool ped, bool mission) const {
    const World& w = game_.world;
    const GameStates& s = w.states;
    const char* reason = s.pauseMenu                  ? "the pause menu up"
                         : s.cutscene                 ? "a cutscene playing"
                         : s.switching                ? "a character switch running"
                         : s.phone                    ? "the phone out"
                         : !w.player.control          ? "the player's control off"
                         : s.loading                  ? "a loading screen up"
                         : w.fade != Fade::In         ? "the screen not faded in"
                         : w.player.dead              ? "the player dead"
                         : w.player.arrested          ? "the player arrested"
                         : ped && PedBusy(s.activity) ? "the ped busy"
                         : mission && s.mission       ? "a mission running"
                                                      : "";
    return reason;
}

void InvariantChecker::CheckNotBusy(const std::string& what, bool ped, bool mission) {
    const std::string reason = BusyReason(ped, mission);
    if (!reason.empty()) {
        Break(what + " with " + reason);
    }
}

// Control and damage taken by a plug-in come back by the time the screen is back, or at once on
// a death or an arrest. A screen the game's own scripts faded back while the player was held
// gives the plug-in until its own wait runs out.
void InvariantChecker::CheckControlGivenBack() {
    const PlayerState& player = game_.world.player;
    const bool screenBack = game_.world.fade == Fade::In && !heldThroughGameFade_;
    const bool takenOver = player.dead || player.arrested;
    if (player.invincible && (screenBack || takenOver)) {
        Break(std::string("the player is left invincible") +
              (takenOver ? " through a death or an arrest" : ""));
    } else if (!player.control && player.controlTakenBy >= 0 && (screenBack || takenOver)) {
        Break(std::string("the player is left without control") +
              (takenOver ? " through a death or an arrest" : ""));
    }
}

// A refusal shows no prompt: no text of a place (its offer, or why it cannot serve) is on screen
// while what it offers would be refused, but for the frame in which a later script took the
// control. The fridge's stands during a mission; the stores' also
// while the ped is busy. Supperwell's text left standing in a vehicle, where E does nothing, is
// no prompt.
void InvariantChecker::CheckOffers() {
    const ScreenFrame& frame = game_.world.lastFrame;
    for (int plugin : {larderwick_, supperwell_}) {
        const std::string* text = plugin < 0 ? nullptr : StatusTextOf(frame, plugin);
        const bool supperwell = plugin == supperwell_;
        if (!text || text->empty() || (supperwell && game_.world.player.inVehicle)) {
            continue;
        }
        const bool fridge = text->find("fridge") != std::string::npos;
        const std::string reason = BusyReason(supperwell, supperwell && !fridge);
        // A plug-in that runs later in the frame taking the control (a night's fade) leaves the
        // other's prompt drawn before it for that one frame, which no player sees.
        const bool takenAfterDrawn = !game_.world.player.control &&
                                     controlTakenFrame_ == game_.Frame() &&
                                     controlTakenBy_ > plugin;
        if (!reason.empty() && !takenAfterDrawn) {
            Break("\"" + *text + "\" is on screen with " + reason);
        }
    }
}
