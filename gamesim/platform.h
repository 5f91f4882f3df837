// What gamesim needs of the operating system that differs between Linux and Windows: finding,
// loading and entering a plug-in library, the folder of the gamesim executable, a fresh
// temporary folder, and playing a scenario apart so that plug-in globals start fresh each time.
#pragma once

#include <functional>
#include <string>

#include "host.h"

typedef int (*DllMainFn)(ModuleHandle module, DWORD reason, void* reserved);

// The file a plug-in of this name is built as ("Larderwick" -> "Larderwick.so" or ".asi").
std::string PluginFileName(const std::string& name);

// Loads the library at `path` with its symbols resolved now and kept to itself, and finds its
// DllMain. False with `error` set when either fails.
bool LoadPluginLibrary(const std::string& path, ModuleHandle* module, DllMainFn* dllMain,
                       std::string* error);

std::string ExecutableDirectory();

// A new, empty folder under the system's temporary folder.
std::string MakeTemporaryDirectory();

// Runs `play` apart from this process (a forked child on Linux) and returns its exit status;
// a crash counts as 1 and is reported on stderr.
int RunApart(const std::function<int()>& play);
