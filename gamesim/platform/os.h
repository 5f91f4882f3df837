// What gamesim needs of the operating system that differs between Linux and Windows: finding,
// loading and entering a plug-in library, the folder of the gamesim executable, a fresh
// temporary folder, and playing a scenario apart so that plug-in globals start fresh each time.
#pragma once

#include <functional>
#include <string>

#include "host.h"

// The file a plug-in of this name is built as ("Larderwick" -> "Larderwick.so" or ".asi").
std::string PluginFileName(const std::string& name);

// Loads the plug-in library at `path`, its symbols resolved now and kept to itself, and enters
// it (DllMain, process attach, then a thread attach as the game starts its threads): on Linux
// gamesim calls the library's DllMain, on Windows the system loader does, and the plug-in's
// GetTickCount and GetAsyncKeyState are then pointed at the emulated game. Call it between the
// game's BeginLoading and EndLoading, so that what the entry registers belongs to that plug-in.
// False with `error` set when it cannot be loaded.
bool LoadAndEnterPlugin(const std::string& path, ModuleHandle* module, std::string* error);

// Unloads a plug-in as the host does when the game closes: its DllMain with process detach, on
// this thread. On Windows FreeLibrary does it and the library is gone; on Linux gamesim calls
// the entry and the library stays mapped. The game no longer runs its scripts or handlers.
void LeavePlugin(ModuleHandle module);

// Whether the environment names the player's per-user folder (LOCALAPPDATA, inside the game
// folder `dir`). The Windows build sets the variable itself; on Linux the emulated Windows asks
// the game, and this does nothing.
void SetUserFolderVariable(const std::string& dir, bool set);

// The plug-ins name their files relative to the process's current folder on Windows, so there
// the game folder becomes the current folder while a scenario plays (and files made unwritable
// are released when it is left). On Linux the emulated profile functions use the game's own
// folder and these do nothing.
void EnterGameDirectory(const std::string& dir);
void LeaveGameDirectory();

// Makes a file of the game folder unwritable for the plug-ins' profile writes, or writable again.
bool SetFileWritable(const std::string& path, bool writable, std::string* error);

std::string ExecutableDirectory();

// The folder of the sources this gamesim was built from (the tour's scenario, the sandbox's page).
const char* SourceFolder();

// A new, empty folder under the system's temporary folder.
std::string MakeTemporaryDirectory();

// Runs `play` apart from this process (a forked child on Linux) and returns its exit status;
// a crash counts as 1 and is reported on stderr.
int RunApart(const std::function<int()>& play);
