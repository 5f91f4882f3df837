// Which saved Larderwick.ini a game start reads its counts from (save_files.cpp).
#pragma once

#include <string>

// The name, relative to gameDir as found on disk, of the file Larderwick reads its counts from:
// the per-user file (LocalAppData/Larderwick/Larderwick.ini) whenever it is there, else the game
// folder's Larderwick.ini; "" when neither exists. Names match
// in any case, as on Windows.
std::string StartingSaveFile(const std::string& gameDir);
