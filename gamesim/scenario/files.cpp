// The commands that write files: `file` and `readonly` in the game folder, `picture` and `map`
// in the --out folder.
#include <filesystem>
#include <fstream>

#include "pictures/draw.h"
#include "platform/os.h"
#include "scenario/play.h"

namespace fs = std::filesystem;

namespace {

// The first symbolic link on the way from a folder (the game folder, --out) to one of its files
// (the file included), or empty. A link already in a --dir folder could lead anywhere, so gamesim
// neither writes through one nor changes the mode of what it points at. The folder itself may be a
// link.
std::string LinkOnTheWay(const std::string& folder, const std::string& name) {
    fs::path path = folder;
    for (const fs::path& part : fs::path(name)) {
        path /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(path, error))) {
            return path.string();
        }
    }
    return std::string();
}

int RefuseLink(Play& play, const Command& command, const std::string& folder,
               const std::string& name) {
    const std::string link = LinkOnTheWay(folder, name);
    if (link.empty()) {
        return 0;
    }
    return Refuse(play, command,
                  link + " is a symbolic link: gamesim does not write or change files through one");
}

} // namespace

// Windows INI files usually have CRLF line endings, so the lines of a `file` block get them.
// A read-only file is written all the same and stays read-only, whoever runs gamesim.
int WriteGameFile(Play& play, const Command& command) {
    if (int status = RefuseLink(play, command, play.gameDirectory, command.word)) {
        return status;
    }
    const fs::path path = fs::path(play.gameDirectory) / command.word;
    std::error_code error;
    const fs::perms mode = fs::status(path, error).permissions();
    const bool readOnly =
        fs::exists(path, error) && (mode & fs::perms::owner_write) == fs::perms::none;
    std::string unchanged;
    if (readOnly) {
        SetFileWritable(path.string(), true, &unchanged);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : command.body) {
        out << line << "\r\n";
    }
    out.close();
    if (readOnly) {
        SetFileWritable(path.string(), false, &unchanged);
    }
    if (!out) {
        return Refuse(play, command, "cannot write " + path.string());
    }
    return 0;
}

int SetReadOnly(Play& play, const Command& command) {
    if (int status = RefuseLink(play, command, play.gameDirectory, command.word)) {
        return status;
    }
    const fs::path path = fs::path(play.gameDirectory) / command.word;
    std::error_code exists;
    if (!fs::is_regular_file(path, exists) && !fs::is_directory(path, exists)) {
        return Refuse(play, command, "the game folder holds no file " + command.word);
    }
    std::string error;
    if (!SetFileWritable(path.string(), !command.flag, &error)) {
        return Refuse(play, command, "cannot change " + path.string() + ": " + error);
    }
    return 0;
}

int WritePicture(Play& play, const Command& command) {
    fs::path name = command.word;
    if (name.extension() != ".png") {
        name += ".png";
    }
    // Nor does a picture go through a link in the --out folder, a folder on the way included.
    if (int status = RefuseLink(play, command, play.options.outDirectory, name.string())) {
        return status;
    }
    const fs::path path = fs::path(play.options.outDirectory) / name;
    std::error_code made;
    fs::create_directories(path.parent_path(), made);
    std::string error;
    const bool written = command.op == Op::Picture
                             ? WriteScreenPicture(play.game.world, path.string(), &error)
                             : WriteMapPicture(play.game.world, path.string(), &error);
    if (!written) {
        return Refuse(play, command, "cannot write " + path.string() + ": " + error);
    }
    Say(play, (command.op == Op::Picture ? "picture " : "map ") + path.string());
    return 0;
}
