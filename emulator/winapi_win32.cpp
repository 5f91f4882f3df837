// The emulated game's GetTickCount, GetLocalTime, GetAsyncKeyState and GetCurrentDirectoryA for
// the Windows build. The plug-ins import the system's functions as they do in a player's game;
// once a plug-in is loaded, its import slots for these are pointed here, so it sees virtual time,
// scenario keys and the game folder's emulated name.
// The profile functions stay Wine's own: a plug-in's WritePrivateProfileStringA goes straight
// on to the system's, and the game only hears that a file was written, as it does on Linux.
#include <windows.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "game.h"
#include "import_patch.h"
#include "local_time.h"
#include "profile_files.h"

static DWORD EmulatedTickCount() {
    return currentGame != nullptr ? currentGame->Now() : 0;
}

static void EmulatedSystemTime(SYSTEMTIME* time) {
    const EmulatedDateTime t = EmulatedLocalTime(EmulatedTickCount());
    time->wYear = static_cast<WORD>(t.year);
    time->wMonth = static_cast<WORD>(t.month);
    time->wDayOfWeek = static_cast<WORD>(t.dayOfWeek);
    time->wDay = static_cast<WORD>(t.day);
    time->wHour = static_cast<WORD>(t.hour);
    time->wMinute = static_cast<WORD>(t.minute);
    time->wSecond = static_cast<WORD>(t.second);
    time->wMilliseconds = static_cast<WORD>(t.milliseconds);
}

// The game folder by the name the Linux build gives it, whichever temporary folder holds the
// game: a plug-in names its per-user file after it, so both builds name that file alike. Files
// are still found from the real current folder (".\Larderwick.ini").
static DWORD EmulatedCurrentDirectory(DWORD size, char* buffer) {
    const DWORD length = static_cast<DWORD>(std::strlen(EmulatedGameFolder));
    if (buffer == nullptr || size <= length) {
        return length + 1; // the room it needs, its end included
    }
    std::memcpy(buffer, EmulatedGameFolder, length + 1);
    return length;
}

static short EmulatedAsyncKeyState(int virtualKey) {
    return currentGame != nullptr ? currentGame->AsyncKeyState(virtualKey) : 0;
}

// Windows file names ignore case.
static bool StartsWithFolder(const std::string& path, const std::string& folder) {
    if (path.size() <= folder.size()) {
        return false;
    }
    for (std::size_t i = 0; i < folder.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(path[i]);
        const unsigned char b = static_cast<unsigned char>(folder[i]);
        if (std::tolower(a) != std::tolower(b)) {
            return false;
        }
    }
    return true;
}

static int HeardProfileWrite(const char* section, const char* key, const char* text,
                             const char* path) {
    const int written = WritePrivateProfileStringA(section, key, text, path);
    if (written && currentGame != nullptr && path != nullptr) {
        // The plug-ins name their file relative to the game folder, as ".\Larderwick.ini", or
        // in the per-user folder, which gamesim keeps in the game folder: the game hears the
        // name within the game folder, as on Linux.
        std::string name = path;
        const std::string root =
            std::filesystem::absolute(currentGame->GameDirectory()).string() + "\\";
        if (name.rfind(".\\", 0) == 0 || name.rfind("./", 0) == 0) {
            name.erase(0, 2);
        } else if (StartsWithFolder(name, root)) {
            name.erase(0, root.size());
        }
        for (char& c : name) {
            c = c == '\\' ? '/' : c;
        }
        currentGame->FileWritten(name);
    }
    return written;
}

int PointAtEmulatedGame(void* module) {
    return PointImportAt(module, "KERNEL32.dll", "GetTickCount",
                         reinterpret_cast<void*>(EmulatedTickCount)) +
           PointImportAt(module, "KERNEL32.dll", "GetLocalTime",
                         reinterpret_cast<void*>(EmulatedSystemTime)) +
           PointImportAt(module, "USER32.dll", "GetAsyncKeyState",
                         reinterpret_cast<void*>(EmulatedAsyncKeyState)) +
           PointImportAt(module, "KERNEL32.dll", "WritePrivateProfileStringA",
                         reinterpret_cast<void*>(HeardProfileWrite)) +
           PointImportAt(module, "KERNEL32.dll", "GetCurrentDirectoryA",
                         reinterpret_cast<void*>(EmulatedCurrentDirectory));
}
