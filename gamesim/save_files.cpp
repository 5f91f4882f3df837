// The rule Larderwick follows at start-up for the counts, for the checks that must know what it
// read: the later of the game folder's file and the per-user one, a tie going to the per-user
// file, which exists only after a save fell back on it. Both are found as Windows finds names.
#include "save_files.h"

#include <filesystem>

#include "profile_files.h"

namespace fs = std::filesystem;

namespace {

// The file's name in gameDir as found on disk, or "" when there is no such file.
std::string ExistingFile(const std::string& gameDir, const std::string& windowsPath,
                         fs::file_time_type* written) {
    std::string diskPath;
    std::string name;
    std::error_code error;
    if (!FindInGameDirectory(gameDir, windowsPath.c_str(), &diskPath, &name) ||
        !fs::is_regular_file(diskPath, error)) {
        return "";
    }
    *written = fs::last_write_time(diskPath, error);
    return name;
}

} // namespace

std::string StartingSaveFile(const std::string& gameDir) {
    fs::file_time_type gameWrite{};
    fs::file_time_type userWrite{};
    const std::string game = ExistingFile(gameDir, ".\\Larderwick.ini", &gameWrite);
    const std::string user = ExistingFile(
        gameDir, std::string(EmulatedLocalAppData) + "\\Larderwick\\Larderwick.ini", &userWrite);
    if (user.empty() || (!game.empty() && gameWrite > userWrite)) {
        return game;
    }
    return user;
}
