// Owns the fixed table of the places Supperwell serves, in the order distances are measured:
// nine restaurants, six home fridges, seven motels. Restaurants and motels carry a blip and a
// marker; fridges carry neither. Every count of places is worked out from the table.
#pragma once

#include <algorithm>
#include <iterator>

enum PlaceKind { Restaurant, HomeFridge, Motel, PlaceKindCount };

struct Place {
    const char* id; // stable, for what names a place from outside the table
    PlaceKind kind;
    float x, y, z;             // trigger point: distances are measured to it
    float blipX, blipY, blipZ; // restaurants and motels only
    int blipSprite;            // 0 for fridges, which have neither blip nor marker
    float markerZ;             // the marker stands at the trigger's x and y
};

constexpr int RestaurantSprite = 93;
constexpr int MotelSprite = 374;

// clang-format off
inline constexpr Place PlaceTable[] = {
    /* id             kind        trigger x, y, z                   blip x, y, z                     sprite            marker z */
    {"restaurant_1",  Restaurant, -1182.93f,  -883.92f,  15.5f,   -1182.93f,  -883.92f,  15.5f,   RestaurantSprite, 15.25f},
    {"restaurant_2",  Restaurant, -1687.57f, -1092.02f,  13.15f,  -1687.57f, -1092.02f,  13.15f,  RestaurantSprite, 14.65f},
    {"restaurant_3",  Restaurant, -1552.4f,   -440.19f,  40.51f,  -1552.4f,   -440.19f,  40.51f,  RestaurantSprite, 42.01f},
    {"restaurant_4",  Restaurant, -1198.05f,  -792.0f,   16.35f,  -1198.05f,  -792.0f,   16.35f,  RestaurantSprite, 17.85f},
    {"restaurant_5",  Restaurant,  -657.49f,  -678.9f,   31.47f,   -657.49f,  -678.9f,   31.47f,  RestaurantSprite, 32.97f},
    {"restaurant_6",  Restaurant, -1546.65f,  -467.2f,   36.18f,  -1546.65f,  -467.2f,   36.18f,  RestaurantSprite, 37.68f},
    {"restaurant_7",  Restaurant,    81.35f,   274.44f, 110.21f,     81.35f,   274.44f, 110.21f,  RestaurantSprite, 111.71f},
    {"restaurant_8",  Restaurant,  1590.45f,  6448.58f,  25.31f,   1590.45f,  6448.58f,  25.31f,  RestaurantSprite, 26.81f},
    {"restaurant_9",  Restaurant,   132.37f, -1462.06f,  29.35f,    132.37f, -1462.06f,  29.35f,  RestaurantSprite, 30.85f},

    {"fridge_1",      HomeFridge,   -11.85f,   516.64f, 174.62f,  0, 0, 0, 0, 0},
    {"fridge_2",      HomeFridge,  -803.35f,   185.68f,  72.6f,   0, 0, 0, 0, 0},
    {"fridge_3",      HomeFridge,  1973.06f,  3819.37f,  33.42f,  0, 0, 0, 0, 0},
    {"fridge_4",      HomeFridge,    93.24f, -1291.39f,  29.26f,  0, 0, 0, 0, 0},
    {"fridge_5",      HomeFridge,   -10.23f, -1430.29f,  31.1f,   0, 0, 0, 0, 0},
    {"fridge_6",      HomeFridge, -1153.85f, -1520.11f,  10.63f,  0, 0, 0, 0, 0},

    {"motel_1",       Motel,        556.11f, -1758.89f,  34.94f,    556.11f, -1758.89f,  33.44f,  MotelSprite,      34.94f},
    {"motel_2",       Motel,        366.59f,  2625.34f,  46.16f,    366.59f,  2625.34f,  44.66f,  MotelSprite,      46.16f},
    {"motel_3",       Motel,      -1338.83f,  -941.2f,   13.55f,  -1338.83f,  -941.2f,   12.35f,  MotelSprite,      13.55f},
    {"motel_4",       Motel,       -101.85f,  6344.84f,  37.0f,    -101.85f,  6344.84f,  35.5f,   MotelSprite,      37.0f},
    {"motel_5",       Motel,      -1481.53f,  -652.98f,  31.08f,  -1481.53f,  -652.98f,  29.58f,  MotelSprite,      31.08f},
    {"motel_6",       Motel,        321.1f,   -197.78f,  59.51f,    321.1f,   -197.78f,  58.01f,  MotelSprite,      59.51f},
    {"motel_7",       Motel,       1141.13f,  2654.67f,  39.65f,   1141.13f,  2654.67f,  38.15f,  MotelSprite,      39.65f},
};
// clang-format on

constexpr int PlaceCount = static_cast<int>(std::size(PlaceTable));

constexpr bool HasBlip(const Place& place) {
    return place.kind != HomeFridge;
}
constexpr int PlacesOfKind(PlaceKind kind) {
    return static_cast<int>(
        std::count_if(std::begin(PlaceTable), std::end(PlaceTable),
                      [kind](const Place& place) { return place.kind == kind; }));
}
constexpr int BlipPlaceCount =
    static_cast<int>(std::count_if(std::begin(PlaceTable), std::end(PlaceTable), HasBlip));

static_assert(
    PlacesOfKind(Restaurant) == 9 && PlacesOfKind(HomeFridge) == 6 && PlacesOfKind(Motel) == 7,
    "nine restaurants, six fridges, seven motels: a row added or lost is a new count here");
