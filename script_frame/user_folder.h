// Where a plug-in keeps its files: the game folder first, and %LOCALAPPDATA%\NAME, the player's
// own folder, when the game folder cannot be written (a game under Program Files, say); there, a
// file of each game folder's own.
#pragma once

#include <string>

#include "host.h"

// %LOCALAPPDATA%\NAME\ with its trailing backslash, or "" when Windows names no such folder.
std::string UserFolder(const char* pluginName);
// Makes the folder if it is not there yet; true when it is there afterwards.
bool MakeUserFolder(const std::string& folder);
// True when the path names an existing file; *lastWrite then holds its last write time.
bool FileLastWrite(const std::string& path, std::uint64_t* lastWrite);
// How the log and the players' messages name a file of the per-user folder, the same on every
// machine.
std::string UserFolderShownName(const char* pluginName, const char* fileName);
// The game folder's full path as Windows names it (the current folder, where ".\NAME.ini" is
// found); "" when Windows cannot tell it.
std::string GameFolderPath();
// The per-user file that belongs to one game folder: "NAME-", sixteen hexadecimal digits made
// from the folder's full path (letter case and slashes as Windows ignores them), ".ini". Two
// installs on one Windows account never share it.
std::string GameFolderFileName(const char* pluginName, const std::string& gameFolder);
