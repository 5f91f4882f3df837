// Playing one scenario in a new emulated game: the set-up commands, loading the plug-ins at
// the first run, keys, time, checks, pictures, the timeline, and the state and trace files.
#pragma once

#include <string>

#include "scenario.h"

struct RunOptions {
    std::string pluginDirectory;
    std::string gameDirectory; // empty: a fresh temporary folder, removed afterwards
    std::string stateFile;     // empty: none
    std::string traceFile;     // empty: none
    std::string outDirectory;  // where pictures and maps go
    bool quiet = false;        // no timeline
};

// Plays the scenario in this process and returns gamesim's exit status for it: 0 when every
// expectation held and no fault was recorded, 1 otherwise, 2 when it could not be played.
int PlayScenario(const Scenario& scenario, const RunOptions& options);
