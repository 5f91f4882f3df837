// The places `at KIND N` stands on, one row each: nineteen stores (fourteen 24/7 then five
// Liquor Stores), nine restaurants, six home fridges and seven motels, each kind in its usual
// order. A motel's point is its trigger, where its marker stands, not its blip.
#include "scenario/trigger_points.h"

#include <cstring>

namespace {

// One place: its kind as `at` names it, its name on the sandbox page, the plug-in marking it, and
// its trigger point.
struct PlaceRow {
    const char* kind;
    const char* name;   // on the sandbox page
    const char* blipOf; // the plug-in that marks it on the map; fridges have no blip
    TriggerPoint point;
};

// Order matters: a place's number is its position among the rows of the same kind, so moving a row
// renumbers every `at` of that kind after it. The kind strings must match PlaceKinds exactly,
// since lookups compare them with ==.
const PlaceRow Places[] = {
    {"store", "24/7", "Larderwick", {33.96f, -1343.21f, 29.49f}},               // 1
    {"store", "24/7", "Larderwick", {-52.68f, -1747.71f, 29.42f}},              // 2
    {"store", "24/7", "Larderwick", {1153.03f, -320.5f, 69.2f}},                // 3
    {"store", "24/7", "Larderwick", {2553.69f, 390.48f, 108.62f}},              // 4
    {"store", "24/7", "Larderwick", {-1831.16f, 789.74f, 138.31f}},             // 5
    {"store", "24/7", "Larderwick", {-3045.7f, 592.3f, 7.9f}},                  // 6
    {"store", "24/7", "Larderwick", {-3245.33f, 1009.75f, 12.83f}},             // 7
    {"store", "24/7", "Larderwick", {-717.26f, -909.69f, 19.21f}},              // 8
    {"store", "24/7", "Larderwick", {540.22f, 2666.06f, 42.15f}},               // 9
    {"store", "24/7", "Larderwick", {2679.16f, 3289.64f, 55.24f}},              // 10
    {"store", "24/7", "Larderwick", {1966.32f, 3748.16f, 32.34f}},              // 11
    {"store", "24/7", "Larderwick", {1707.82f, 4929.66f, 42.06f}},              // 12
    {"store", "24/7", "Larderwick", {1738.13f, 6414.62f, 35.03f}},              // 13
    {"store", "24/7", "Larderwick", {382.68f, 327.91f, 103.56f}},               // 14
    {"store", "Liquor Store", "Larderwick", {1136.94f, -979.01f, 46.41f}},      // 15
    {"store", "Liquor Store", "Larderwick", {-1226.07f, -907.25f, 12.32f}},     // 16
    {"store", "Liquor Store", "Larderwick", {-1486.4f, -382.37f, 40.16f}},      // 17
    {"store", "Liquor Store", "Larderwick", {-2969.68f, 387.94f, 15.04f}},      // 18
    {"store", "Liquor Store", "Larderwick", {1169.0f, 2707.68f, 38.15f}},       // 19
    {"restaurant", "restaurant", "Supperwell", {-1182.93f, -883.92f, 15.5f}},   // 1
    {"restaurant", "restaurant", "Supperwell", {-1687.57f, -1092.02f, 13.15f}}, // 2
    {"restaurant", "restaurant", "Supperwell", {-1552.4f, -440.19f, 40.51f}},   // 3
    {"restaurant", "restaurant", "Supperwell", {-1198.05f, -792.0f, 16.35f}},   // 4
    {"restaurant", "restaurant", "Supperwell", {-657.49f, -678.9f, 31.47f}},    // 5
    {"restaurant", "restaurant", "Supperwell", {-1546.65f, -467.2f, 36.18f}},   // 6
    {"restaurant", "restaurant", "Supperwell", {81.35f, 274.44f, 110.21f}},     // 7
    {"restaurant", "restaurant", "Supperwell", {1590.45f, 6448.58f, 25.31f}},   // 8
    {"restaurant", "restaurant", "Supperwell", {132.37f, -1462.06f, 29.35f}},   // 9
    {"fridge", "fridge", nullptr, {-11.85f, 516.64f, 174.62f}},                 // 1
    {"fridge", "fridge", nullptr, {-803.35f, 185.68f, 72.6f}},                  // 2
    {"fridge", "fridge", nullptr, {1973.06f, 3819.37f, 33.42f}},                // 3
    {"fridge", "fridge", nullptr, {93.24f, -1291.39f, 29.26f}},                 // 4
    {"fridge", "fridge", nullptr, {-10.23f, -1430.29f, 31.1f}},                 // 5
    {"fridge", "fridge", nullptr, {-1153.85f, -1520.11f, 10.63f}},              // 6
    {"motel", "motel", "Supperwell", {556.11f, -1758.89f, 34.94f}},             // 1
    {"motel", "motel", "Supperwell", {366.59f, 2625.34f, 46.16f}},              // 2
    {"motel", "motel", "Supperwell", {-1338.83f, -941.2f, 13.55f}},             // 3
    {"motel", "motel", "Supperwell", {-101.85f, 6344.84f, 37.0f}},              // 4
    {"motel", "motel", "Supperwell", {-1481.53f, -652.98f, 31.08f}},            // 5
    {"motel", "motel", "Supperwell", {321.1f, -197.78f, 59.51f}},               // 6
    {"motel", "motel", "Supperwell", {1141.13f, 2654.67f, 39.65f}},             // 7
};

} // namespace

// The kinds in the order they first appear in Places.
const char* const PlaceKinds[PlaceKindCount] = {"store", "restaurant", "fridge", "motel"};

// Row `number` (1-based) of a kind, or null.
static const PlaceRow* FindPlace(const std::string& kind, int number) {
    // `++seen` runs only for rows of the wanted kind, since && stops early, so `number` counts
    // within that kind. For example, store 15 is the fifteenth store row, the first Liquor Store.
    // A number of 0 or less, or past the kind's last row, matches nothing and gives null.
    int seen = 0;
    for (const PlaceRow& row : Places) {
        if (kind == row.kind && ++seen == number) {
            return &row;
        }
    }
    return nullptr;
}

// Counts rows of the kind: 19 stores, 9 restaurants, 6 fridges, 7 motels. The match is exact and
// case-sensitive, so "Store" gives 0.
int TriggerPointCount(const std::string& kind) {
    int count = 0;
    for (const PlaceRow& row : Places) {
        count += kind == row.kind ? 1 : 0;
    }
    return count;
}

// A number out of range yields the point 0, 0, 0 rather than failing, so a caller checks it
// against TriggerPointCount first.
TriggerPoint TriggerPointOf(const std::string& kind, int number) {
    const PlaceRow* row = FindPlace(kind, number);
    return row ? row->point : TriggerPoint{0, 0, 0};
}

std::string TriggerPointName(const std::string& kind, int number) {
    const PlaceRow* row = FindPlace(kind, number);
    // An unknown kind or number gives back the kind itself.
    return row ? row->name : kind;
}

// Fridges have no blip plug-in and are skipped before strcmp; `plugin` must not be null. From the
// table, Larderwick marks 19 places and Supperwell 16 (9 restaurants and 7 motels).
int BlipsOf(const char* plugin) {
    int count = 0;
    for (const PlaceRow& row : Places) {
        count += row.blipOf != nullptr && std::strcmp(row.blipOf, plugin) == 0 ? 1 : 0;
    }
    return count;
}

// The sum of both plug-ins' blips: 19 + 16 = 35 from the table.
bool PlacesCount(const std::string& word, int* count) {
    if (word == "places.blips") {
        *count = BlipsOf("Larderwick") + BlipsOf("Supperwell");
        return true;
    }
    // Builds each full word, such as "places.blips.Supperwell", and compares it exactly, so a
    // different case is not recognised.
    for (const char* plugin : {"Larderwick", "Supperwell"}) {
        if (word == std::string("places.blips.") + plugin) {
            *count = BlipsOf(plugin);
            return true;
        }
    }
    return false;
}
