// Finds, reads and rewrites the INI files the emulated profile functions work on, inside the
// game directory only, with Windows' rules for which paths name which file and when a file
// cannot be written; the parsed files are profile_cache's, the INI text profile_document's.
#include "profile_files.h"

#include <filesystem>
#include <vector>

#include "profile_cache.h"
#include "profile_lines.h"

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

} // namespace

std::string ProfileFileName(const char* path) {
    if (path == nullptr || path[0] == '\0')
        return "";
    std::string text = path;
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    std::string userRoot = std::string(EmulatedLocalAppData) + "/";
    for (char& c : userRoot) {
        if (c == '\\')
            c = '/';
    }
    if (text.size() > userRoot.size() &&
        ProfileNamesEqual(text.substr(0, userRoot.size()), userRoot))
        text = std::string("./") + LocalAppDataFolder + "/" + text.substr(userRoot.size());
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

bool FindInGameDirectory(const std::string& gameDir, const char* windowsPath, std::string* diskPath,
                         std::string* name) {
    GameFile file;
    if (!FindGameFile(gameDir, windowsPath, file))
        return false;
    *diskPath = file.path.string();
    *name = file.name;
    return true;
}

bool MayWriteFile(const std::string& diskPath) {
    std::error_code error;
    const fs::path path = diskPath;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status))
        return fs::is_regular_file(status) &&
               (status.permissions() & fs::perms::owner_write) != fs::perms::none;
    const fs::file_status folder = fs::status(path.parent_path(), error);
    return fs::is_directory(folder) &&
           (folder.permissions() & fs::perms::owner_write) != fs::perms::none;
}

int ProfileFileReadInt(const std::string& gameDir, const char* section, const char* key,
                       int defaultValue, const char* path) {
    GameFile file;
    if (section == nullptr || key == nullptr || !FindGameFile(gameDir, path, file))
        return defaultValue;
    ProfileDocument* document = OpenCachedProfile(file.path.string());
    return document != nullptr ? document->ReadInt(section, key, defaultValue) : defaultValue;
}

std::string ProfileFileReadString(const std::string& gameDir, const char* section, const char* key,
                                  const char* defaultText, const char* path) {
    const std::string fallback = defaultText != nullptr ? defaultText : "";
    GameFile file;
    if (section == nullptr || key == nullptr || !FindGameFile(gameDir, path, file))
        return fallback;
    ProfileDocument* document = OpenCachedProfile(file.path.string());
    std::string value;
    if (document == nullptr || !document->ReadString(section, key, value))
        return fallback;
    return value;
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
    const std::string diskPath = file.path.string();
    ProfileDocument* document = nullptr;
    fs::file_status status = fs::status(file.path, error);
    if (fs::exists(status)) {
        // The owner's write bit decides, so a read-only file stays read-only even for root.
        if (!fs::is_regular_file(status) ||
            (status.permissions() & fs::perms::owner_write) == fs::perms::none)
            return false;
        document = OpenCachedProfile(diskPath);
        if (document == nullptr)
            return false;
    } else if (key == nullptr || text == nullptr) {
        return true; // nothing to delete
    } else if (!MayWriteFile(diskPath)) {
        return false; // a folder that refuses new files
    } else {
        document = NewCachedProfile(diskPath);
    }
    if (key == nullptr)
        document->DeleteSection(section);
    else if (text == nullptr)
        document->DeleteKey(section, key);
    else
        document->WriteString(section, key, text);
    if (!SaveCachedProfile(diskPath))
        return false;
    writtenName = file.name;
    return true;
}
