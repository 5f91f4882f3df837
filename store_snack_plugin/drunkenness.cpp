// Owns drunkenness: the three drunkFlags, the effects a beer puts on the ped and their undoing,
// and the timer all three characters share, which ends drunkenness at the second change of the
// game clock's hour.
#include "larderwick.h"
#include "natives.h"

bool drunkFlag[CharacterCount];
static bool hourCaptured = false;
static int capturedHour = 0;
static int hourChanges = 0; // drunkenness ends when this reaches 2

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

void AdvanceIntoxicationTimer(Ped ped) {
    if (!AnyoneDrunk()) {
        return;
    }
    if (!hourCaptured) {
        capturedHour = GET_CLOCK_HOURS();
        hourCaptured = true;
    }
    // A jump of several hours is one change: the new hour is captured on the next tick.
    if (GET_CLOCK_HOURS() == capturedHour) {
        return;
    }
    hourCaptured = false;
    if (++hourChanges < 2) {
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
    hourChanges = 0;
}

void SoberUpOnDeath(Ped ped) {
    // The timer is left as it is: a later beer goes on counting from it.
    for (bool& flag : drunkFlag) {
        flag = false;
    }
    ClearDrunkEffects(ped);
}
