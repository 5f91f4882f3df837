// Owns the inventory menu ("SNACKS") and consuming from it: taking a unit out of the inventory,
// the animation with a prop in the hand (and the cigarette's smoke) while select stays held, and
// the item's effect on health or drunkenness, each as the item table's row says. Nothing is
// frozen here.
#include <cstdint>

#include "blip_chord.h"
#include "game_busy.h"
#include "host.h"
#include "key_settings.h"
#include "keys.h"
#include "larderwick.h"
#include "natives.h"
#include "pad.h"

constexpr Hash UnarmedWeapon = 0xA2719263;
static const char* const SmokeAsset = "scr_carsteal4";
constexpr DWORD SmokeWaitMs = 3000;

static Ped menuPed;
static int menuCharacter = NoCharacter;    // the ped's character when the menu opened
static std::string menuLines[ItemCount];   // the names, as the menu opened
static std::string menuNumbers[ItemCount]; // the counts on show

static void PuffSmoke() {
    REQUEST_NAMED_PTFX_ASSET(SmokeAsset);
    if (HAS_NAMED_PTFX_ASSET_LOADED(SmokeAsset)) {
        _SET_PTFX_ASSET_NEXT_CALL(SmokeAsset);
        START_PARTICLE_FX_NON_LOOPED_ON_PED_BONE("scr_carsteal4_wheel_burnout", menuPed, 0.0f,
                                                 -0.5f, 0.0f, 90.0f, 0.0f, 0.0f, 3651, 0.3f, false,
                                                 false, false);
    }
    WaitWatchingBlipChord(SmokeWaitMs);
}

// The prop in the hand while something is consumed; 0 otherwise.
static Object propInHand = 0;
// The line of the item taken from the counts whose effect has not come yet; -1 otherwise.
static int lineBeingConsumed = -1;

// The prop in the hand, with the animation repeated for as long as the operating system
// reports select held.
static void ConsumeWithProp(const Consumable& item) {
    if (item.smoked) {
        REQUEST_NAMED_PTFX_ASSET(SmokeAsset);
    }
    Hash previousWeapon = UnarmedWeapon;
    GET_CURRENT_PED_WEAPON(menuPed, &previousWeapon, true);
    if (previousWeapon != UnarmedWeapon) {
        SET_CURRENT_PED_WEAPON(menuPed, UnarmedWeapon, true);
    }
    // The prop's model streams in alongside the dictionary. One that has not come by the end of
    // the wait gives no prop (the game creates nothing from a model not in memory), and the
    // item is consumed all the same.
    const AskedAsset model = RequestModel(item.propModel);
    LoadAnimDict(item.dictionary);
    AwaitAsset(model);

    const Vector3 at = GET_ENTITY_COORDS(menuPed, true);
    propInHand = CREATE_OBJECT(model.model, at.x, at.y, at.z, false, false, false);
    Object& prop = propInHand;
    SET_MODEL_AS_NO_LONGER_NEEDED(model.model); // the object keeps what it needs of it
    const int bone = GET_PED_BONE_INDEX(menuPed, item.boneTag);
    ATTACH_ENTITY_TO_ENTITY(prop, menuPed, bone, item.offset[0], item.offset[1], item.offset[2],
                            item.rotationX, 0.0f, item.rotationZ, true, true, true, true, 0, true,
                            0);

    while (AnyKeyDown(keyBindings.menuSelect, 2) ||
           (PadInUse() && MenuPadPressed(ControlFrontendAccept))) {
        TASK_PLAY_ANIM(menuPed, item.dictionary, item.animation, 8.0f, 1.0f, 1000, 48, 0.0f, false,
                       false, false);
        FREEZE_ENTITY_POSITION(menuPed, false);
        WaitWatchingBlipChord(item.holdWaitMs);
        if (item.smoked) {
            PuffSmoke();
        }
    }

    DELETE_OBJECT(&prop);
    SET_CURRENT_PED_WEAPON(menuPed, previousWeapon, true);
}

// Health plus the change, as the game takes it: the plug-in sets no bound of its own (the game
// holds the player to max health). Only the integer range itself is kept.
static int HealthAfter(int health, int change) {
    const float sum = static_cast<float>(health) + static_cast<float>(change);
    if (sum >= 2147483648.0f) {
        return INT32_MAX;
    }
    // No item takes away enough to go below the range, which only a change below -128 could.
    return sum < -2147483648.0f ? INT32_MIN : static_cast<int>(sum);
}

static void ApplyEffect(const Consumable& item) {
    if (item.effect == HealthEffect) {
        // No instigator and no weapon: the change is the item's own.
        SET_ENTITY_HEALTH(menuPed, HealthAfter(GET_ENTITY_HEALTH(menuPed), item.healthChange), 0,
                          0u);
    } else if (!drunkFlag[menuCharacter]) {
        // A beer while already drunk neither adds effects nor lengthens them.
        StartDrunkEffects(menuPed, menuCharacter);
    }
}

static void ConsumeLine(int line) {
    // The counts on show are activeCharacter's: only that character takes from them, and only
    // while the ped the menu opened on is still the one in control; after a switch (a new ped,
    // whoever it is) the unit would leave the counts on show while its effect went to a ped
    // nobody plays. A ped that is none of the three gets the refusal, as it does at a shop.
    // Nor while the ped is busy with something of its own (falling, fighting, swimming...).
    if (PLAYER_PED_ID() != menuPed || menuCharacter == NoCharacter ||
        menuCharacter != activeCharacter || activeCounts[line] < 1 || PedBusy(menuPed)) {
        PlayRefusalSound();
        return;
    }
    PlayNavSound();
    activeCounts[line] = AddWrapping(activeCounts[line], -1);
    storedCounts[menuCharacter][line] = AddWrapping(storedCounts[menuCharacter][line], -1);
    NoteInventoryChange();
    RebuildCaptions();
    menuNumbers[line] = inventoryNumbers[line];

    const Consumable& item = ItemTable[line].consumed;
    lineBeingConsumed = line;
    if (!IS_PED_IN_ANY_VEHICLE(menuPed, true)) {
        ConsumeWithProp(item);
    }
    ApplyEffect(item);
    lineBeingConsumed = -1;
}

// The host restarts a script wherever it waits (as when the game loads a session): an item cut
// short while it was eaten, drunk or smoked loses its prop and still brings its effect, since
// it has left the counts, unless the player is another ped by now.
void FinishConsumptionAfterRestart() {
    if (propInHand != 0) {
        DELETE_OBJECT(&propInHand); // the game zeroes the handle
    }
    if (lineBeingConsumed >= 0) {
        const int line = lineBeingConsumed;
        lineBeingConsumed = -1;
        if (PLAYER_PED_ID() == menuPed) {
            ApplyEffect(ItemTable[line].consumed);
        }
    }
}

void RunInventoryMenu() {
    menuPed = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    menuCharacter = PlayableCharacterOf(menuPed);
    for (int item = 0; item < ItemCount; ++item) {
        menuLines[item] = ItemName(item, false);
        menuNumbers[item] = inventoryNumbers[item];
    }
    static std::string title; // kept, with its room, from one opening to the next
    title = Text(TextSnacksTitle);
    RunMenuLoop(InventoryMenuMember, title, menuLines, menuNumbers, ItemCount, player, ConsumeLine);
}
