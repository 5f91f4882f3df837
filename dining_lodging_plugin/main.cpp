// Supperwell's script main: the place blips and their Left Control + B toggle, the ground
// markers, and the per-tick steps in their order; it alone calls into the other files. Owns the
// blip handles, blipsEnabled and blipsApplied (the chord's rest is blip_chord.cpp's).
#include "blip_chord.h"
#include "entry.h"
#include "host.h"
#include "key_settings.h"
#include "keys.h"
#include "log.h"
#include "natives.h"
#include "pad.h"
#include "settings_check.h"
#include "supperwell.h"

static Blip blipHandles[BlipPlaceCount];
static bool blipsEnabled = true;
static bool blipsApplied = true;
bool padThisTick = false;

// Shown on the main map and the minimap, so a waypoint can be set on a place.
constexpr int BlipDisplayBothMaps = 2;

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

// Both keys are asked every time: a Control press left unasked from long ago would otherwise
// still count when B alone is pressed later.
static bool BlipChordDown() {
    const bool bDown = AsyncKeyDown(keyBindings.blips);
    const bool controlDown = AsyncKeyDown(keyBindings.blipsModifier);
    return (bDown && controlDown) || (padThisTick && PadComboJustPressed(padBindings.blips));
}

static void FlipPlaceBlips() {
    blipsApplied = false;
    blipsEnabled = !blipsEnabled;
    // What ActionStep saw before the flip's rest is stale after it: the game may have got busy
    // meanwhile, so no prompt until the next tick has looked again.
    promptVisible = false;
}

static void ApplyBlipChoice() {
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

// Optional: what Supperwell.ini leaves unset comes from Larderwick.ini, then today's keys. The
// log says which of the two files there are.
static void LogSettingsFiles() {
    FileAttributeData found{}; // asked directly: a start-up as planned allocates nothing
    const bool own = GetFileAttributesExA(".\\Supperwell.ini", 0, &found) != 0;
    const bool larderwick = GetFileAttributesExA(".\\Larderwick.ini", 0, &found) != 0;
    LogLine(own && larderwick ? "settings read from .\\Supperwell.ini, then .\\Larderwick.ini"
            : own        ? "settings read from .\\Supperwell.ini (there is no .\\Larderwick.ini)"
            : larderwick ? "no .\\Supperwell.ini: settings read from .\\Larderwick.ini"
                         : "no .\\Supperwell.ini or .\\Larderwick.ini: the default settings");
}

// The host runs the script main again when it restarts scripts (as when the game loads a
// session). The settings read by the first run are kept; the blips that run made are made
// again from the player's choice, and a meal or a night it was stopped in is finished.
static void UndoLastRun() {
    RemakeBlipsAfterRestart(blipsEnabled, &blipsApplied, RemovePlaceBlips, CreatePlaceBlips);
    promptVisible = false;
    FinishPaidActionAfterRestart();
}

[[noreturn]] static void Loop() {
    while (true) {
        padThisTick = PadInUse();
        ActionStep();
        BlipChordTick();
        DrawPlaceMarkers();
        PromptStep();
        scriptWait(0);
    }
}

void PluginMain() {
    if (ScriptMainStartedBefore()) {
        LogLine("script started again by the host");
        UndoLastRun();
        Loop();
    }
    StartLog("Supperwell");
    LogSettingsFiles();
    static const char* const Options[] = {"Controller", "Language"};
    CheckSettingsFile(".\\Supperwell.ini", SettingsShape{Options, 2, nullptr, 0, false});
    LoadKeySettings(".\\Supperwell.ini", ".\\Larderwick.ini");
    ForgetPlaceDistances();
    CreatePlaceBlips();
    SetBlipChord(BlipChordDown, FlipPlaceBlips, ApplyBlipChoice);
    Loop();
}
