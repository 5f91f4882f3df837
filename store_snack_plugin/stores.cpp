// Owns the nineteen stores: their table, the map blips and the Left Control + B chord that hides
// or shows them (its rest in blip_chord.cpp), the ground markers, and the per-tick proximity test
// that sets the StatusLine prompt and the two shop flags (shopOffered247, shopOfferedLiquor);
// no prompt while the game is busy or the ped is off its feet, and no shop while the police are
// after the player.
#include <algorithm>
#include <iterator>

#include "blip_chord.h"
#include "game_busy.h"
#include "host.h"
#include "key_settings.h"
#include "keys.h"
#include "larderwick.h"
#include "natives.h"
#include "pad.h"

struct Point {
    float x, y, z;
};

struct Store {
    const char* id; // stable, for what names a store from outside the table
    ShopKind kind;
    Point trigger; // the marker, and where the distance is measured
    Point blip;
};

static constexpr Store StoreTable[] = {
    {"store_1", Shop247, {33.96f, -1343.21f, 29.49f}, {29.25f, -1348.3f, 29.49f}},
    {"store_2", Shop247, {-52.68f, -1747.71f, 29.42f}, {-52.28f, -1755.81f, 29.42f}},
    {"store_3", Shop247, {1153.03f, -320.5f, 69.2f}, {1159.49f, -325.65f, 69.2f}},
    {"store_4", Shop247, {2553.69f, 390.48f, 108.62f}, {2558.39f, 385.35f, 108.62f}},
    {"store_5", Shop247, {-1831.16f, 789.74f, 138.31f}, {-1822.99f, 788.92f, 138.19f}},
    {"store_6", Shop247, {-3045.7f, 592.3f, 7.9f}, {-3039.61f, 589.2f, 7.9f}},
    {"store_7", Shop247, {-3245.33f, 1009.75f, 12.83f}, {-3241.11f, 1004.56f, 12.83f}},
    {"store_8", Shop247, {-717.26f, -909.69f, 19.21f}, {-711.79f, -915.49f, 19.21f}},
    {"store_9", Shop247, {540.22f, 2666.06f, 42.15f}, {544.33f, 2671.67f, 42.15f}},
    {"store_10", Shop247, {2679.16f, 3289.64f, 55.24f}, {2681.05f, 3283.0f, 55.24f}},
    {"store_11", Shop247, {1966.32f, 3748.16f, 32.34f}, {1964.55f, 3741.63f, 32.34f}},
    {"store_12", Shop247, {1707.82f, 4929.66f, 42.06f}, {1699.64f, 4928.73f, 42.06f}},
    {"store_13", Shop247, {1738.13f, 6414.62f, 35.03f}, {1731.6f, 6412.34f, 35.03f}},
    {"store_14", Shop247, {382.68f, 327.91f, 103.56f}, {376.89f, 324.55f, 103.56f}},
    {"store_15", ShopLiquor, {1136.94f, -979.01f, 46.41f}, {1140.3f, -981.03f, 46.42f}},
    {"store_16", ShopLiquor, {-1226.07f, -907.25f, 12.32f}, {-1225.89f, -903.44f, 12.33f}},
    {"store_17", ShopLiquor, {-1486.4f, -382.37f, 40.16f}, {-1490.4f, -382.61f, 40.17f}},
    {"store_18", ShopLiquor, {-2969.68f, 387.94f, 15.04f}, {-2972.75f, 390.73f, 15.05f}},
    {"store_19", ShopLiquor, {1169.0f, 2707.68f, 38.15f}, {1166.33f, 2704.54f, 38.16f}},
};
constexpr int StoreCount = static_cast<int>(std::size(StoreTable));
static_assert(
    std::count_if(std::begin(StoreTable), std::end(StoreTable),
                  [](const Store& store) { return store.kind == Shop247; }) == 14 &&
        StoreCount == 19,
    "fourteen 24/7 stores and five Liquor Stores: a row added or lost is a new count here");

constexpr float NearDistance = 0.6f; // metres, height included

bool shopOffered247 = false;
bool shopOfferedLiquor = false;
bool storeBlipsEnabled = true;
bool storeBlipsApplied = true;
static Blip storeBlips[StoreCount];

// At a store of one kind, the other kind's flag goes down: a taxi skip, a respawn or a teleport
// can land the player on the other kind's marker without passing anywhere away from a store,
// and E must not open the shop just left.
static void OfferShop(int wanted, bool* shopOffered, bool* otherKindOffered) {
    *otherKindOffered = false;
    if (wanted == 0) {
        SetKeyPrompt(Text(TextShopPrompt), padThisTick);
        *shopOffered = true;
    } else {
        // E does what the refusal says, also when the police came while the player stood here:
        // the flag goes down, and E let go meanwhile is dropped, not kept for when they give up.
        *shopOffered = false;
        SetStatusLine(Text(TextLoseCops));
        KeyJustReleased(keyBindings.interact);
    }
}

void UpdateStores() {
    const Ped ped = PLAYER_PED_ID();
    const Player player = PLAYER_ID();
    const Vector3 at = GET_ENTITY_COORDS(ped, true);
    const int wanted = GET_PLAYER_WANTED_LEVEL(player);

    float distance[StoreCount];
    for (int i = 0; i < StoreCount; ++i) {
        const Point& p = StoreTable[i].trigger;
        distance[i] = GET_DISTANCE_BETWEEN_COORDS(at.x, at.y, at.z, p.x, p.y, p.z, true);
    }
    for (const Store& store : StoreTable) {
        const Point& p = store.trigger;
        DRAW_MARKER(2, p.x, p.y, p.z, 0.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f, 0.75f, 0.75f, 0.75f,
                    204, 204, 0, 100, false, true, 2, false, nullptr, nullptr, false);
    }

    bool near247 = false;
    bool nearLiquor = false;
    for (int i = 0; i < StoreCount; ++i) {
        if (distance[i] < NearDistance) {
            (StoreTable[i].kind == Shop247 ? near247 : nearLiquor) = true;
        }
    }
    if ((near247 || nearLiquor) &&
        (GameBusy(player) || PlayerTakenOver(player) || PedOffItsFeet(ped))) {
        // No prompt while the game is busy, the player dead or arrested, or the ped knocked over,
        // falling, climbing, swimming or under a parachute (a shop would freeze it there), and E
        // let go meanwhile is dropped, not kept for later.
        shopOffered247 = false;
        shopOfferedLiquor = false;
        SetStatusLine("");
        KeyJustReleased(keyBindings.interact);
    } else if (near247) {
        OfferShop(wanted, &shopOffered247, &shopOfferedLiquor);
    } else if (nearLiquor) {
        OfferShop(wanted, &shopOfferedLiquor, &shopOffered247);
    } else {
        shopOffered247 = false;
        shopOfferedLiquor = false;
        SetStatusLine("");
    }
}

void CreateStoreBlips() {
    for (int i = 0; i < StoreCount; ++i) {
        const Point& p = StoreTable[i].blip;
        storeBlips[i] = ADD_BLIP_FOR_COORD(p.x, p.y, p.z);
        SET_BLIP_SPRITE(storeBlips[i], 52);
        SET_BLIP_DISPLAY(storeBlips[i], 8);
    }
    for (Blip& blip : storeBlips) {
        SET_BLIP_AS_SHORT_RANGE(blip, true);
    }
}

void RemoveStoreBlips() {
    for (Blip& blip : storeBlips) {
        REMOVE_BLIP(&blip);
    }
}

static bool BlipChordDown() {
    // B is asked first; Left Control only when B is down.
    return (AsyncKeyDown(keyBindings.blips) && AsyncKeyDown(keyBindings.blipsModifier)) ||
           (padThisTick && PadComboJustPressed(padBindings.blips));
}

static void FlipStoreBlips() {
    storeBlipsEnabled = !storeBlipsEnabled;
    storeBlipsApplied = false;
}

static void ApplyStoreBlipChoice() {
    if (!storeBlipsApplied) {
        if (storeBlipsEnabled) {
            CreateStoreBlips();
        } else {
            RemoveStoreBlips();
        }
        storeBlipsApplied = true;
    }
}

void StartStoreBlipChord() {
    SetBlipChord(BlipChordDown, FlipStoreBlips, ApplyStoreBlipChoice);
}
