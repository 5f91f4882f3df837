// The rule Larderwick follows at start-up for the counts, for the checks that must know what it
// read: the per-user file whenever it is there (it exists only as the last save that went
// through), else the game folder's. Both are found as Windows finds names.
#include "soak/save_files.h"

#include <filesystem>
#include <initializer_list>

#include "profile_lines.h"

namespace fs = std::filesystem;

namespace {

// The file at `parts` below gameDir, each part matched in any case as Windows matches names: its
// name relative to gameDir as found on disk, or "" when there is no such file.
std::string ExistingFile(const std::string& gameDir, std::initializer_list<const char*> parts) {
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
    return name;
}

} // namespace

std::string StartingSaveFile(const std::string& gameDir) {
    const std::string user =
        ExistingFile(gameDir, {"LocalAppData", "Larderwick", "Larderwick.ini"});
    return user.empty() ? ExistingFile(gameDir, {"Larderwick.ini"}) : user;
}
