// Owns the plug-in's log file: where it goes, its first lines and its bound. The file is
// written through the Windows file functions only, and each line reaches the file as it is
// logged, so a game that crashes leaves the lines before the crash.
#include "log.h"

#include "host.h"
#include "user_folder.h"

#ifndef LW_VERSION
#define LW_VERSION "0.0.0"
#endif

std::string logShownName;
static FileHandle logFile = InvalidFileHandle;
static DWORD logBytes = 0;
static bool logFull = false;

// A log that a bug made write on and on stays small enough to send.
constexpr DWORD LogLimitBytes = 64 * 1024;

static FileHandle CreateLogFile(const std::string& path) {
    constexpr DWORD GenericWrite = 0x40000000;
    constexpr DWORD ShareRead = 0x1;
    constexpr DWORD CreateAlways = 2;
    constexpr DWORD NormalAttributes = 0x80;
    return CreateFileA(path.c_str(), GenericWrite, ShareRead, nullptr, CreateAlways,
                       NormalAttributes, nullptr);
}

static void WriteLogText(const std::string& text) {
    DWORD written = 0;
    WriteFile(logFile, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    logBytes += written;
}

static std::string GameVersionText(int version) {
    if (version < 0) {
        return "game version unknown to ScriptHookV";
    }
    constexpr int FirstEnhancedVersion = 1001;
    return "game version " + std::to_string(version) +
           (version >= FirstEnhancedVersion ? " (enhanced edition)" : " (legacy edition)");
}

void StartLog(const char* pluginName) {
    const std::string fileName = std::string(pluginName) + ".log";
    logFile = CreateLogFile(".\\" + fileName);
    logShownName = ".\\" + fileName;
    if (logFile == InvalidFileHandle) {
        const std::string folder = UserFolder(pluginName);
        if (!folder.empty() && MakeUserFolder(folder)) {
            logFile = CreateLogFile(folder + fileName);
        }
        logShownName = UserFolderShownName(pluginName, fileName.c_str());
    }
    if (logFile == InvalidFileHandle) {
        logShownName.clear();
        return;
    }
    LogLine(std::string(pluginName) + " " + LW_VERSION + ", log " + logShownName);
    LogLine(GameVersionText(getGameVersion()));
}

void LogAssetWaitRanOut(const char* kind, const char* name, unsigned waitedMs) {
    LogLine(std::string(kind) + " " + name + " had not loaded after " + std::to_string(waitedMs) +
            " ms: the plug-in went on without it");
}

void LogLine(const std::string& text) {
    if (logFile == InvalidFileHandle || logFull) {
        return;
    }
    const std::string line = text + "\r\n";
    if (logBytes + line.size() > LogLimitBytes) {
        WriteLogText("log full: later lines are left out\r\n");
        logFull = true;
        return;
    }
    WriteLogText(line);
}
