// Which saved Larderwick.ini a game start reads its counts from (save_files.cpp).
#pragma once

#include <string>

// The path of the file Larderwick reads its counts from in gameDir: the per-user file
// (LocalAppData/Larderwick/Larderwick.ini) when it is there and not older than the game
// folder's Larderwick.ini, else the game folder's.
std::string StartingSaveFile(const std::string& gameDir);
