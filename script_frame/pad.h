// The controller, read through the game's own controls while the controller mode is on, and
// the game's controls a menu takes for itself while it is open (in either mode).
#pragma once

#include "key_settings.h"

// Control groups the control natives take.
constexpr int PlayerControlGroup = 0;
constexpr int FrontendControlGroup = 2;

// Control indices of the game's input list (the names are its INPUT_ names); our native reference
// lists natives only, so these are the game's facts as its control list numbers them.
enum GameControl : int {
    ControlCharacterWheel = 19, // INPUT_CHARACTER_WHEEL: Alt, the d-pad's down held
    ControlPhone = 27,          // INPUT_PHONE: Up arrow, the d-pad's up
    ControlSelectWeapon = 37,   // INPUT_SELECT_WEAPON: the weapon wheel, Tab, left shoulder
    ControlContext = 51,        // INPUT_CONTEXT: E, the d-pad's right ("press to interact")
    ControlFrontendDown = 187,  // INPUT_FRONTEND_DOWN
    ControlFrontendUp = 188,    // INPUT_FRONTEND_UP
    ControlFrontendLeft = 189,  // INPUT_FRONTEND_LEFT
    ControlFrontendRight = 190, // INPUT_FRONTEND_RIGHT
    ControlFrontendPause = 199, // INPUT_FRONTEND_PAUSE: Start, P
    ControlFrontendPauseAlternate = 200, // INPUT_FRONTEND_PAUSE_ALTERNATE: Escape
    ControlFrontendAccept = 201,         // INPUT_FRONTEND_ACCEPT: A, Return
    ControlFrontendCancel = 202,         // INPUT_FRONTEND_CANCEL: B, Backspace
};

// Asked once per tick (and per menu poll): the controller mode is on and the game says the last
// input came from a controller. Only then are controls read, so that a key the game also maps to
// a control (E is the context action too) never counts twice. Makes no call with the mode off.
bool PadInUse();

// Outside a menu, the game's own answer (a control the game disabled stays unpressed).
bool PadJustPressed(int group, int control);
bool PadPressed(int group, int control);
// The first control held while the second was just pressed.
bool PadComboJustPressed(const PadCombo& combo);

// Inside a menu, whose controls are disabled: the controller's own state.
bool MenuPadPressed(int control);
bool MenuPadComboJustPressed(const PadCombo& combo);

// Disables, for this frame, the game's controls our menu keys would also work (the phone, the
// weapon wheel, the pause menu, the context action, frontend navigation). Called in every frame
// a menu is drawn.
void DisableMenuControls();
