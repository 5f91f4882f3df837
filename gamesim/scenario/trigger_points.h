// gamesim's own table of the places where the plug-ins react to the player: the store trigger
// points, the restaurant, fridge and motel trigger positions, what the sandbox page calls each
// and which plug-in puts a blip on it. The scenarios' `at`, the soak's walks, the invariants'
// reaches and the sandbox's place list all read it. Kept apart from the plug-ins' tables on
// purpose, so that a wrong number in either shows up as a failing scenario.
#pragma once

#include <string>

struct TriggerPoint {
    float x, y, z;
};

// The kinds `at KIND N` takes, in the table's order.
constexpr int PlaceKindCount = 4;
extern const char* const PlaceKinds[PlaceKindCount];

// How many points a kind ("store", "restaurant", "fridge", "motel") has; 0 for no such kind.
int TriggerPointCount(const std::string& kind);
// Point `number` (1-based, in the order the places are usually listed) of a kind.
TriggerPoint TriggerPointOf(const std::string& kind, int number);
// What a place is called on the sandbox page: "24/7" or "Liquor Store" for a store, else the kind.
std::string TriggerPointName(const std::string& kind, int number);
// How many places a plug-in ("Larderwick", "Supperwell") marks with a blip.
int BlipsOf(const char* plugin);
// A count of gamesim's own table written as a scenario's value: `places.blips` (the places
// either plug-in marks) or `places.blips.Larderwick`/`.Supperwell`. False for any other word.
bool PlacesCount(const std::string& word, int* count);
