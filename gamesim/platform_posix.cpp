// The platform layer on Linux: dlopen for plug-ins, /proc/self/exe for the executable's folder,
// mkdtemp for game folders, and one forked child per scenario.
#include "platform.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

std::string PluginFileName(const std::string& name) {
    return name + ".so";
}

bool LoadPluginLibrary(const std::string& path, ModuleHandle* module, DllMainFn* dllMain,
                       std::string* error) {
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
    *dllMain = reinterpret_cast<DllMainFn>(entry);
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
    const pid_t child = fork();
    if (child < 0) {
        std::perror("gamesim: fork");
        return 2;
    }
    if (child == 0) {
        const int status = play();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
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
