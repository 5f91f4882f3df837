// Supperwell's script main: the 16 place blips and their Left Control + B toggle, the ground
// markers, and the per-tick steps in their order; it alone calls into the other files. Owns the
// blip handles, blipsEnabled and blipsApplied.
#include "host.h"
#include "key_settings.h"
#include "keys.h"
#include "log.h"
#include "natives.h"
#include "pad.h"
#include "supperwell.h"

static Blip blipHandles[BlipPlaceCount];
static bool blipsEnabled = true;
static bool blipsApplied = true;
bool padThisTick = false;

// Shown on the main map and the minimap, so a waypoint can be set on a place.
constexpr int BlipDisplayBothMaps = 2;
constexpr int ToggleRestMs = 500;

static bool HasBlip(const Place& place) {
    return place.kind != HomeFridge;
}

static void CreatePlaceBlips() {
    int blip = 0;
    for (const Place& place : PlaceTable) {
        if (HasBlip(place)) {
            blipHandles[blip] = ADD_BLIP_FOR_COORD(place.blipX, place.blipY, place.blipZ);
            SET_BLIP_SPRITE(blipHandles[blip], place.blipSprite);
            SET_BLIP_DISPLAY(blipHandles[blip], BlipDisplayBothMaps);
            ++blip;
        }
    }
    for (Blip& handle : blipHandles) {
        SET_BLIP_AS_SHORT_RANGE(handle, true);
    }
}

static void RemovePlaceBlips() {
    for (Blip& handle : blipHandles) {
        REMOVE_BLIP(&handle);
    }
}

// Holding the chord toggles again after every rest, so it flips about twice a second. Both keys
// are asked every tick: a Control press left unasked from long ago would otherwise still count
// when B alone is pressed later.
static void BlipToggleStep() {
    const bool bDown = AsyncKeyDown(keyBindings.blips);
    const bool controlDown = AsyncKeyDown(keyBindings.blipsModifier);
    if ((bDown && controlDown) || (padThisTick && PadComboJustPressed(padBindings.blips))) {
        blipsApplied = false;
        blipsEnabled = !blipsEnabled;
        scriptWait(ToggleRestMs);
        // What ActionStep saw before the rest is stale now: the game may have got busy
        // meanwhile, so no prompt until the next tick has looked again.
        promptVisible = false;
    }
    if (blipsApplied) {
        return;
    }
    if (blipsEnabled) {
        CreatePlaceBlips();
    } else {
        RemovePlaceBlips();
    }
    blipsApplied = true;
}

// Markers last one frame, so they are drawn every tick, blips shown or not.
static void DrawPlaceMarkers() {
    for (const Place& place : PlaceTable) {
        if (HasBlip(place)) {
            DRAW_MARKER(2, place.x, place.y, place.markerZ, 0.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f,
                        0.75f, 0.75f, 0.75f, 204, 204, 0, 100, false, true, 2, false, nullptr,
                        nullptr, false);
        }
    }
}

void PluginMain() {
    StartLog("Supperwell");
    LoadKeySettings(".\\Supperwell.ini"); // optional: without it, today's keys
    ForgetPlaceDistances();
    CreatePlaceBlips();
    while (true) {
        padThisTick = PadInUse();
        ActionStep();
        BlipToggleStep();
        DrawPlaceMarkers();
        PromptStep();
        scriptWait(0);
    }
}
