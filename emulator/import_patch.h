// Windows only: pointing a loaded module's imports at functions of our own. gamesim.exe uses it
// to give the plug-ins the emulated game's clock and key state in place of the system's, while
// the .asi files stay byte for byte the ones players install.
#pragma once

// Overwrites the import-address slot through which `module` calls `function` of `dll` (names
// compared without regard to case) so that calls go to `replacement`. Returns the number of
// slots changed: 0 when the module does not import that function by name.
int PointImportAt(void* module, const char* dll, const char* function, void* replacement);

// Points a loaded plug-in's GetTickCount, GetLocalTime and GetAsyncKeyState at the current
// Game's virtual clock and key state, its WritePrivateProfileStringA at one the game hears, and
// its GetCurrentDirectoryA at the game folder's emulated name. Returns the number of slots
// changed (0 to 5).
int PointAtEmulatedGame(void* module);
