// Owns the plug-in's log file: where it goes, the previous session's copy, its first lines and
// its bound. The file is written through the Windows file functions only, and each line reaches
// the file as it is logged, so a game that crashes leaves the lines before the crash.
#include "log.h"

#include <cstdio>
#include <cstring>

#include "host.h"
#include "user_folder.h"

#ifndef LW_VERSION
#define LW_VERSION "0.0.0"
#endif

static FileHandle logFile = InvalidFileHandle;
static DWORD logBytes = 0;
static bool logFull = false;

// A log that a bug made write on and on stays small enough to send.
constexpr DWORD LogLimitBytes = 64 * 1024;

static FileHandle CreateLogFile(const char* path) {
    constexpr DWORD GenericWrite = 0x40000000;
    constexpr DWORD ShareRead = 0x1;
    constexpr DWORD CreateAlways = 2;
    constexpr DWORD NormalAttributes = 0x80;
    return CreateFileA(path, GenericWrite, ShareRead, nullptr, CreateAlways, NormalAttributes,
                       nullptr);
}

static void WriteLogText(const char* text, std::size_t size) {
    DWORD written = 0;
    WriteFile(logFile, text, static_cast<DWORD>(size), &written, nullptr);
    logBytes += written;
}

// The last session's log is kept beside it, once, as NAME.previous.log: a player reporting a
// problem has often started the game again since.
static FileHandle StartLogFile(const char* folder, const char* pluginName) {
    constexpr DWORD ReplaceExisting = 0x1;
    char log[300];
    char previous[300];
    std::snprintf(log, sizeof log, "%s%s.log", folder, pluginName);
    std::snprintf(previous, sizeof previous, "%s%s.previous.log", folder, pluginName);
    MoveFileExA(log, previous, ReplaceExisting);
    return CreateLogFile(log);
}

// When and where: the local time of the start and the game folder's full path.
static void LogStartLine() {
    LocalTime now{};
    GetLocalTime(&now);
    char folder[260] = {};
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    char line[400]; // room for the longest folder path and every field at its widest
    std::snprintf(line, sizeof line,
                  "started %04u-%02u-%02u %02u:%02u:%02u local time, game folder %s", now.year,
                  now.month, now.day, now.hour, now.minute, now.second,
                  length > 0 && length < sizeof folder ? folder : "unknown");
    LogLine(line);
}

// The first lines are built in fixed buffers: a start-up that goes as planned allocates nothing.
void StartLog(const char* pluginName) {
    char path[64];
    std::snprintf(path, sizeof path, ".\\%s.log", pluginName);
    logFile = StartLogFile(".\\", pluginName);
    if (logFile == InvalidFileHandle) {
        const std::string folder = UserFolder(pluginName);
        if (!folder.empty() && MakeUserFolder(folder)) {
            logFile = StartLogFile(folder.c_str(), pluginName);
        }
        std::snprintf(path, sizeof path, "%%LOCALAPPDATA%%\\%s\\%s.log", pluginName, pluginName);
    }
    if (logFile == InvalidFileHandle) {
        return;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s %s, log %s", pluginName, LW_VERSION, path);
    LogLine(line);
    LogStartLine();
    const int version = getGameVersion();
    constexpr int FirstEnhancedVersion = 1001;
    if (version < 0) {
        LogLine("game version unknown to ScriptHookV");
        return;
    }
    std::snprintf(line, sizeof line, "game version %d (%s edition)", version,
                  version >= FirstEnhancedVersion ? "enhanced" : "legacy");
    LogLine(line);
}

void LogAssetWaitRanOut(const char* kind, const char* name, unsigned waitedMs) {
    LogLine(std::string(kind) + " " + name + " had not loaded after " + std::to_string(waitedMs) +
            " ms: the plug-in went on without it");
}

void LogLine(const std::string& text) {
    LogLine(text.c_str());
}

void LogLine(const char* text) {
    if (logFile == InvalidFileHandle || logFull) {
        return;
    }
    const std::size_t size = std::strlen(text);
    if (logBytes + size + 2 > LogLimitBytes) {
        static const char Full[] = "log full: later lines are left out\r\n";
        WriteLogText(Full, sizeof Full - 1);
        logFull = true;
        return;
    }
    WriteLogText(text, size);
    WriteLogText("\r\n", 2);
}
