// The Windows functions the plug-ins use for the per-user folder and their logs, for the Linux
// build: %LOCALAPPDATA% is the game directory's LocalAppData folder (its Windows name is
// EmulatedLocalAppData), folders and files are made only inside the game directory, and a
// read-only file or folder refuses as on a player's Windows, whoever runs the game. Under Wine
// these are Wine's own. What they allocate is the game's, not the calling plug-in's.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../script_frame/host.h"
#include "game.h"
#include "profile_files.h"

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// Every file a plug-in opened, closed when the game's process ends: a plug-in keeps its log
// open for as long as the game runs.
std::vector<std::unique_ptr<std::FILE, FileCloser>> openFiles;

bool IsOpenFile(std::FILE* file) {
    for (const auto& open : openFiles) {
        if (open.get() == file) {
            return true;
        }
    }
    return false;
}

// A folder path the way Windows takes one, with or without its last backslash.
std::string WithoutTrailingSeparator(const char* path) {
    std::string text = path != nullptr ? path : "";
    while (text.size() > 1 && (text.back() == '\\' || text.back() == '/')) {
        text.pop_back();
    }
    return text;
}

bool Find(const char* path, std::string* diskPath) {
    std::string name;
    return currentGame != nullptr &&
           FindInGameDirectory(currentGame->GameDirectory(), WithoutTrailingSeparator(path).c_str(),
                               diskPath, &name);
}

// FILETIME: 100 ns steps since 1601-01-01.
std::uint64_t FileTimeOf(fs::file_time_type time) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::file_clock::to_sys(time).time_since_epoch());
    constexpr std::uint64_t EpochIn1601Steps = 116444736000000000ull;
    return EpochIn1601Steps + static_cast<std::uint64_t>(sinceEpoch.count() / 100);
}

} // namespace

extern "C" {

DWORD GetEnvironmentVariableA(const char* name, char* buffer, DWORD size) {
    const CountedAsGame platformWork;
    if (name == nullptr || std::strcmp(name, "LOCALAPPDATA") != 0 ||
        !currentGame->UserFolderVariable()) {
        return 0;
    }
    const DWORD length = static_cast<DWORD>(std::strlen(EmulatedLocalAppData));
    if (buffer == nullptr || size <= length) {
        return length + 1; // the room it needs, its end included
    }
    std::memcpy(buffer, EmulatedLocalAppData, length + 1);
    return length;
}

int CreateDirectoryA(const char* path, void*) {
    const CountedAsGame platformWork;
    std::string diskPath;
    if (!Find(path, &diskPath) || !MayWriteFile(diskPath)) {
        return 0;
    }
    std::error_code error;
    return fs::create_directory(diskPath, error) ? 1 : 0;
}

int GetFileAttributesExA(const char* path, int infoLevel, FileAttributeData* data) {
    const CountedAsGame platformWork;
    std::string diskPath;
    std::error_code error;
    if (infoLevel != 0 || data == nullptr || !Find(path, &diskPath)) {
        return 0;
    }
    const fs::file_status status = fs::status(diskPath, error);
    if (!fs::exists(status)) {
        return 0;
    }
    constexpr DWORD ReadOnly = 0x1, Directory = 0x10, Normal = 0x80;
    *data = FileAttributeData{};
    data->attributes = fs::is_directory(status) ? Directory : Normal;
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) {
        data->attributes |= ReadOnly;
    }
    const std::uint64_t written = FileTimeOf(fs::last_write_time(diskPath, error));
    data->written = {static_cast<DWORD>(written), static_cast<DWORD>(written >> 32)};
    data->created = data->accessed = data->written;
    if (!fs::is_directory(status)) {
        const std::uintmax_t size = fs::file_size(diskPath, error);
        data->sizeLow = static_cast<DWORD>(size);
        data->sizeHigh = static_cast<DWORD>(size >> 32);
    }
    return 1;
}

// Only what the plug-ins ask: a file made afresh for writing (CREATE_ALWAYS), a new one made for
// writing (CREATE_NEW), or an existing one opened for reading or for writing (OPEN_EXISTING; for
// writing, its bytes are kept).
FileHandle CreateFileA(const char* path, DWORD access, DWORD, void*, DWORD disposition, DWORD,
                       void*) {
    const CountedAsGame platformWork;
    constexpr DWORD GenericWrite = 0x40000000, GenericRead = 0x80000000, CreateNew = 1,
                    CreateAlways = 2, OpenExisting = 3;
    std::string diskPath;
    std::error_code error;
    const bool reading = access == GenericRead && disposition == OpenExisting;
    const bool writing =
        access == GenericWrite &&
        (disposition == CreateAlways || disposition == CreateNew || disposition == OpenExisting);
    if ((!reading && !writing) || !Find(path, &diskPath)) {
        return InvalidFileHandle;
    }
    const bool exists = fs::exists(diskPath, error);
    if ((disposition == OpenExisting && !fs::is_regular_file(diskPath, error)) ||
        (disposition == CreateNew && exists) || (writing && !MayWriteFile(diskPath))) {
        return InvalidFileHandle;
    }
    const char* mode = reading ? "rb" : disposition == OpenExisting ? "r+b" : "wb";
    std::FILE* file = std::fopen(diskPath.c_str(), mode);
    if (file == nullptr) {
        return InvalidFileHandle;
    }
    openFiles.emplace_back(file);
    return file;
}

int WriteFile(FileHandle handle, const void* bytes, DWORD count, DWORD* written, void*) {
    const CountedAsGame platformWork;
    std::FILE* file = static_cast<std::FILE*>(handle);
    if (!IsOpenFile(file)) {
        return 0;
    }
    const std::size_t done = std::fwrite(bytes, 1, count, file);
    std::fflush(file); // each line on disk as it is logged, as WriteFile leaves it
    if (written != nullptr) {
        *written = static_cast<DWORD>(done);
    }
    return done == count ? 1 : 0;
}

int ReadFile(FileHandle handle, void* bytes, DWORD count, DWORD* read, void*) {
    const CountedAsGame platformWork;
    std::FILE* file = static_cast<std::FILE*>(handle);
    if (!IsOpenFile(file)) {
        return 0;
    }
    const std::size_t done = std::fread(bytes, 1, count, file);
    if (read != nullptr) {
        *read = static_cast<DWORD>(done);
    }
    return std::ferror(file) ? 0 : 1;
}

int CloseHandle(FileHandle handle) {
    const CountedAsGame platformWork;
    for (auto open = openFiles.begin(); open != openFiles.end(); ++open) {
        if (open->get() == handle) {
            openFiles.erase(open); // closes it
            return 1;
        }
    }
    return 0;
}

DWORD GetCurrentDirectoryA(DWORD size, char* buffer) {
    const CountedAsGame platformWork;
    const DWORD length = static_cast<DWORD>(std::strlen(EmulatedGameFolder));
    if (buffer == nullptr || size <= length) {
        return length + 1; // the room it needs, its end included
    }
    std::memcpy(buffer, EmulatedGameFolder, length + 1);
    return length;
}

// Within the game directory only; the one flag the plug-ins pass, MOVEFILE_REPLACE_EXISTING,
// lets an existing file at `to` be replaced. A read-only file or folder refuses.
int MoveFileExA(const char* from, const char* to, DWORD flags) {
    const CountedAsGame platformWork;
    constexpr DWORD ReplaceExisting = 0x1;
    std::string fromPath;
    std::string toPath;
    std::error_code error;
    if (!Find(from, &fromPath) || !fs::is_regular_file(fromPath, error) || !Find(to, &toPath) ||
        !MayWriteFile(toPath) || (fs::exists(toPath, error) && (flags & ReplaceExisting) == 0)) {
        return 0;
    }
    fs::rename(fromPath, toPath, error);
    return error ? 0 : 1;
}

// A read-only file, or a file in a read-only folder, stays, as on a player's Windows.
int DeleteFileA(const char* path) {
    const CountedAsGame platformWork;
    std::string diskPath;
    std::error_code error;
    if (!Find(path, &diskPath) || !fs::is_regular_file(diskPath, error) ||
        !MayWriteFile(diskPath)) {
        return 0;
    }
    const fs::perms folder = fs::status(fs::path(diskPath).parent_path(), error).permissions();
    if ((folder & fs::perms::owner_write) == fs::perms::none) {
        return 0;
    }
    return fs::remove(diskPath, error) ? 1 : 0;
}

} // extern "C"
