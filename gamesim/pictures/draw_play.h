// The screen picture's drawing of the play (draw_play.cpp): the player's ped, the instructional
// buttons, and control tokens shown as buttons.
#pragma once

#include <cairo.h>

#include <string>

#include "world.h"

// The faces the pictures draw with: the game's fonts' stand-in, and one for the Korean, Chinese
// and Japanese letters it lacks (scripts/install-deps.sh installs both).
constexpr const char* LatinFamily = "DejaVu Sans";
constexpr const char* FullWidthFamily = "WenQuanYi Micro Hei";

// The text with each control token it holds (~INPUT_CONTEXT~) as the button the device in use
// shows for it.
std::string WithTokensShown(const std::string& text, bool controller);
void DrawPlayer(cairo_t* cr, const World& world, int width, int height);
void DrawButtons(cairo_t* cr, const World& world, int width, int height);
