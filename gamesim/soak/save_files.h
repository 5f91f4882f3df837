// Which saved Larderwick.ini a game start reads its counts from (save_files.cpp).
#pragma once

#include <string>

// The name, relative to gameDir as found on disk, of the file Larderwick reads its counts from:
// the game folder's own per-user file (LocalAppData/Larderwick/Larderwick-<16 hex digits>.ini)
// whenever it is there; else 1.1.0's per-user file (LocalAppData/Larderwick/Larderwick.ini), but
// only when the game folder's Larderwick.ini cannot be written; else the game folder's
// Larderwick.ini; "" when none of them exists. Names match in any case, as on Windows.
std::string StartingSaveFile(const std::string& gameDir);
