// Natives of the controls. A control group or index outside the game's lists is a fault: the
// game would read past its tables.
#include <string>

#include "native_handlers.h"

namespace {

bool CheckedControl(const NativeCall& call, const char* native) {
    const int group = call.Int(0), control = call.Int(1);
    if (ControlPad::ValidGroup(group) && ControlPad::ValidControl(control)) {
        return true;
    }
    G().Fault(std::string(native) + " given control group " + std::to_string(group) +
              " and control " + std::to_string(control));
    return false;
}

ControlPad& Pad() {
    return W().controls;
}

} // namespace

void Native_IS_CONTROL_PRESSED(const NativeCall& call) {
    const std::uint64_t frame = G().Frame();
    call.ReturnBool(CheckedControl(call, "IS_CONTROL_PRESSED") &&
                    Pad().Pressed(call.Int(1), frame) &&
                    !Pad().Disabled(call.Int(0), call.Int(1), frame));
}

void Native_IS_CONTROL_JUST_PRESSED(const NativeCall& call) {
    const std::uint64_t frame = G().Frame();
    call.ReturnBool(CheckedControl(call, "IS_CONTROL_JUST_PRESSED") &&
                    Pad().JustPressed(call.Int(1), frame) &&
                    !Pad().Disabled(call.Int(0), call.Int(1), frame));
}

// The disabled forms answer whether or not the control is disabled.
void Native_IS_DISABLED_CONTROL_PRESSED(const NativeCall& call) {
    call.ReturnBool(CheckedControl(call, "IS_DISABLED_CONTROL_PRESSED") &&
                    Pad().Pressed(call.Int(1), G().Frame()));
}

void Native_IS_DISABLED_CONTROL_JUST_PRESSED(const NativeCall& call) {
    call.ReturnBool(CheckedControl(call, "IS_DISABLED_CONTROL_JUST_PRESSED") &&
                    Pad().JustPressed(call.Int(1), G().Frame()));
}

// For the rest of the current frame only. The related actions the third argument names are
// not modelled: the plug-ins disable each control they mean.
void Native_DISABLE_CONTROL_ACTION(const NativeCall& call) {
    if (CheckedControl(call, "DISABLE_CONTROL_ACTION")) {
        Pad().Disable(call.Int(0), call.Int(1), G().Frame());
    }
}

// The group argument is not looked at: one keyboard and one controller serve every group.
void Native_IS_USING_KEYBOARD_AND_MOUSE(const NativeCall& call) {
    call.ReturnBool(Pad().LastDevice() == ControlPad::Keyboard);
}

// True in the frame the last input moved between the keyboard and the controller.
void Native_HAVE_CONTROLS_CHANGED(const NativeCall& call) {
    (void)call.Int(0);
    call.ReturnBool(Pad().DeviceChanged(G().Frame()));
}

namespace {

// The button strings this game hands out: a key cap with its name on the keyboard, the
// controller's glyph by name. Controls not listed get a placeholder of their number.
struct ButtonString {
    int control;
    const char* keyboard;
    const char* controller;
};

const ButtonString ButtonStrings[] = {
    {19, "t_ALT", "b_DPAD_DOWN"},   {27, "t_UP", "b_DPAD_UP"},
    {37, "t_TAB", "b_LB"},          {51, "t_E", "b_DPAD_RIGHT"},
    {187, "t_DOWN", "b_DPAD_DOWN"}, {188, "t_UP", "b_DPAD_UP"},
    {189, "t_LEFT", "b_DPAD_LEFT"}, {190, "t_RIGHT", "b_DPAD_RIGHT"},
    {201, "t_RETURN", "b_A"},       {202, "t_BACK", "b_B"},
    {203, "t_SPACE", "b_X"},        {204, "t_TAB", "b_Y"},
    {205, "t_Q", "b_LB"},           {206, "t_E", "b_RB"},
};

} // namespace

void Native_GET_CONTROL_INSTRUCTIONAL_BUTTONS_STRING(const NativeCall& call) {
    if (!CheckedControl(call, "GET_CONTROL_INSTRUCTIONAL_BUTTONS_STRING")) {
        call.ReturnPointer("");
        return;
    }
    (void)call.Bool(2);
    const bool keyboard = Pad().LastDevice() == ControlPad::Keyboard;
    for (const ButtonString& b : ButtonStrings) {
        if (b.control == call.Int(1)) {
            call.ReturnPointer(keyboard ? b.keyboard : b.controller);
            return;
        }
    }
    call.ReturnPointer(keyboard ? "t_?" : "b_?");
}
