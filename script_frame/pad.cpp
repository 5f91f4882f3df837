// Owns the reading of the controller through the control natives and the table of controls a
// menu disables. Frontend navigation is read in the frontend group, the context action and the
// game's own screens in the player group, as the game's scripts do.
#include "pad.h"

#include "natives.h"

struct DisabledControl {
    int group;
    int control;
};

static const DisabledControl MenuControls[] = {
    {PlayerControlGroup, ControlPhone},
    {PlayerControlGroup, ControlSelectWeapon},
    {PlayerControlGroup, ControlCharacterWheel},
    {PlayerControlGroup, ControlContext},
    {PlayerControlGroup, ControlFrontendPause},
    {PlayerControlGroup, ControlFrontendPauseAlternate},
    {FrontendControlGroup, ControlFrontendUp},
    {FrontendControlGroup, ControlFrontendDown},
    {FrontendControlGroup, ControlFrontendLeft},
    {FrontendControlGroup, ControlFrontendRight},
    {FrontendControlGroup, ControlFrontendAccept},
    {FrontendControlGroup, ControlFrontendCancel},
};

bool PadInUse() {
    return controllerMode && !IS_USING_KEYBOARD_AND_MOUSE(FrontendControlGroup);
}

bool PadJustPressed(int group, int control) {
    return IS_CONTROL_JUST_PRESSED(group, control);
}

bool PadPressed(int group, int control) {
    return IS_CONTROL_PRESSED(group, control);
}

bool PadComboJustPressed(const PadCombo& combo) {
    return IS_CONTROL_PRESSED(FrontendControlGroup, combo.held) &&
           IS_CONTROL_JUST_PRESSED(FrontendControlGroup, combo.pressed);
}

bool MenuPadPressed(int control) {
    return IS_DISABLED_CONTROL_PRESSED(FrontendControlGroup, control);
}

bool MenuPadComboJustPressed(const PadCombo& combo) {
    return IS_DISABLED_CONTROL_PRESSED(FrontendControlGroup, combo.held) &&
           IS_DISABLED_CONTROL_JUST_PRESSED(FrontendControlGroup, combo.pressed);
}

void DisableMenuControls() {
    for (const DisabledControl& row : MenuControls) {
        DISABLE_CONTROL_ACTION(row.group, row.control, true);
    }
}
