// Owns character tracking: which playable character is in control (controlledCharacter) and
// whose counts activeCounts hold (activeCharacter, inventoryLoaded). CharacterUpkeep is the
// last step of every tick: it also runs the intoxication timer and the death reset, holds the
// plug-in while the player is dead or being arrested, and carries the save and blip chords.
//
// The rule that keeps the inventory whole: activeCounts are always a copy of
// storedCounts[activeCharacter] (all zero while no playable character has been loaded), a menu
// opens only on the counts of the character in control, and a purchase or a consumption
// changes activeCounts and that one character's stored counts together, or nothing.
#include "blip_chord.h"
#include "key_settings.h"
#include "keys.h"
#include "larderwick.h"
#include "natives.h"

bool inventoryLoaded = false;
// Nobody until a playable character is first seen, so that a session started on another model
// still loads Michael's counts when the player becomes Michael.
int activeCharacter = NoCharacter;
int controlledCharacter = NoCharacter;

static void LoadInventory(Ped ped) {
    for (int character = 0; character < CharacterCount; ++character) {
        if (PedIsCharacter(ped, character)) {
            activeCharacter = character;
            for (int item = 0; item < ItemCount; ++item) {
                activeCounts[item] = storedCounts[character][item];
            }
            // Back to a character still drunk: the game has dropped the effects meanwhile.
            if (drunkFlag[character]) {
                scriptWait(5000);
                ApplyDrunkEffects(ped);
            }
        }
    }
    // Also when no model matched: such a ped keeps the counts it has.
    inventoryLoaded = true;
}

void LoadControlledInventory() {
    // Loading a drunk character waits; whoever is in control after the wait is loaded in turn.
    while (true) {
        const Ped ped = PLAYER_PED_ID();
        const int character = PlayableCharacterOf(ped);
        if (character == NoCharacter || (character == activeCharacter && inventoryLoaded)) {
            return;
        }
        controlledCharacter = character;
        LoadInventory(ped);
        RebuildCaptions();
    }
}

// Nothing of the plug-in runs while the player is dead or being arrested.
static void HoldWhileDeadOrArrested(Ped ped, Player player) {
    if (!IS_ENTITY_DEAD(ped, false) && !IS_PLAYER_BEING_ARRESTED(player, true)) {
        return;
    }
    while (IS_ENTITY_DEAD(PLAYER_PED_ID(), false) || IS_PLAYER_BEING_ARRESTED(PLAYER_ID(), true)) {
        scriptWait(1);
    }
    // E let go under the wasted or busted screen is dropped, not kept for a shop afterwards.
    KeyJustReleased(keyBindings.interact);
}

void CharacterUpkeep() {
    const Ped ped = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    _0x6094AD011A2EA87D(ped);
    if (!inventoryLoaded) {
        LoadInventory(ped);
    }

    const int character = PlayableCharacterOf(ped);
    if (character != NoCharacter) {
        controlledCharacter = character;
    }
    // A new character's counts are loaded on the next tick.
    if (controlledCharacter != activeCharacter) {
        inventoryLoaded = false;
    }

    SaveInventory();
    AdvanceIntoxicationTimer(ped);
    if (IS_PLAYER_DEAD(player)) {
        SoberUpOnDeath(ped);
    }
    ReleaseSaveLatch();
    HoldWhileDeadOrArrested(ped, player);
    BlipChordTick();
}
