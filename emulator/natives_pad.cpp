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
