// What the game is busy with, asked of the game only where the answer decides something: near a
// place, on a key press, while a menu is open. Nothing is remembered between asks.
#pragma once

#include "native_table.h"

// The pause menu in any of its states, a cutscene, a character switch, a loading screen: an open
// menu hides and takes no input while one of these holds.
bool MenuHidden();
// Any of the above, or the phone out, the player's control off, or the screen not faded in:
// nothing is offered, sold, eaten or served.
bool GameBusy(Player player);
// The ped ragdolls, falls, climbs, swims, is in cover, fights, shoots or has a parachute out:
// nothing is eaten and no time is skipped.
bool PedBusy(Ped ped);
// The ped ragdolls, falls, climbs, swims or has a parachute out, its body the game's for now:
// no shop opens either. In cover or fighting the player still stands where they chose to.
bool PedOffItsFeet(Ped ped);
// A mission is running: no meal and no night.
bool OnMission();
// The player is dead or being arrested: the game shows its own wasted or busted screen, and
// nothing is offered, sold or served.
bool PlayerTakenOver(Player player);
