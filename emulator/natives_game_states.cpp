// Natives about what the game itself is busy with: the pause menu, cutscenes, character
// switches, loading screens, the phone, missions, the fades, and what the player's ped is doing;
// and the player's control and protection from damage, which scripts take and give back.
// Everything is answered from World::states and the player as a scenario set them.
#include "native_handlers.h"

namespace {

// The pause menu's state while it is up and ready, and while it shuts down; 0 while it is closed.
constexpr int PauseMenuReady = 15, PauseMenuShuttingDown = 30;
// The phone's script: while a thread of it runs, the phone is out.
constexpr std::uint32_t PhoneScriptHash = 0xD30D3AEF; // "cellphone_flashhand"
// GET_PED_PARACHUTE_STATE's answers: none; on the back (in free fall, or merely worn); opening;
// open; falling after leaving the chute.
constexpr int ParachuteNone = -1, ParachuteOnBack = 0, ParachuteOpening = 1, ParachuteOpen = 2,
              ParachuteLeft = 3;

bool PedDoing(const NativeCall& call, PedActivity activity) {
    return IsPlayerPed(call.Int(0)) && W().states.activity == activity;
}

} // namespace

void Native_GET_PAUSE_MENU_STATE(const NativeCall& call) {
    const GameStates& s = W().states;
    call.ReturnInt(s.pauseMenu ? PauseMenuReady : s.pauseMenuClosing ? PauseMenuShuttingDown : 0);
}

void Native_IS_PAUSE_MENU_ACTIVE(const NativeCall& call) {
    call.ReturnBool(W().states.pauseMenu);
}

void Native_IS_CUTSCENE_PLAYING(const NativeCall& call) {
    call.ReturnBool(W().states.cutscene);
}

void Native_IS_PLAYER_SWITCH_IN_PROGRESS(const NativeCall& call) {
    call.ReturnBool(W().states.switching);
}

void Native_GET_IS_LOADING_SCREEN_ACTIVE(const NativeCall& call) {
    call.ReturnBool(W().states.loading);
}

void Native_GET_NUMBER_OF_THREADS_RUNNING_THE_SCRIPT_WITH_THIS_HASH(const NativeCall& call) {
    call.ReturnInt(call.U32(0) == PhoneScriptHash && W().states.phone ? 1 : 0);
}

void Native_IS_PLAYER_CONTROL_ON(const NativeCall& call) {
    call.ReturnBool(call.Int(0) == 0 && W().player.control);
}

void Native_IS_SCREEN_FADED_IN(const NativeCall& call) {
    call.ReturnBool(W().fade == Fade::In);
}

void Native_IS_SCREEN_FADED_OUT(const NativeCall& call) {
    call.ReturnBool(W().fade == Fade::Out);
}

void Native_GET_MISSION_FLAG(const NativeCall& call) {
    call.ReturnBool(W().states.mission);
}

void Native_IS_PED_RAGDOLL(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Ragdoll));
}

void Native_IS_PED_FALLING(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Falling));
}

void Native_IS_PED_CLIMBING(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Climbing));
}

void Native_IS_PED_SWIMMING(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Swimming));
}

// Whether firing from cover counts (second argument) makes no difference here.
void Native_IS_PED_IN_COVER(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Cover));
}

// Fighting counts as combat against anyone (the target 0) and as melee combat alike.
void Native_IS_PED_IN_COMBAT(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Combat));
}

void Native_IS_PED_IN_MELEE_COMBAT(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Combat) || PedDoing(call, PedActivity::Melee));
}

void Native_IS_PED_SHOOTING(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::Shooting));
}

void Native_GET_PED_PARACHUTE_STATE(const NativeCall& call) {
    using enum PedActivity;
    const PedActivity a = W().states.activity;
    const int state = a == FreeFall || a == ChuteOnBack ? ParachuteOnBack
                      : a == Opening                    ? ParachuteOpening
                      : a == Parachuting                ? ParachuteOpen
                      : a == LeftChute                  ? ParachuteLeft
                                                        : ParachuteNone;
    call.ReturnInt(IsPlayerPed(call.Int(0)) ? state : ParachuteNone);
}

void Native_IS_PED_IN_PARACHUTE_FREE_FALL(const NativeCall& call) {
    call.ReturnBool(PedDoing(call, PedActivity::FreeFall));
}

// Off the ground: falling, or anywhere in a skydive but with the chute merely worn on the ground.
void Native_IS_ENTITY_IN_AIR(const NativeCall& call) {
    const PedActivity a = W().states.activity;
    call.ReturnBool(IsPlayerPed(call.Int(0)) &&
                    (a == PedActivity::Falling || a == PedActivity::FreeFall ||
                     a == PedActivity::Opening || a == PedActivity::Parachuting ||
                     a == PedActivity::LeftChute));
}

// The flags (third argument) say what else goes with the control; only the control is kept.
void Native_SET_PLAYER_CONTROL(const NativeCall& call) {
    if (call.Int(0) != 0) {
        return;
    }
    PlayerState& player = W().player;
    const bool control = call.Bool(1);
    if (control != player.control) {
        G().Event(control ? "player control on" : "player control off");
    }
    player.control = control;
    player.controlTakenBy = control ? -1 : G().CurrentIndex();
}

void Native_SET_PLAYER_INVINCIBLE(const NativeCall& call) {
    if (call.Int(0) != 0) {
        return;
    }
    PlayerState& player = W().player;
    const bool invincible = call.Bool(1);
    if (invincible != player.invincible) {
        G().Event(invincible ? "player invincible" : "player can be hurt");
    }
    player.invincible = invincible;
}
