// The rule Larderwick follows at start-up for the counts, for the checks that must know what it
// read: the later of the game folder's file and the per-user one, a tie going to the per-user
// file, which exists only after a save fell back on it. Both are found as Windows finds names.
#include "soak/save_files.h"

#include <filesystem>
#include <initializer_list>

#include "profile_lines.h"

namespace fs = std::filesystem;

namespace {

// The file at `parts` below gameDir, each part matched in any case as Windows matches names: its
// name relative to gameDir as found on disk, or "" when there is no such file.
std::string ExistingFile(const std::string& gameDir, std::initializer_list<const char*> parts,
                         fs::file_time_type* written) {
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
    if (!fs::is_regular_file(path, error)) {
        return "";
    }
    *written = fs::last_write_time(path, error);
    return name;
}

} // namespace

std::string StartingSaveFile(const std::string& gameDir) {
    fs::file_time_type gameWrite{};
    fs::file_time_type userWrite{};
    const std::string game = ExistingFile(gameDir, {"Larderwick.ini"}, &gameWrite);
    const std::string user =
        ExistingFile(gameDir, {"LocalAppData", "Larderwick", "Larderwick.ini"}, &userWrite);
    if (user.empty() || (!game.empty() && gameWrite > userWrite)) {
        return game;
    }
    return user;
}
