// Which names `file` and `readonly` accept: a file of the game folder or of a folder below it,
// named the same way on Linux and on Windows, so that no scenario writes or locks a file
// elsewhere on either system; the same for the pictures `picture` and `map` write in the --out
// folder; and a plug-in's bare name, found in the --plugins folder only. Checked when the
// scenario is read, before any game starts.
#include <algorithm>
#include <cstddef>
#include <string>

#include "scenario/letters.h"
#include "scenario/syntax.h"

namespace scenario_syntax {

namespace {

// The longest name of one file or folder that Linux file systems and Windows both take, in bytes
// (a Windows name counts UTF-16 units, never more than the bytes). A longer part would be refused
// by the system only when it is written, halfway through a play.
constexpr std::size_t LongestPart = 255;
// What gamesim adds to a name: ".png" to a picture's, ".so" or ".asi" to a plug-in's.
constexpr std::size_t PictureExtension = 4;
constexpr std::size_t PluginExtension = 4;

bool TooLong(const std::string& part, std::size_t added, std::string* reason) {
    if (part.size() + added <= LongestPart) {
        return false;
    }
    *reason = "the name \"" + part.substr(0, 40) + "...\" is " + std::to_string(part.size()) +
              " bytes long: a file's name takes at most " + std::to_string(LongestPart - added);
    return true;
}

// Names Windows opens as devices, in any folder and with any extension.
const char* const WindowsDevices[] = {"CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$", "COM0",
                                      "COM1", "COM2", "COM3", "COM4", "COM5",   "COM6",    "COM7",
                                      "COM8", "COM9", "LPT0", "LPT1", "LPT2",   "LPT3",    "LPT4",
                                      "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

bool IsWindowsDevice(const std::string& part) {
    // Windows goes by the name before the first dot, blanks at its end dropped: "nul .ini" too.
    std::string stem = part.substr(0, part.find('.'));
    while (!stem.empty() && stem.back() == ' ') {
        stem.pop_back();
    }
    for (const char* device : WindowsDevices) {
        if (SameInAnyCase(stem, device)) {
            return true;
        }
    }
    return false;
}

// One folder or file name between slashes; `folder` is where the names stay.
bool CheckPart(const std::string& name, const std::string& part, const char* folder,
               std::size_t added, std::string* reason) {
    if (TooLong(part, added, reason)) {
        return false;
    }
    const std::string quoted = "\"" + name + "\"";
    if (part == "..") {
        *reason = "the file name " + quoted + " has a \"..\" part: names stay inside the " + folder;
        return false;
    }
    if (part.empty() || part == ".") {
        *reason = "the file name " + quoted + " has an empty or \".\" part";
        return false;
    }
    // Windows drops dots and blanks at the end of a name, so ".. " would be ".." there.
    if (part.back() == '.' || part.back() == ' ') {
        *reason = "the file name " + quoted +
                  " has a part ending in a dot or a blank, which Windows drops";
        return false;
    }
    if (IsWindowsDevice(part)) {
        *reason = "the file name " + quoted + " names a device on Windows, not a file";
        return false;
    }
    return true;
}

// `added`: what gamesim puts at the end of the name's last part.
bool CheckNameIn(const std::string& name, const char* folder, std::size_t added,
                 std::string* reason) {
    const std::string quoted = "\"" + name + "\"";
    for (char c : name) {
        // A control character could also end the name early where it reaches the system.
        if (static_cast<unsigned char>(c) < 0x20) {
            *reason = "a file name holds a control character";
            return false;
        }
        if (c == '\\') {
            *reason = "the file name " + quoted +
                      " holds a backslash, a folder separator on Windows only: separate "
                      "folders with /";
            return false;
        }
        if (c == ':') {
            *reason = "the file name " + quoted +
                      " holds a colon, which Windows reads as a drive or a stream";
            return false;
        }
    }
    if (!name.empty() && name[0] == '/') {
        *reason = "the file name " + quoted + " must be relative to the " + folder;
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        const std::size_t end = slash == std::string::npos ? name.size() : slash;
        const bool last = slash == std::string::npos;
        if (!CheckPart(name, name.substr(start, end - start), folder, last ? added : 0, reason)) {
            return false;
        }
        if (last) {
            return true;
        }
        start = slash + 1;
    }
}

} // namespace

bool CheckGameFileName(const std::string& name, std::string* reason) {
    return CheckNameIn(name, "game folder", 0, reason);
}

bool CheckPictureName(const std::string& name, std::string* reason) {
    return CheckNameIn(name, "--out folder", PictureExtension, reason);
}

bool CheckPluginName(const std::string& name, std::string* reason) {
    if (TooLong(name, PluginExtension, reason)) {
        return false;
    }
    const bool bare = name != "." && name != ".." &&
                      name.find_first_of("/\\:") == std::string::npos &&
                      std::none_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!bare) {
        *reason =
            "plugin takes the bare name of a plug-in in the --plugins folder, not \"" + name + "\"";
    }
    return bare;
}

} // namespace scenario_syntax
