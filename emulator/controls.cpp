// Owns the emulated controller and the keyboard's share of the controls: the presses, the
// frames they are seen in, the device of the last input and the controls disabled per frame.
// Disabling lasts one frame, as in the game: a disable is a stamp of the frame it was made in,
// so nothing has to be cleared between frames.
#include "controls.h"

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

} // namespace

void ControlPad::SetDevice(Device device, std::uint64_t frame) {
    if (device != device_) {
        device_ = device;
        deviceChangedAt_ = frame;
    }
}

bool ControlPad::DeviceChanged(std::uint64_t frame) const {
    return deviceChangedAt_ == frame;
}

void ControlPad::Press(int control, std::uint64_t frame, Device from) {
    SetDevice(from, frame);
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
    SetDevice(from, frame);
    if (!ValidControl(control)) {
        return;
    }
    controls_[control].down = false;
}

void ControlPad::KeyboardKey(int virtualKey, bool down, std::uint64_t frame) {
    SetDevice(Keyboard, frame);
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
