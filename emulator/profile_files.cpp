// Finds, reads and rewrites the INI files the emulated profile functions work on, inside the
// game directory only, with Windows' rules for which paths name which file and when a file
// cannot be written; the INI text itself is profile_text's.
#include "profile_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "profile_text.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        parts.push_back(path.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return parts;
}

// A file in the game directory, found as Windows would: a name matching an existing entry in
// any case is that entry, so "larderwick.ini" on disk is the file ".\Larderwick.ini" reads.
struct GameFile {
    fs::path path;
    std::string name; // relative to the game directory, as found on disk
};

bool FindGameFile(const std::string& gameDir, const char* windowsPath, GameFile& file) {
    std::string name = ProfileFileName(windowsPath);
    if (name.empty())
        return false;
    file.path = gameDir;
    file.name.clear();
    for (const std::string& part : SplitPath(name)) {
        std::string found = part;
        std::error_code error;
        if (!fs::exists(file.path / part, error)) {
            fs::directory_iterator entry(file.path, error), end;
            for (; !error && entry != end; entry.increment(error)) {
                std::string entryName = entry->path().filename().string();
                if (ProfileNamesEqual(entryName, part)) {
                    found = entryName;
                    break;
                }
            }
        }
        file.path /= found;
        file.name += (file.name.empty() ? "" : "/") + found;
    }
    return true;
}

bool ReadWholeFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
}

} // namespace

std::string ProfileFileName(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return "";
    std::string text = path;
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    if (text[0] == '/' || (text.size() >= 2 && text[1] == ':'))
        return ""; // rooted or on a drive
    if (text.find('/') == std::string::npos)
        text = "WINDOWS/" + text;
    std::string name;
    std::vector<std::string> parts = SplitPath(text);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        bool last = i + 1 == parts.size();
        if (part == ".." || (last && (part.empty() || part == ".")))
            return ""; // outside the game directory, or a folder rather than a file
        if (part.empty() || part == ".")
            continue;
        name += (name.empty() ? "" : "/") + part;
    }
    return name;
}

int ProfileFileReadInt(const std::string& gameDir, const char* section, const char* key,
                       int defaultValue, const char* path) {
    GameFile file;
    std::string text;
    std::error_code error;
    if (section == nullptr || key == nullptr || !FindGameFile(gameDir, path, file) ||
        !fs::is_regular_file(file.path, error) || !ReadWholeFile(file.path, text))
        return defaultValue;
    return ProfileReadInt(text, section, key, defaultValue);
}

bool ProfileFileWrite(const std::string& gameDir, const char* section, const char* key,
                      const char* text, const char* path, std::string& writtenName) {
    writtenName.clear();
    if (section == nullptr) // all three null only asks Windows to flush its cache
        return key == nullptr && text == nullptr;
    GameFile file;
    std::error_code error;
    if (!FindGameFile(gameDir, path, file) || !fs::is_directory(file.path.parent_path(), error))
        return false;
    std::string before;
    fs::file_status status = fs::status(file.path, error);
    bool exists = fs::exists(status);
    if (exists) {
        // The owner's write bit decides, so a read-only file stays read-only even for root.
        if (!fs::is_regular_file(status) ||
            (status.permissions() & fs::perms::owner_write) == fs::perms::none ||
            !ReadWholeFile(file.path, before))
            return false;
    } else if (key == nullptr || text == nullptr) {
        return true; // nothing to delete
    }
    std::string after = key == nullptr    ? ProfileDeleteSection(before, section)
                        : text == nullptr ? ProfileDeleteKey(before, section, key)
                                          : ProfileWriteString(before, section, key, text);
    std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
    out << after;
    out.close();
    if (!out)
        return false;
    writtenName = file.name;
    return true;
}
