// `gamesim soak`: both plug-ins in one emulated game under random play, with the invariants
// checked after every frame. The play is made of ordinary scenario commands drawn from a
// seeded generator (the same seed gives the same commands, on Linux and under Wine), written
// out as they are played, so a run that breaks an invariant leaves a plain scenario that
// `gamesim run` replays to the same failure.
#pragma once

#include <cstdint>
#include <string>

struct SoakOptions {
    std::uint64_t seed = 1;
    std::uint64_t frames = 100000;
    std::string pluginDirectory;
    std::string outDirectory; // where soak-SEED.scn is kept when the run fails
    bool keep = false;        // keep soak-SEED.scn when it passes too
    bool autoSave = false;    // the starting Larderwick.ini turns AutoSave on; the play is the same
    // Both plug-ins in controller mode, some keys rebound in [Keys], and controller input among
    // the play; without it, a seed plays as it always has.
    bool controls = false;
};

// Plays the soak in this process: 0 when every frame kept every invariant, 1 when one broke
// (the scenario is kept), 2 when it could not be played.
int PlaySoak(const SoakOptions& options);
