// A scenario's checks and verdict: each `expect` against the state document, then at the end the
// heap allocation counts (--stats), the state file, the faults and the one-line verdict.
#include <cinttypes>
#include <cstdio>
#include <fstream>

#include "scenario/expectation.h"
#include "scenario/play.h"
#include "scenario/state_json.h"

// Counts every expect, checks the state document's value at the command's path, and on a miss
// counts a failure and prints where and why. The play goes on after a failure; Finish reads both
// counts for the verdict.
void Check(Play& play, const Command& command) {
    ++play.expectations;
    std::string actual;
    if (CheckExpectation(StateForPath(play.game, command.word), command, &actual)) {
        return;
    }
    ++play.failures;
    // dump(-1) prints the wanted value on one line, and the replace handler substitutes invalid
    // UTF-8 instead of throwing.
    std::printf("%s:%d: FAILED %s\n    wanted: %s %s\n    actual: %s\n", play.scenario.path.c_str(),
                command.line, command.source.c_str(), CompareText(command.compare),
                command.value.dump(-1, ' ', false, Json::error_handler_t::replace).c_str(),
                actual.c_str());
}

namespace {

// Heap allocations made inside frames: each plug-in's own and the game's, in all and per frame.
void PrintAllocationStats(const Play& play) {
    const Game& game = play.game;
    const AllocationStats& stats = game.Allocations();
    std::printf("%s: heap allocations in %" PRIu64
                " frames (total, per frame, most in one frame):\n",
                play.scenario.path.c_str(), stats.frames);
    // With no frames played the divisor is 1, so each per-frame figure prints as 0 rather than
    // NaN.
    const double frames = stats.frames > 0 ? static_cast<double>(stats.frames) : 1.0;
    for (std::size_t i = 0; i < stats.total.size(); ++i) {
        // Entry 0 is the game's own; entry i belongs to plug-in i - 1, so the totals hold one more
        // entry than there are plug-ins.
        const std::string owner =
            i == 0 ? std::string("game") : game.Plugins()[i - 1]->name + " (own code)";
        std::printf("    %-24s %10" PRIu64 " %10.3f %6" PRIu64 "\n", owner.c_str(), stats.total[i],
                    static_cast<double>(stats.total[i]) / frames, stats.busiest[i]);
    }
}

} // namespace

// Order: allocation stats, the state file, the faults, then the verdict line. A state file that
// cannot be written returns 2 before any fault or verdict is printed.
int Finish(Play& play) {
    const Game& game = play.game;
    if (play.options.stats) {
        PrintAllocationStats(play);
    }
    if (!play.options.stateFile.empty()) {
        std::ofstream out(play.options.stateFile, std::ios::binary | std::ios::trunc);
        out << StateDocument(game).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
        if (!out) {
            std::fprintf(stderr, "gamesim: cannot write %s\n", play.options.stateFile.c_str());
            return 2;
        }
    }
    for (const std::string& fault : game.faults) {
        std::printf("%s: fault: %s\n", play.scenario.path.c_str(), fault.c_str());
    }
    // A pass needs no failed expectation, no recorded fault and no broken invariant.
    const bool passed = play.failures == 0 && game.faults.empty() && play.broken.empty();
    std::printf("%s: %s, %d of %d expectations held, %zu fault%s, %" PRIu64 " frames\n",
                play.scenario.path.c_str(), passed ? "passed" : "FAILED",
                play.expectations - play.failures, play.expectations, game.faults.size(),
                game.faults.size() == 1 ? "" : "s", game.Frame());
    return passed ? 0 : 1;
}
