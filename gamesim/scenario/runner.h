// Playing one scenario in a new emulated game: the set-up commands, loading the plug-ins at
// the first run, keys, time, checks, pictures, the timeline, and the state and trace files.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "scenario/reader.h"

class Game;
class InvariantChecker;
struct Play;

struct RunOptions {
    std::string pluginDirectory;
    std::string gameDirectory; // empty: a fresh temporary folder, removed afterwards
    std::string stateFile;     // empty: none
    std::string traceFile;     // empty: none
    std::string outDirectory;  // where pictures and maps go
    bool quiet = false;        // no timeline
    bool invariants = false;   // as if every scenario began with `invariants on`
    bool stats = false;        // count heap allocations per frame, by plug-in and game
    // Where the timeline's lines go, each without its line end; unset: standard output.
    std::function<void(const std::string&)> timeline;
};

// One emulated game played command by command: PlayScenario plays a file through it, the soak
// the commands it makes up as it goes (appended to `scenario`, which must outlive the session).
class ScenarioSession {
  public:
    ScenarioSession(const Scenario& scenario, const RunOptions& options);
    ~ScenarioSession();
    ScenarioSession(const ScenarioSession&) = delete;
    ScenarioSession& operator=(const ScenarioSession&) = delete;

    int Start();                         // the game folder, trace and timeline: 0, or 2
    int Perform(const Command& command); // 0 to go on; 1 an invariant broke; 2 refused
    int Finish();                        // the state file, faults and verdict: 0 or 1
    void End();                          // trace closed, game folder left (and removed)

    Game& game();
    const std::string& Broken() const;          // the first broken invariant, or empty
    const InvariantChecker* Invariants() const; // null unless they are checked
    const std::string& GameDirectory() const;
    const std::string& Refusal() const; // why the last command was refused (status 2)

  private:
    std::unique_ptr<Game> game_;
    std::unique_ptr<Play> play_;
    std::FILE* trace_ = nullptr;
    bool temporary_ = false;
    bool started_ = false;
};

// Plays the scenario in this process and returns gamesim's exit status for it: 0 when every
// expectation held and no fault was recorded, 1 otherwise, 2 when it could not be played.
int PlayScenario(const Scenario& scenario, const RunOptions& options);
