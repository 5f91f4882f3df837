// What the runner's files share: the play in progress (the scenario, its options, the game and
// the counts of checks), how a command is refused, how the timeline is told, and the commands
// that write files: `file` and `readonly` in the game folder, `picture` and `map` in --out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game.h"
#include "soak/invariants.h"
#include "scenario/runner.h"

struct Play {
    Play(const Scenario& s, const RunOptions& o, Game& g)
        : scenario(s), options(o), game(g), gameDirectory(o.gameDirectory) {}
    const Scenario& scenario;
    const RunOptions& options;
    Game& game;
    std::string gameDirectory;
    bool pluginsLoaded = false;
    bool pluginsUnloaded = false;
    int expectations = 0;
    int failures = 0;
    std::unique_ptr<InvariantChecker> invariants;
    std::string broken;  // the first broken invariant
    std::string refusal; // why the latest command was refused
};

// A command that could not be carried out: the scenario's fault or the machine's, exit 2.
int Refuse(Play& play, const Command& command, const std::string& reason);
// A line of the timeline, unless the play is quiet.
void Say(const Play& play, const std::string& text);

// The commands that set up the game and the world (set_up.cpp).
void SetUp(Play& play, const Command& command);
// Keys and time (keys_and_time.cpp): frames let pass, the plug-ins loaded before the first.
int PressKey(Play& play, const Command& command);
// pad down/up/tap and device: the emulated controller.
int PressControl(Play& play, const Command& command);
int LetFramesPass(Play& play, std::uint64_t frames);
// `highlight PLUGIN CAPTION`: the menu's up or down key tapped until that line is highlighted.
int HighlightLine(Play& play, const Command& command);
// `scripts unload`: the host unloads every plug-in, as when the game closes.
int UnloadPlugins(Play& play, const Command& command);

int WriteGameFile(Play& play, const Command& command);
int SetReadOnly(Play& play, const Command& command);
int WritePicture(Play& play, const Command& command);

// An `expect`: counted, and printed when it does not hold.
void Check(Play& play, const Command& command);
// The state file, the faults and the verdict: 0 when the play passed, 1 when it did not.
int Finish(Play& play);
