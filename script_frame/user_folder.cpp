// Owns the per-user folder both plug-ins fall back on when the game folder cannot be written:
// finding it from the environment, making it, naming a game folder's own file in it, and telling
// the age of a file in it or beside the game. Only Windows functions are used, so the emulated
// game can answer them.
#include "user_folder.h"

std::string UserFolder(const char* pluginName) {
    char buffer[260];
    const DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", buffer, sizeof buffer);
    // 0: no such variable; a length past the buffer: too long a path to build on.
    if (length == 0 || length >= sizeof buffer) {
        return "";
    }
    std::string folder(buffer, length);
    if (folder.back() != '\\') {
        folder += '\\';
    }
    return folder + pluginName + "\\";
}

bool MakeUserFolder(const std::string& folder) {
    // Fails also when the folder is there already, which is what the check after it asks.
    CreateDirectoryA(folder.c_str(), nullptr);
    FileAttributeData data{};
    constexpr DWORD DirectoryAttribute = 0x10;
    return GetFileAttributesExA(folder.c_str(), 0, &data) != 0 &&
           (data.attributes & DirectoryAttribute) != 0;
}

bool FileLastWrite(const std::string& path, std::uint64_t* lastWrite) {
    FileAttributeData data{};
    if (GetFileAttributesExA(path.c_str(), 0, &data) == 0) {
        return false;
    }
    *lastWrite = (static_cast<std::uint64_t>(data.written.high) << 32) | data.written.low;
    return true;
}

std::string UserFolderShownName(const char* pluginName, const char* fileName) {
    return std::string("%LOCALAPPDATA%\\") + pluginName + "\\" + fileName;
}

std::string GameFolderPath() {
    // Asked for its length first: a game folder may lie deeper than any fixed buffer. A failed
    // ask (0, or a folder changed in between) leaves the path empty.
    const DWORD room = GetCurrentDirectoryA(0, nullptr);
    std::string path(room, '\0');
    const DWORD length = room == 0 ? 0 : GetCurrentDirectoryA(room, path.data());
    path.resize(length < room ? length : 0);
    return path;
}

std::string GameFolderFileName(const char* pluginName, const std::string& gameFolder) {
    // FNV-1a over the path as Windows compares paths: "C:\Games\GTA V", "c:/games/gta v\" and
    // the like are one folder, and so one file.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    std::size_t end = gameFolder.size();
    while (end > 1 && (gameFolder[end - 1] == '\\' || gameFolder[end - 1] == '/')) {
        --end;
    }
    for (std::size_t i = 0; i < end; ++i) {
        char c = gameFolder[i];
        c = c == '/' ? '\\' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    static const char Digits[] = "0123456789ABCDEF";
    std::string name = std::string(pluginName) + "-";
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += Digits[(hash >> shift) & 0xF];
    }
    return name + ".ini";
}
