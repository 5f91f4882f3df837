// The profile functions' files in the emulated game's directory: which file a Windows path
// names there, whether it may be written, and the reads and writes on disk. Kept apart from
// the current Game so tests can run it on a folder of their own.
#pragma once

#include <string>

// The file a profile path names, relative to the game directory with '/' between folders, or
// "" when it names none there. ".\name" and other relative paths are taken from the game
// directory (the process's current directory on Windows); a bare "name" from its WINDOWS
// folder (the Windows directory). Absolute paths and ".." lead outside and name nothing.
// The per-user folder's Windows path, under LOCALAPPDATA, is taken into the game directory's
// folder LocalAppData, so that nothing the plug-ins write leaves the game directory.
std::string ProfileFileName(const char* path);

// %LOCALAPPDATA% as the emulated Windows names it, and its folder in the game directory.
inline constexpr const char* EmulatedLocalAppData = "C:\\Users\\Player\\AppData\\Local";
inline constexpr const char* LocalAppDataFolder = "LocalAppData";
// The game folder as the emulated Windows names it (the process's current directory): the same
// in every run, whichever folder on disk holds the game, so two plays of a scenario match.
inline constexpr const char* EmulatedGameFolder = "C:\\Games\\Grand Theft Auto V";

// The file or folder a Windows path names in gameDir, found as Windows finds names (in any
// case): its path on disk and its name relative to gameDir. False when it names none there.
bool FindInGameDirectory(const std::string& gameDir, const char* windowsPath, std::string* diskPath,
                         std::string* name);

// Whether a file may be written (made when it is missing): an existing file by its owner's
// write bit, a new one by its folder's, so that a read-only file or folder refuses even root.
bool MayWriteFile(const std::string& diskPath);

// GetPrivateProfileIntA on the files of gameDir.
int ProfileFileReadInt(const std::string& gameDir, const char* section, const char* key,
                       int defaultValue, const char* path);

// GetPrivateProfileStringA on the files of gameDir: the value, or defaultText when the file,
// section or key is missing.
std::string ProfileFileReadString(const std::string& gameDir, const char* section, const char* key,
                                  const char* defaultText, const char* path);

// WritePrivateProfileStringA on the files of gameDir: a null text deletes the key, a null key
// the section. True when it succeeded; writtenName is then the file's name in gameDir, or ""
// when nothing needed writing.
bool ProfileFileWrite(const std::string& gameDir, const char* section, const char* key,
                      const char* text, const char* path, std::string& writtenName);
