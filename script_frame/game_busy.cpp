// Owns the tests of what the game is busy with, the same for both plug-ins: which of the game's
// states each test asks, in the order the cheapest and likeliest come first.
#include "game_busy.h"

#include "natives.h"

// The phone's script: while any thread of it runs, the phone is out. The game's own scripts ask
// it this way, which holds whatever the build.
constexpr Hash PhoneScript = 0xD30D3AEF; // the hash of "cellphone_flashhand"

bool MenuHidden() {
    // A pause menu starting up or shutting down is not "active" yet has a state.
    return GET_PAUSE_MENU_STATE() != 0 || IS_PAUSE_MENU_ACTIVE() || IS_CUTSCENE_PLAYING() ||
           IS_PLAYER_SWITCH_IN_PROGRESS() || GET_IS_LOADING_SCREEN_ACTIVE();
}

bool GameBusy(Player player) {
    return MenuHidden() || !IS_SCREEN_FADED_IN() || !IS_PLAYER_CONTROL_ON(player) ||
           GET_NUMBER_OF_THREADS_RUNNING_THE_SCRIPT_WITH_THIS_HASH(PhoneScript) > 0;
}

static bool ParachuteOut(Ped ped) {
    // Opening, open, or falling after leaving the chute. "On the back" (0) is also what a player
    // walking about with a chute still worn after a skydive may get: it counts only in free fall
    // or in the air, so the stores stay open to that player.
    const int parachute = GET_PED_PARACHUTE_STATE(ped);
    return parachute > 0 ||
           (parachute == 0 && (IS_PED_IN_PARACHUTE_FREE_FALL(ped) || IS_ENTITY_IN_AIR(ped)));
}

bool PedBusy(Ped ped) {
    return IS_PED_RAGDOLL(ped) || IS_PED_FALLING(ped) || IS_PED_CLIMBING(ped) ||
           IS_PED_SWIMMING(ped) || IS_PED_IN_COVER(ped, false) || IS_PED_IN_COMBAT(ped, 0) ||
           IS_PED_IN_MELEE_COMBAT(ped) || IS_PED_SHOOTING(ped) || ParachuteOut(ped);
}

bool PedOffItsFeet(Ped ped) {
    return IS_PED_RAGDOLL(ped) || IS_PED_FALLING(ped) || IS_PED_CLIMBING(ped) ||
           IS_PED_SWIMMING(ped) || ParachuteOut(ped);
}

bool OnMission() {
    return GET_MISSION_FLAG();
}

bool PlayerTakenOver(Player player) {
    // Being arrested counts from the hands going up, while the player still has control.
    return IS_PLAYER_DEAD(player) || IS_PLAYER_BEING_ARRESTED(player, true);
}
