// The keys and controls a player can change, and the controller mode: read once at start-up
// from the [Keys] and [Options] sections of the plug-in's INI file. Unset, every key is the one
// the plug-ins have always read and the controller mode is off.
#pragma once

#include <string>

// Virtual-key codes; KeyOff (0) for a key the player switched off.
struct KeyBindings {
    int interact;      // E: shop at a store, a meal, a night or the fridge at a place
    int menuUp[2];     // numeric keypad 8, Left arrow
    int menuDown[2];   // numeric keypad 2, Right arrow
    int menuSelect[2]; // numeric keypad 5, Return; held, keeps eating, drinking or smoking
    int menuClose[3];  // numeric keypad 0, Backspace, Alt (the menu key closes too)
    int saveModifier;  // Left Control ...
    int save;          // ... + E: save the counts
    int blipsModifier; // Left Control ...
    int blips;         // ... + B: hide or show the map blips
};

// Two controls of the controller: the first held while the second is pressed.
struct PadCombo {
    int held;
    int pressed;
};
struct PadBindings {
    PadCombo inventory; // opens and closes the inventory menu
    PadCombo save;
    PadCombo blips;
};

extern KeyBindings keyBindings;
extern PadBindings padBindings;
extern bool controllerMode; // [Options] Controller=1

// Reads [Keys] and [Options] Controller from the INI file at `path`. Larderwick gives its file
// alone. Supperwell gives Larderwick's as `fallbackPath` too: each key both plug-ins act on (the
// interact key, the blip chord) and the options come from its own file, or when that leaves one
// unset from Larderwick's; of Larderwick's own keys it reads only the save chord's modifier, and
// from Larderwick's file alone. A value that names no key (or no control) is logged with the
// file and line it is on, and the default kept; a value set is logged as it was taken, with the
// file it came from when there are two.
void LoadKeySettings(const char* path, const char* fallbackPath = nullptr);

// Which plug-ins act on a [Keys] name (in any case): both, Larderwick alone (the menus, the
// save and the inventory's controls), or none, since it is no key setting.
enum KeyOwner { NoKeySetting, BothPlugins, LarderwickKey };
KeyOwner KeySettingOwner(const std::string& name);

// An on/off setting of [Options]: yes/no, true/false, on/off and 1/0, in any case.
enum SwitchSetting { SwitchUnset = -1, SwitchOff = 0, SwitchOn = 1, SwitchNeither = 2 };
SwitchSetting SwitchOfSetting(const std::string& text);
// [Options] `key` from `path`, or from `fallbackPath` when `path` leaves it unset (null: none);
// *source is the file it came from.
SwitchSetting ReadSwitchSetting(const char* key, const char* path, const char* fallbackPath,
                                std::string* text, const char** source);

// The StatusLine for a prompt that names the interact key where the text has "{key}": the key as
// the player's keyboard names it, in the language the text was just taken in, or with the
// controller in use (`pad`) the game's token for its context control, which the game draws as the
// button bound to it, the one the plug-ins read.
void SetKeyPrompt(const char* text, bool pad);

// The first of a key and its alternatives that is not switched off; KeyOff when all are.
int FirstKey(const int* codes, int count);

// KeyHeld and AsyncKeyDown over a key and its alternatives, asked in order until one answers
// true; a switched-off key is not asked.
bool AnyKeyHeld(const int* codes, int count);
bool AnyKeyDown(const int* codes, int count);
// Presses not yet taken of a key or its alternatives: whether one waits, taking one (of the
// first key that has one), taking them all.
bool AnyKeyPressWaiting(const int* codes, int count);
void TakeAnyKeyPress(const int* codes, int count);
void ForgetAnyKeyPresses(const int* codes, int count);
