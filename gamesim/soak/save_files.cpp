// The rule Larderwick follows at start-up for the counts, for the checks that must know what it
// read: the game folder's per-user file whenever it is there (it exists only as the last save
// that went through); 1.1.0's per-user file only where the game folder's file cannot be written,
// since only there did 1.1.0 write it; else the game folder's file. All are found as Windows
// finds names. The emulated game has one game folder, so its per-user file is the one per-user
// file named after a game folder.
#include "soak/save_files.h"

#include <cctype>
#include <filesystem>
#include <initializer_list>

#include "profile_lines.h"

namespace fs = std::filesystem;

namespace {

// The file (or, with `folder`, the folder) at `parts` below gameDir, each part matched in any case
// as Windows matches names: its name relative to gameDir as found on disk, or "" when there is
// no such file.
std::string ExistingFile(const std::string& gameDir, std::initializer_list<const char*> parts,
                         bool folder = false) {
    fs::path path = gameDir;
    std::string name;
    std::error_code error;
    for (const char* part : parts) {
        std::string found;
        for (fs::directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error)) {
            if (ProfileNamesEqual(entry->path().filename().string(), part)) {
                found = entry->path().filename().string();
                break;
            }
        }
        if (found.empty()) {
            return "";
        }
        path /= found;
        name += (name.empty() ? "" : "/") + found;
    }
    if (folder ? !fs::is_directory(path, error) : !fs::is_regular_file(path, error)) {
        return "";
    }
    return name;
}

// A name of "Larderwick-", sixteen hexadecimal digits and ".ini", in any case.
bool IsGameFolderFileName(const std::string& name) {
    const std::string prefix = "Larderwick-";
    const std::size_t digits = 16;
    if (name.size() != prefix.size() + digits + 4 ||
        !ProfileNamesEqual(name.substr(0, prefix.size()), prefix) ||
        !ProfileNamesEqual(name.substr(prefix.size() + digits), ".ini")) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < prefix.size() + digits; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

std::string GameFolderUserFile(const std::string& gameDir) {
    const std::string folder = ExistingFile(gameDir, {"LocalAppData", "Larderwick"}, true);
    std::error_code error;
    if (folder.empty()) {
        return "";
    }
    for (fs::directory_iterator entry(fs::path(gameDir) / folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (IsGameFolderFileName(name) && fs::is_regular_file(entry->path(), error)) {
            return folder + "/" + name;
        }
    }
    return "";
}

// As a save would find it: an existing file by its write bit, a missing one by its folder's.
bool Writable(const fs::path& path) {
    std::error_code error;
    const fs::path target = fs::exists(path, error) ? path : path.parent_path();
    return (fs::status(target, error).permissions() & fs::perms::owner_write) != fs::perms::none;
}

} // namespace

std::string StartingSaveFile(const std::string& gameDir) {
    const std::string own = GameFolderUserFile(gameDir);
    if (!own.empty()) {
        return own;
    }
    const std::string game = ExistingFile(gameDir, {"Larderwick.ini"});
    const std::string old = ExistingFile(gameDir, {"LocalAppData", "Larderwick", "Larderwick.ini"});
    const fs::path gamePath = fs::path(gameDir) / (game.empty() ? "Larderwick.ini" : game);
    return !old.empty() && !Writable(gamePath) ? old : game;
}
