// Owns the per-user folder both plug-ins fall back on when the game folder cannot be written:
// finding it from the environment, making it, and telling the age of a file in it or beside
// the game. Only Windows functions are used, so the emulated game can answer them.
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
