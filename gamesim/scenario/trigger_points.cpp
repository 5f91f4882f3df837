// The trigger points `at KIND N` stands on: nineteen stores (fourteen 24/7 then five Liquor
// Stores), nine restaurants, six home fridges and seven motels, each in its usual order.
#include "scenario/trigger_points.h"

#include <cstddef>

static const TriggerPoint StorePoints[] = {
    /* 1 24/7 */ {33.96f, -1343.21f, 29.49f},
    /* 2 24/7 */ {-52.68f, -1747.71f, 29.42f},
    /* 3 24/7 */ {1153.03f, -320.5f, 69.2f},
    /* 4 24/7 */ {2553.69f, 390.48f, 108.62f},
    /* 5 24/7 */ {-1831.16f, 789.74f, 138.31f},
    /* 6 24/7 */ {-3045.7f, 592.3f, 7.9f},
    /* 7 24/7 */ {-3245.33f, 1009.75f, 12.83f},
    /* 8 24/7 */ {-717.26f, -909.69f, 19.21f},
    /* 9 24/7 */ {540.22f, 2666.06f, 42.15f},
    /* 10 24/7 */ {2679.16f, 3289.64f, 55.24f},
    /* 11 24/7 */ {1966.32f, 3748.16f, 32.34f},
    /* 12 24/7 */ {1707.82f, 4929.66f, 42.06f},
    /* 13 24/7 */ {1738.13f, 6414.62f, 35.03f},
    /* 14 24/7 */ {382.68f, 327.91f, 103.56f},
    /* 15 Liquor Store */ {1136.94f, -979.01f, 46.41f},
    /* 16 Liquor Store */ {-1226.07f, -907.25f, 12.32f},
    /* 17 Liquor Store */ {-1486.4f, -382.37f, 40.16f},
    /* 18 Liquor Store */ {-2969.68f, 387.94f, 15.04f},
    /* 19 Liquor Store */ {1169.0f, 2707.68f, 38.15f},
};

static const TriggerPoint RestaurantPoints[] = {
    /* 1 */ {-1182.93f, -883.92f, 15.5f},
    /* 2 */ {-1687.57f, -1092.02f, 13.15f},
    /* 3 */ {-1552.4f, -440.19f, 40.51f},
    /* 4 */ {-1198.05f, -792.0f, 16.35f},
    /* 5 */ {-657.49f, -678.9f, 31.47f},
    /* 6 */ {-1546.65f, -467.2f, 36.18f},
    /* 7 */ {81.35f, 274.44f, 110.21f},
    /* 8 */ {1590.45f, 6448.58f, 25.31f},
    /* 9 */ {132.37f, -1462.06f, 29.35f},
};

static const TriggerPoint FridgePoints[] = {
    /* 1 */ {-11.85f, 516.64f, 174.62f},
    /* 2 */ {-803.35f, 185.68f, 72.6f},
    /* 3 */ {1973.06f, 3819.37f, 33.42f},
    /* 4 */ {93.24f, -1291.39f, 29.26f},
    /* 5 */ {-10.23f, -1430.29f, 31.1f},
    /* 6 */ {-1153.85f, -1520.11f, 10.63f},
};

// The motels' trigger positions, which are also where their markers stand (not the blips).
static const TriggerPoint MotelPoints[] = {
    /* 1 */ {556.11f, -1758.89f, 34.94f},
    /* 2 */ {366.59f, 2625.34f, 46.16f},
    /* 3 */ {-1338.83f, -941.2f, 13.55f},
    /* 4 */ {-101.85f, 6344.84f, 37.0f},
    /* 5 */ {-1481.53f, -652.98f, 31.08f},
    /* 6 */ {321.1f, -197.78f, 59.51f},
    /* 7 */ {1141.13f, 2654.67f, 39.65f},
};

struct PointKind {
    const char* name;
    const TriggerPoint* points;
    int count;
};

#define LW_POINTS(table) table, static_cast<int>(sizeof(table) / sizeof(table[0]))

static const PointKind PointKinds[] = {
    {"store", LW_POINTS(StorePoints)},
    {"restaurant", LW_POINTS(RestaurantPoints)},
    {"fridge", LW_POINTS(FridgePoints)},
    {"motel", LW_POINTS(MotelPoints)},
};

static const PointKind* FindKind(const std::string& kind) {
    for (const PointKind& k : PointKinds) {
        if (kind == k.name) {
            return &k;
        }
    }
    return nullptr;
}

std::string TriggerPointName(const std::string& kind, int number) {
    constexpr int FirstLiquorStore = 15; // the stores' table above: fourteen 24/7 first
    if (kind == "store") {
        return number >= FirstLiquorStore ? "Liquor Store" : "24/7";
    }
    return kind;
}

int TriggerPointCount(const std::string& kind) {
    const PointKind* k = FindKind(kind);
    return k ? k->count : 0;
}

TriggerPoint TriggerPointOf(const std::string& kind, int number) {
    const PointKind* k = FindKind(kind);
    if (!k || number < 1 || number > k->count) {
        return {0, 0, 0};
    }
    return k->points[number - 1];
}
