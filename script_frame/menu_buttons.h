// The game's instructional buttons under an open menu: which key or button does what. The
// movie is asked for once at start-up and drawn only in frames a menu is open; its slots are
// written again only when the buttons or their texts change, or the last input moved between
// the keyboard and the controller.
#pragma once

// One slot: up to two keys shown together (keyboard), up to two of the game's controls (the
// controller), and the slot's text. KeyOff and NoControl leave a place empty.
struct MenuButtonSlot {
    int keys[2];
    int controls[2];
    const char* label;
};
constexpr int NoControl = -1;
constexpr int MostMenuButtonSlots = 5;

void RequestMenuButtons();
// Lets the game drop the movie: a script main run again by the host lets go of the one its
// last run asked for before it asks anew.
void ReleaseMenuButtons();
// In every frame a menu is drawn: the slots, keys shown unless the controller mode is on and the
// controller gave the last input.
void DrawMenuButtons(const MenuButtonSlot* slots, int count);
// A menu closed: the next one asks afresh which device gave the last input.
void MenuButtonsClosed();
