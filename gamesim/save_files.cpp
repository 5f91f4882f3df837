// The rule Larderwick follows at start-up for the counts, for the checks that must know what it
// read: the later of the game folder's file and the per-user one, a tie going to the per-user
// file, which exists only after a save fell back on it.
#include "save_files.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string StartingSaveFile(const std::string& gameDir) {
    const fs::path game = fs::path(gameDir) / "Larderwick.ini";
    const fs::path user = fs::path(gameDir) / "LocalAppData" / "Larderwick" / "Larderwick.ini";
    std::error_code error;
    if (!fs::is_regular_file(user, error)) {
        return game.string();
    }
    const fs::file_time_type userWrite = fs::last_write_time(user, error);
    if (fs::is_regular_file(game, error) && fs::last_write_time(game, error) > userWrite) {
        return game.string();
    }
    return user.string();
}
