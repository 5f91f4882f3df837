// Owns drunkenness: the three drunkFlags, the effects a beer puts on the ped and their undoing,
// and the timer all three characters share, which ends drunkenness once the game clock has moved
// on two hours, counted forward however it moved (minutes passing, a night, a trainer's clock).
#include "larderwick.h"
#include "natives.h"

bool drunkFlag[CharacterCount];
static bool hourCaptured = false;
static int lastHour = 0;    // the clock's hour at the timer's last read
static int hoursPassed = 0; // forward on the clock since the timer started

// Two changes of the hour: more than one game hour and at most two after the beer.
constexpr int HoursToSober = 2;

static const char* const DrunkMovement = "move_m@drunk@slightlydrunk";

void ApplyDrunkEffects(Ped ped) {
    SHAKE_CINEMATIC_CAM("DRUNK_SHAKE", 2.0f);
    SHAKE_GAMEPLAY_CAM("DRUNK_SHAKE", 2.0f);
    SET_CAM_SHAKE_AMPLITUDE(-1, 5.0f);
    // The walk is a movement clip set, streamed on its own; the dictionary of the same name
    // holds the idle. Both are asked for together and share one wait.
    const AskedAsset walk = RequestClipSet(DrunkMovement);
    LoadAnimDict(DrunkMovement);
    AwaitAsset(walk);
    SET_PED_MOVEMENT_CLIPSET(ped, DrunkMovement, 0.75f);
    _0x6373D1349925A70E(ped, false); // no ambient animations while drunk
    SET_PED_ALTERNATE_MOVEMENT_ANIM(ped, 0, DrunkMovement, "idle", 2.0f, true);
    _SET_PED_IS_DRUNK(ped, true);
}

void StartDrunkEffects(Ped ped, int character) {
    ApplyDrunkEffects(ped);
    drunkFlag[character] = true;
}

void ClearDrunkEffects(Ped ped) {
    RESET_PED_MOVEMENT_CLIPSET(ped, 0.0f);
    CLEAR_PED_ALTERNATE_MOVEMENT_ANIM(ped, 0, 0.0f);
    SHAKE_CINEMATIC_CAM("DRUNK_SHAKE", 0.0f);
    SHAKE_GAMEPLAY_CAM("DRUNK_SHAKE", 0.0f);
    SET_CAM_SHAKE_AMPLITUDE(-1, 0.0f);
    _0x6373D1349925A70E(ped, true);
    _SET_PED_IS_DRUNK(ped, false);
}

static bool AnyoneDrunk() {
    return drunkFlag[Michael] || drunkFlag[Franklin] || drunkFlag[Trevor];
}

// The next beer counts from its own hour.
static void ResetTimer() {
    hourCaptured = false;
    hoursPassed = 0;
}

void AdvanceIntoxicationTimer(Ped ped) {
    if (!AnyoneDrunk()) {
        return;
    }
    if (!hourCaptured) {
        lastHour = GET_CLOCK_HOURS();
        hourCaptured = true;
    }
    // Forward round the dial from the last read: a jump counts every hour it skips (a night's ten
    // hours are ten), and a clock set back counts the hours forward to it.
    const int hour = GET_CLOCK_HOURS();
    hoursPassed += ((hour - lastHour) % 24 + 24) % 24;
    lastHour = hour;
    if (hoursPassed < HoursToSober) {
        return;
    }
    // Only the character in control wears effects; the others just sober up.
    for (int character = 0; character < CharacterCount; ++character) {
        if (drunkFlag[character]) {
            drunkFlag[character] = false;
            if (controlledCharacter == character) {
                ClearDrunkEffects(ped);
            }
        }
    }
    ResetTimer();
}

void SoberUpOnDeath(Ped ped) {
    for (bool& flag : drunkFlag) {
        flag = false;
    }
    ClearDrunkEffects(ped);
    ResetTimer();
}
