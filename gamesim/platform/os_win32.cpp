// The platform layer of gamesim.exe: the shipping .asi files loaded with LoadLibrary next to our
// ScriptHookV.dll, their GetTickCount and GetAsyncKeyState pointed at the emulated game, the
// game folder as the process's current folder (where ".\Larderwick.ini" is looked up), and one
// child process per scenario so that every scenario loads the plug-ins afresh, ended with gamesim.
#include "platform/os.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "import_patch.h"

namespace fs = std::filesystem;

static std::string LastErrorText() {
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   GetLastError(), 0, text, sizeof text, nullptr);
    std::string message = text;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    return message.empty() ? "error " + std::to_string(GetLastError()) : message;
}

std::string PluginFileName(const std::string& name) {
    return name + ".asi";
}

bool LoadAndEnterPlugin(const std::string& path, ModuleHandle* module, std::string* error) {
    // The system loader resolves the imports from our ScriptHookV.dll and calls DllMain, which
    // registers the script main and the keyboard handler with the game being loaded into.
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr) {
        *error = LastErrorText();
        return false;
    }
    PointAtEmulatedGame(library);
    *module = library;
    return true;
}

// The loader enters the library with process detach, whether or not it exports its entry (a
// plug-in built against the public interface exports nothing), and unmaps it.
void LeavePlugin(ModuleHandle module) {
    FreeLibrary(static_cast<HMODULE>(module));
}

static std::string startFolder;

// The player's per-user folder inside the game folder, as the Linux build keeps it: the
// plug-ins find it through LOCALAPPDATA, and their fallback writes stay in the game folder.
void SetUserFolderVariable(const std::string& dir, bool set) {
    if (!set) {
        SetEnvironmentVariableA("LOCALAPPDATA", nullptr);
        return;
    }
    const fs::path userFolder = fs::absolute(fs::path(dir) / "LocalAppData");
    std::error_code error;
    fs::create_directory(userFolder, error);
    SetEnvironmentVariableA("LOCALAPPDATA", userFolder.string().c_str());
}

void EnterGameDirectory(const std::string& dir) {
    if (startFolder.empty()) {
        startFolder = fs::current_path().string();
    }
    SetCurrentDirectoryA(dir.c_str());
    SetUserFolderVariable(dir, true);
}

// Files made unwritable, each held open without write sharing: Wine keeps a read-only
// attribute only as Unix permissions, which do not stop a process running as root, so the
// attribute alone would let the plug-ins write where a player's Windows refuses.
static std::map<std::string, HANDLE> heldFiles;

static void Release(const std::string& path) {
    const auto held = heldFiles.find(path);
    if (held != heldFiles.end()) {
        CloseHandle(held->second);
        heldFiles.erase(held);
    }
}

void LeaveGameDirectory() {
    while (!heldFiles.empty()) {
        Release(heldFiles.begin()->first);
    }
    if (!startFolder.empty()) {
        SetCurrentDirectoryA(startFolder.c_str());
    }
}

bool SetFileWritable(const std::string& path, bool writable, std::string* error) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        *error = LastErrorText();
        return false;
    }
    const DWORD changed = writable ? attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)
                                   : attributes | FILE_ATTRIBUTE_READONLY;
    Release(path);
    if (!SetFileAttributesA(path.c_str(), changed)) {
        *error = LastErrorText();
        return false;
    }
    if (!writable) {
        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held == INVALID_HANDLE_VALUE) {
            *error = LastErrorText();
            return false;
        }
        heldFiles[path] = held;
    }
    return true;
}

std::string ExecutableDirectory() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return ".";
    }
    return fs::path(path).parent_path().string();
}

std::string MakeTemporaryDirectory() {
    const fs::path base = fs::temp_directory_path();
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const fs::path folder = base / ("gamesim-" + std::to_string(GetCurrentProcessId()) + "-" +
                                        std::to_string(attempt));
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            return folder.string();
        }
    }
    std::fprintf(stderr, "gamesim: cannot make a temporary folder: %s\n", LastErrorText().c_str());
    std::exit(2);
}

// Windows cannot fork. A scenario is played apart by starting this program again with the same
// command line and the scenario's number in LW_GAMESIM_SCENARIO: the child goes through the same
// RunApart calls, skips the others and plays only its own. It then ends without unloading the
// plug-ins, whose DllMain would call back into a game that no longer exists.
static const char* const ChildVariable = "LW_GAMESIM_SCENARIO";

// The job the scenarios' processes run in. When gamesim ends, however it ends, the system closes
// its handle to the job, and the job then ends the process still playing instead of leaving it
// to play on unseen. gamesim joins the job itself, so that a scenario's process is in it from
// the moment it is made: one put in afterwards could be left behind, suspended for good, by a
// gamesim killed in between. Null when the system would not make one; the scenarios then play
// untied.
static HANDLE ScenarioJob() {
    static const HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr); // not inherited by the children
        if (made == nullptr) {
            return made;
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits)) {
            CloseHandle(made);
            return static_cast<HANDLE>(nullptr);
        }
        // When gamesim cannot join (already in a job that allows no other), each scenario's
        // process is put in after it is made, as the next best.
        AssignProcessToJobObject(made, GetCurrentProcess());
        return made;
    }();
    return job;
}

int RunApart(const std::function<int()>& play) {
    static int calls = 0;
    const int index = calls++;
    if (const char* own = std::getenv(ChildVariable)) {
        if (std::atoi(own) != index) {
            return 0;
        }
        const int status = play();
        std::fflush(stdout);
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    }

    std::fflush(stdout);
    std::fflush(stderr);
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring commandLine = GetCommandLineW();
    SetEnvironmentVariableA(ChildVariable, std::to_string(index).c_str());
    const HANDLE job = ScenarioJob(); // joined before the child is made, which inherits it
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    // Started suspended, so that it runs only once it is in the job.
    const BOOL started = CreateProcessW(exe, commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED, nullptr, nullptr, &startup, &child);
    SetEnvironmentVariableA(ChildVariable, nullptr);
    if (!started) {
        std::fprintf(stderr, "gamesim: cannot start the scenario's process: %s\n",
                     LastErrorText().c_str());
        return 2;
    }
    BOOL inJob = FALSE;
    if (job == nullptr || (!(IsProcessInJob(child.hProcess, job, &inJob) && inJob) &&
                           !AssignProcessToJobObject(job, child.hProcess))) {
        std::fprintf(stderr, "gamesim: the scenario's process would outlive a killed gamesim: %s\n",
                     LastErrorText().c_str());
    }
    ResumeThread(child.hThread);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    // gamesim itself ends with 0, 1 or 2. Anything else is the game going down: an unhandled
    // exception (its NTSTATUS code, 0xC0000005 and the like) or abort() (3).
    if (status > 2) {
        std::fprintf(stderr, "gamesim: the game crashed (exit code 0x%08lX)\n", status);
        return 1;
    }
    return static_cast<int>(status);
}
