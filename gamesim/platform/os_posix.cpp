// The platform layer on Linux: dlopen for plug-ins, /proc/self/exe for the executable's folder,
// mkdtemp for game folders, and one forked child per scenario, which dies with gamesim.
#include "platform/os.h"

#include <dlfcn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

// A played child leaves with _exit, which skips the counters gcov writes at a normal exit, one
// set in the program and one in each plug-in: a coverage build leaves the normal way instead.
[[noreturn]] static void LeaveChild(int status) {
#if defined(LW_COVERAGE)
    std::exit(status);
#else
    _exit(status);
#endif
}

std::string PluginFileName(const std::string& name) {
    return name + ".so";
}

typedef int (*DllMainFn)(ModuleHandle module, DWORD reason, void* reserved);

bool LoadAndEnterPlugin(const std::string& path, ModuleHandle* module, std::string* error) {
    // RTLD_LOCAL keeps two plug-ins from seeing each other's symbols; the host functions they
    // import resolve against the gamesim executable, which exports them.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        *error = dlerror();
        return false;
    }
    void* entry = dlsym(library, "DllMain");
    if (!entry) {
        *error = path + " has no DllMain";
        return false;
    }
    *module = library;
    reinterpret_cast<DllMainFn>(entry)(library, 1, nullptr);
    // The game goes on starting threads of its own, and Windows tells each library's entry of
    // every one (thread attach, 2): an entry must take that for nothing.
    reinterpret_cast<DllMainFn>(entry)(library, 2, nullptr);
    return true;
}

void LeavePlugin(ModuleHandle module) {
    if (void* entry = dlsym(module, "DllMain")) {
        reinterpret_cast<DllMainFn>(entry)(module, 0, nullptr);
    }
}

void SetUserFolderVariable(const std::string&, bool) {}

// The game folder holds the player's per-user folder too (LOCALAPPDATA, which the emulated
// Windows names), so that the plug-ins' fallback writes stay inside it.
void EnterGameDirectory(const std::string& dir) {
    std::error_code error;
    fs::create_directory(fs::path(dir) / "LocalAppData", error);
}

void LeaveGameDirectory() {}

bool SetFileWritable(const std::string& path, bool writable, std::string* error) {
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code failed;
    fs::permissions(path, writable ? fs::perms::owner_write : write,
                    writable ? fs::perm_options::add : fs::perm_options::remove, failed);
    if (failed) {
        *error = failed.message();
        return false;
    }
    return true;
}

std::string ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

std::string MakeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gamesim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("gamesim: cannot make a temporary folder");
        std::exit(2);
    }
    return pattern;
}

int RunApart(const std::function<int()>& play) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("gamesim: fork");
        return 2;
    }
    if (child == 0) {
        // Killed, gamesim takes the game with it rather than leave it playing unseen. Should
        // gamesim have died before the signal was asked for, the child has a new parent already.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
            std::perror("gamesim: prctl(PR_SET_PDEATHSIG)");
        }
        if (getppid() != parent) {
            _exit(2);
        }
        const int status = play();
        std::fflush(stdout);
        std::fflush(stderr);
        LeaveChild(status);
    }
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited < 0) {
        std::perror("gamesim: waitpid");
        return 2;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    std::fprintf(stderr, "gamesim: the game crashed (%s)\n",
                 WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "unknown");
    return 1;
}
