// One frame of the emulated game as the sandbox page draws it: the state document's player, cash,
// clock, screen (draw list, markers, fade, status texts and menus) and blips, and beside the
// screen's texts their layout, so that the page draws them where `picture` does.
#pragma once

#include "scenario/reader.h"

class Game;

Json PageFrame(const Game& game);
