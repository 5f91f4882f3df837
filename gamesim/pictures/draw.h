// PNG pictures of the emulated game: the screen as the natives drew it in the last completed
// frame, and a map of the game world with the blips, the markers and the player.
#pragma once

#include <string>

#include "world.h"

bool WriteScreenPicture(const World& world, const std::string& path, std::string* error);
bool WriteMapPicture(const World& world, const std::string& path, std::string* error);
// Whether the face the pictures draw Korean, Chinese and Japanese letters with is installed
// (Linux build); without it they come out as boxes, which stderr says once.
bool FullWidthFaceInstalled();
