// The fixed table of the places Supperwell serves, in the order distances are measured:
// nine restaurants, six home fridges, seven motels. Restaurants and motels carry a blip and a
// marker; fridges carry neither.
#include "supperwell.h"

constexpr int RestaurantSprite = 93;
constexpr int MotelSprite = 374;

// clang-format off
const Place PlaceTable[PlaceCount] = {
    /* kind        trigger x, y, z                  blip x, y, z                     sprite            marker z */
    {Restaurant, -1182.93f,  -883.92f,  15.5f,   -1182.93f,  -883.92f,  15.5f,   RestaurantSprite, 15.25f},
    {Restaurant, -1687.57f, -1092.02f,  13.15f,  -1687.57f, -1092.02f,  13.15f,  RestaurantSprite, 14.65f},
    {Restaurant, -1552.4f,   -440.19f,  40.51f,  -1552.4f,   -440.19f,  40.51f,  RestaurantSprite, 42.01f},
    {Restaurant, -1198.05f,  -792.0f,   16.35f,  -1198.05f,  -792.0f,   16.35f,  RestaurantSprite, 17.85f},
    {Restaurant,  -657.49f,  -678.9f,   31.47f,   -657.49f,  -678.9f,   31.47f,  RestaurantSprite, 32.97f},
    {Restaurant, -1546.65f,  -467.2f,   36.18f,  -1546.65f,  -467.2f,   36.18f,  RestaurantSprite, 37.68f},
    {Restaurant,    81.35f,   274.44f, 110.21f,     81.35f,   274.44f, 110.21f,  RestaurantSprite, 111.71f},
    {Restaurant,  1590.45f,  6448.58f,  25.31f,   1590.45f,  6448.58f,  25.31f,  RestaurantSprite, 26.81f},
    {Restaurant,   132.37f, -1462.06f,  29.35f,    132.37f, -1462.06f,  29.35f,  RestaurantSprite, 30.85f},

    {HomeFridge,   -11.85f,   516.64f, 174.62f,  0, 0, 0, 0, 0},
    {HomeFridge,  -803.35f,   185.68f,  72.6f,   0, 0, 0, 0, 0},
    {HomeFridge,  1973.06f,  3819.37f,  33.42f,  0, 0, 0, 0, 0},
    {HomeFridge,    93.24f, -1291.39f,  29.26f,  0, 0, 0, 0, 0},
    {HomeFridge,   -10.23f, -1430.29f,  31.1f,   0, 0, 0, 0, 0},
    {HomeFridge, -1153.85f, -1520.11f,  10.63f,  0, 0, 0, 0, 0},

    {Motel,        556.11f, -1758.89f,  34.94f,    556.11f, -1758.89f,  33.44f,  MotelSprite,      34.94f},
    {Motel,        366.59f,  2625.34f,  46.16f,    366.59f,  2625.34f,  44.66f,  MotelSprite,      46.16f},
    {Motel,      -1338.83f,  -941.2f,   13.55f,  -1338.83f,  -941.2f,   12.35f,  MotelSprite,      13.55f},
    {Motel,       -101.85f,  6344.84f,  37.0f,    -101.85f,  6344.84f,  35.5f,   MotelSprite,      37.0f},
    {Motel,      -1481.53f,  -652.98f,  31.08f,  -1481.53f,  -652.98f,  29.58f,  MotelSprite,      31.08f},
    {Motel,        321.1f,   -197.78f,  59.51f,    321.1f,   -197.78f,  58.01f,  MotelSprite,      59.51f},
    {Motel,       1141.13f,  2654.67f,  39.65f,   1141.13f,  2654.67f,  38.15f,  MotelSprite,      39.65f},
};
// clang-format on
