// gamesim's command line: `run` plays scenario files, each in a fresh emulated game of its own,
// and `tour` plays the built-in tour. Every scenario is read and checked before the first one
// plays, so a bad line stops everything with exit status 2.
//
//   gamesim run SCENARIO... [--plugins DIR] [--dir GAMEDIR] [--state FILE] [--trace FILE]
//                           [--out DIR] [--quiet] [--invariants] [--stats]
//   gamesim tour [--out DIR]
//   gamesim soak [--seed S] [--frames N] [--plugins DIR] [--out DIR] [--keep] [--autosave]
//                [--controls]
//   gamesim serve [--port N] [--plugins DIR] [--dir GAMEDIR] [PLUGIN...]
//
// Defaults: plug-ins from the folder of this executable; a new temporary game folder per
// scenario, removed afterwards (--dir keeps one folder for all scenarios, so a later scenario
// finds the files an earlier one saved); pictures into the current folder for `run` and into
// tour-out/ for `tour`. With several scenarios, --state and --trace files get the scenario's
// name before their extension (state.json -> state-shop.json).
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/os.h"
#include "scenario/reader.h"
#include "scenario/runner.h"
#include "sandbox/server.h"
#include "soak/run.h"

namespace fs = std::filesystem;

static const char* const Usage =
    "usage: gamesim run SCENARIO... [--plugins DIR] [--dir GAMEDIR] [--state FILE]\n"
    "                   [--trace FILE] [--out DIR] [--quiet] [--invariants] [--stats]\n"
    "       gamesim tour [--out DIR]\n"
    "       gamesim soak [--seed S] [--frames N] [--plugins DIR] [--out DIR] [--keep] "
    "[--autosave] [--controls]\n"
    "       gamesim serve [--port N] [--plugins DIR] [--dir GAMEDIR] [PLUGIN...]\n";

static int UsageError(const std::string& reason) {
    std::fprintf(stderr, "gamesim: %s\n%s", reason.c_str(), Usage);
    return 2;
}

// FILE with the scenario's name put before its extension, when several scenarios share it.
static std::string PerScenario(const std::string& file, const std::string& scenario, bool many) {
    if (file.empty() || !many) {
        return file;
    }
    const fs::path path(file);
    const fs::path named =
        path.parent_path() / (path.stem().string() + "-" + fs::path(scenario).stem().string() +
                              path.extension().string());
    return named.string();
}

// An exception on the way from what was given to a file (a name the system refuses, a folder
// that cannot be read) ends that play with exit 2 and why, as a bad line does, never a crash.
static int Reported(const std::function<int()>& play) {
    try {
        return play();
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "gamesim: %s\n", failure.what());
        return 2;
    }
}

static bool ParseCount(const std::string& text, std::uint64_t* value) {
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != text.npos) {
        return false;
    }
    *value = std::stoull(text);
    return true;
}

// Random play of both plug-ins with the invariants checked after every frame; a failing run
// (or any, with --keep) is kept as soak-SEED.scn in --out (the current folder by default).
static int Soak(int argc, char** argv) {
    SoakOptions options;
    options.pluginDirectory = ExecutableDirectory();
    // Filled rather than copied: MinGW's GCC 12 at -O3 sees an overlap that cannot happen in
    // the copy of ".".
    options.outDirectory.assign(1, '.');
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--keep" || word == "--autosave" || word == "--controls") {
            (word == "--keep"       ? options.keep
             : word == "--autosave" ? options.autoSave
                                    : options.controls) = true;
            continue;
        }
        if (i + 1 >= argc) {
            return UsageError(word.rfind("--", 0) == 0 ? word + " needs a value"
                                                       : "unknown option \"" + word + "\"");
        }
        const std::string value = argv[++i];
        if (word == "--seed" || word == "--frames") {
            std::uint64_t* target = word == "--seed" ? &options.seed : &options.frames;
            // As long as the longest scenario run, and no longer.
            if (!ParseCount(value, target) || (word == "--frames" && *target > 10000000000ull)) {
                return UsageError(word + " takes a whole number" +
                                  (word == "--frames" ? " up to 10000000000" : "") + ", not \"" +
                                  value + "\"");
            }
        } else if (word == "--plugins") {
            options.pluginDirectory = value;
        } else if (word == "--out") {
            options.outDirectory = value;
        } else {
            return UsageError("unknown option \"" + word + "\"");
        }
    }
    options.pluginDirectory = fs::absolute(options.pluginDirectory).string();
    options.outDirectory = fs::absolute(options.outDirectory).lexically_normal().string();
    const int status = RunApart([&] { return Reported([&] { return PlaySoak(options); }); });
    if (status != 0) {
        const fs::path kept =
            fs::path(options.outDirectory) / ("soak-" + std::to_string(options.seed) + ".scn");
        std::error_code error;
        if (fs::exists(kept, error)) {
            // Also after a crash, which leaves the play up to the command that crashed.
            std::printf("replay: gamesim run %s --plugins %s\n", kept.string().c_str(),
                        options.pluginDirectory.c_str());
        }
    }
    return status;
}

// The options and scenario files of `run` or `tour` (from argv[2] on), the folders made absolute.
// Returns 0, or the usage error's status.
static int ReadRunOptions(int argc, char** argv, bool tour, RunOptions* options,
                          std::vector<std::string>* files) {
    options->pluginDirectory = ExecutableDirectory();
    options->outDirectory = tour ? "tour-out" : ".";
    struct ValueOption {
        const char* name;
        std::string* value;
        bool inTour;
    };
    const ValueOption valueOptions[] = {
        {"--plugins", &options->pluginDirectory, false}, {"--dir", &options->gameDirectory, false},
        {"--state", &options->stateFile, false},         {"--trace", &options->traceFile, false},
        {"--out", &options->outDirectory, true},
    };
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--quiet" && !tour) {
            options->quiet = true;
            continue;
        }
        if (word == "--invariants" && !tour) {
            options->invariants = true;
            continue;
        }
        if (word == "--stats" && !tour) {
#if defined(_WIN32)
            // The .asi files and our ScriptHookV.dll each carry their own runtime, whose
            // allocations gamesim.exe cannot see.
            return UsageError("--stats counts allocations in the Linux build only");
#else
            options->stats = true;
            continue;
#endif
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& o : valueOptions) {
            if (word == o.name && (o.inTour || !tour)) {
                option = &o;
            }
        }
        if (option) {
            if (i + 1 >= argc) {
                return UsageError(word + " needs a value");
            }
            *option->value = argv[++i];
        } else if (word.rfind("-", 0) == 0 || tour) {
            return UsageError("unknown option \"" + word + "\"");
        } else {
            files->push_back(word);
        }
    }
    if (tour) {
        files->push_back(std::string(SourceFolder()) + "/scenarios/tour.scn");
    }
    // On Windows a scenario plays with the game folder as the current folder, so the folders
    // and files named here are taken from where gamesim was started, once, now.
    for (std::string* path : {&options->pluginDirectory, &options->gameDirectory,
                              &options->stateFile, &options->traceFile, &options->outDirectory}) {
        if (!path->empty()) {
            *path = fs::absolute(*path).string();
        }
    }
    return files->empty() ? UsageError("no scenario to run") : 0;
}

// Every scenario read and checked before any plays: false, with each bad line said, when one
// cannot be.
static bool ReadScenarios(const std::vector<std::string>& files, std::vector<Scenario>* scenarios) {
    scenarios->resize(files.size());
    bool allRead = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        ScenarioError error;
        if (!LoadScenario(files[i], &(*scenarios)[i], &error)) {
            std::fprintf(stderr, "%s\n", error.Message().c_str());
            allRead = false;
        }
    }
    return allRead;
}

// Each scenario in a game of its own; the worst status of them.
static int PlayScenarios(const std::vector<Scenario>& scenarios, const RunOptions& options) {
    int worst = 0;
    const bool many = scenarios.size() > 1;
    for (const Scenario& scenario : scenarios) {
        RunOptions own = options;
        own.stateFile = PerScenario(options.stateFile, scenario.path, many);
        own.traceFile = PerScenario(options.traceFile, scenario.path, many);
        const int status =
            RunApart([&] { return Reported([&] { return PlayScenario(scenario, own); }); });
        worst = status > worst ? status : worst;
    }
    return worst;
}

static int Main(int argc, char** argv) {
    if (argc < 2) {
        return UsageError("no command");
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::printf("%s", Usage);
        return 0;
    }
    if (command == "soak") {
        return Soak(argc, argv);
    }
    if (command == "serve") {
        return Serve(argc, argv);
    }
    if (command != "run" && command != "tour") {
        return UsageError("unknown command \"" + command + "\"");
    }
    RunOptions options;
    std::vector<std::string> files;
    if (const int usage = ReadRunOptions(argc, argv, command == "tour", &options, &files)) {
        return usage;
    }
    std::vector<Scenario> scenarios;
    if (!ReadScenarios(files, &scenarios)) {
        return 2;
    }
    return PlayScenarios(scenarios, options);
}

int main(int argc, char** argv) {
    return Reported([&] { return Main(argc, argv); });
}
