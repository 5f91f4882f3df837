// The controls a scenario names in `pad down|up|tap`: the ones the plug-ins read or disable and
// the controller's buttons, by the game's INPUT_ names, or any control by its index.
#include <string>
#include <string_view>

#include "scenario/letters.h"
#include "scenario/reader.h"
#include "scenario/syntax.h"

namespace {

struct ControlName {
    const char* name;
    int control;
};

// Control indices as the game's input list numbers them.
constexpr ControlName ControlNames[] = {
    {"CHARACTER_WHEEL", 19},  {"PHONE", 27},
    {"SELECT_WEAPON", 37},    {"CONTEXT", 51},
    {"FRONTEND_DOWN", 187},   {"FRONTEND_UP", 188},
    {"FRONTEND_LEFT", 189},   {"FRONTEND_RIGHT", 190},
    {"FRONTEND_PAUSE", 199},  {"FRONTEND_PAUSE_ALTERNATE", 200},
    {"FRONTEND_ACCEPT", 201}, {"FRONTEND_CANCEL", 202},
    {"FRONTEND_X", 203},      {"FRONTEND_Y", 204},
    {"FRONTEND_LB", 205},     {"FRONTEND_RB", 206},
    {"FRONTEND_LT", 207},     {"FRONTEND_RT", 208},
};

constexpr int HighestControl = 359;

} // namespace

int ControlByName(const std::string& name) {
    std::string_view bare = name;
    if (SameInAnyCase(bare.substr(0, 6), "INPUT_")) {
        bare.remove_prefix(6);
    }
    for (const ControlName& row : ControlNames) {
        if (SameInAnyCase(bare, row.name)) {
            return row.control;
        }
    }
    long long control = 0;
    return scenario_syntax::ParseInteger(std::string(bare), 0, HighestControl, &control)
               ? static_cast<int>(control)
               : -1;
}
