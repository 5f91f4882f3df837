// Owns the emulated controller and the keyboard's share of the controls: the presses, the
// frames they are seen in, the device of the last input and the controls disabled per frame.
// Disabling lasts one frame, as in the game: a disable is a stamp of the frame it was made in,
// so nothing has to be cleared between frames.
#include "controls.h"

#include <cctype>

namespace {

// The controls the game gives a key of the keyboard, for the keys the plug-ins' menus use.
// Control indices as the game's input list numbers them (its INPUT_ names beside them).
struct KeyControls {
    int virtualKey;
    int controls[2]; // -1 for none
};
constexpr KeyControls KeyboardControls[] = {
    {0x45, {51, -1}},   // E: INPUT_CONTEXT
    {0x0D, {201, -1}},  // Return: INPUT_FRONTEND_ACCEPT
    {0x08, {202, -1}},  // Backspace: INPUT_FRONTEND_CANCEL
    {0x1B, {200, 202}}, // Escape: INPUT_FRONTEND_PAUSE_ALTERNATE, INPUT_FRONTEND_CANCEL
    {0x26, {27, 188}},  // Up arrow: INPUT_PHONE, INPUT_FRONTEND_UP
    {0x28, {187, -1}},  // Down arrow: INPUT_FRONTEND_DOWN
    {0x25, {189, -1}},  // Left arrow: INPUT_FRONTEND_LEFT
    {0x27, {190, -1}},  // Right arrow: INPUT_FRONTEND_RIGHT
    {0x12, {19, -1}},   // Alt: INPUT_CHARACTER_WHEEL
    {0x09, {37, -1}},   // Tab: INPUT_SELECT_WEAPON
    {0x50, {199, -1}},  // P: INPUT_FRONTEND_PAUSE
};

struct ControlName {
    const char* name;
    int control;
};
// The controls the plug-ins read or disable and the controller's buttons, by name.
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

} // namespace

void ControlPad::Press(int control, std::uint64_t frame, Device from) {
    device_ = from;
    if (!ValidControl(control)) {
        return;
    }
    Control& c = controls_[control];
    if (!c.down) {
        c.down = true;
        c.downAt = frame;
    }
}

void ControlPad::Release(int control, std::uint64_t frame, Device from) {
    device_ = from;
    if (!ValidControl(control)) {
        return;
    }
    Control& c = controls_[control];
    if (c.down) {
        c.down = false;
        c.upAt = frame;
    }
}

void ControlPad::KeyboardKey(int virtualKey, bool down, std::uint64_t frame) {
    device_ = Keyboard;
    for (const KeyControls& key : KeyboardControls) {
        if (key.virtualKey != virtualKey) {
            continue;
        }
        for (int control : key.controls) {
            if (control < 0) {
                continue;
            }
            Control& c = controls_[control];
            // Two keys on one control (Escape and Backspace on cancel): down while either is.
            if (down) {
                if (c.keysHolding++ == 0) {
                    Press(control, frame, Keyboard);
                }
            } else if (c.keysHolding > 0 && --c.keysHolding == 0) {
                Release(control, frame, Keyboard);
            }
        }
    }
}

// A press and release before the same frame still shows that frame as pressed.
bool ControlPad::Pressed(int control, std::uint64_t frame) const {
    const Control& c = controls_[control];
    return c.down || c.downAt == frame;
}

bool ControlPad::JustPressed(int control, std::uint64_t frame) const {
    return controls_[control].downAt == frame;
}

bool ControlPad::JustReleased(int control, std::uint64_t frame) const {
    return controls_[control].upAt == frame;
}

void ControlPad::Disable(int group, int control, std::uint64_t frame) {
    controls_[control].disabledIn[group] = frame;
}

bool ControlPad::Disabled(int group, int control, std::uint64_t frame) const {
    return controls_[control].disabledIn[group] == frame;
}

std::vector<int> ControlPad::Down() const {
    std::vector<int> down;
    for (int i = 0; i < ControlCount; ++i) {
        if (controls_[i].down) {
            down.push_back(i);
        }
    }
    return down;
}

std::vector<int> ControlPad::DisabledIn(int group, std::uint64_t frame) const {
    std::vector<int> disabled;
    for (int i = 0; i < ControlCount; ++i) {
        if (controls_[i].disabledIn[group] == frame) {
            disabled.push_back(i);
        }
    }
    return disabled;
}

int ControlPad::ControlByName(const std::string& name) {
    std::string upper;
    for (char c : name) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper.rfind("INPUT_", 0) == 0) {
        upper.erase(0, 6);
    }
    for (const ControlName& row : ControlNames) {
        if (upper == row.name) {
            return row.control;
        }
    }
    if (upper.empty() || upper.size() > 3 ||
        upper.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int control = std::stoi(upper);
    return ValidControl(control) ? control : -1;
}
