// The profile functions' files in the emulated game's directory: which file a Windows path
// names there, whether it may be written, and the reads and writes on disk. Kept apart from
// the current Game so tests can run it on a folder of their own.
#pragma once

#include <string>

// The file a profile path names, relative to the game directory with '/' between folders, or
// "" when it names none there. ".\name" and other relative paths are taken from the game
// directory (the process's current directory on Windows); a bare "name" from its WINDOWS
// folder (the Windows directory). Absolute paths and ".." lead outside and name nothing.
std::string ProfileFileName(const char* path);

// GetPrivateProfileIntA on the files of gameDir.
int ProfileFileReadInt(const std::string& gameDir, const char* section, const char* key,
                       int defaultValue, const char* path);

// WritePrivateProfileStringA on the files of gameDir: a null text deletes the key, a null key
// the section. True when it succeeded; writtenName is then the file's name in gameDir, or ""
// when nothing needed writing.
bool ProfileFileWrite(const std::string& gameDir, const char* section, const char* key,
                      const char* text, const char* path, std::string& writtenName);
