// The soak's plumbing: each generated command read by the scenario parser, played, and written
// to soak-SEED.scn as it goes; keys held and let go; the summary or the failure at the end.
#include "soak/run.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "game.h"
#include "scenario/characters.h"
#include "soak/invariants.h"
#include "soak/session.h"

namespace fs = std::filesystem;

namespace soak_internal {

// Every line is read by the scenario parser, so what is played is exactly what is kept.
void SoakSession::Say(const std::string& text) {
    // Once a command has failed or broken an invariant, every later line is dropped, so the kept
    // scenario ends at the command that failed.
    if (status_ != 0) {
        return;
    }
    Scenario parsed;
    ScenarioError error;
    // A line the generator made that the parser refuses ends the soak with status 2, as a run that
    // could not be played rather than a broken invariant.
    if (!ParseScenario(path_, text, &parsed, &error)) {
        std::fprintf(stderr, "gamesim soak: made a bad command: %s\n", error.Message().c_str());
        status_ = 2;
        return;
    }
    for (Command& command : parsed.commands) {
        // The frame before the command, so a run cut short is written as frame() - before: a "run
        // 50 frames" that breaks after 12 is kept as "run 12 frames".
        const std::uint64_t before = frame();
        // Stored before Perform, and the stored copy is the one performed, so the summary's
        // command count includes a command that fails.
        scenario_.commands.push_back(command);
        status_ = session_.Perform(scenario_.commands.back());
        // A run cut short by a broken invariant is kept as the frames it really played.
        std::string line = command.source;
        if (status_ == 1 && command.op == Op::Run) {
            line = std::string("run ") + std::to_string(frame() - before) + " frames";
        }
        out_ << line << "\n";
        // A file command's body lines and its closing "end" follow its source line, so the kept
        // scenario parses back to the same command.
        if (command.op == Op::File) {
            for (const std::string& body : command.body) {
                out_ << body << "\n";
            }
            out_ << "end\n";
        }
        out_.flush(); // a crash keeps everything up to the command that crashed
        if (status_ != 0) {
            return;
        }
    }
}

void SoakSession::Run(long long frames) {
    // Clamped to the frames left: with 100000 frames and frame() at 99990, a run of 50 becomes 10,
    // and at or past the limit no run is said.
    const std::uint64_t left = options_.frames > frame() ? options_.frames - frame() : 0;
    const std::uint64_t n = static_cast<std::uint64_t>(frames) < left ? frames : left;
    if (n > 0) {
        Say(std::string("run ") + std::to_string(n) + " frames");
    }
}

void SoakSession::Tap(const std::string& key) {
    if (!Done()) {
        Say("tap " + key);
    }
}

void SoakSession::Hold(const std::string& key, long long frames) {
    Say("down " + key);
    // The frame the key is due up; ReleaseDueKeys lets it go only between actions, so a hold can
    // last longer than asked.
    held_.push_back({key, frame() + static_cast<std::uint64_t>(frames)});
}

void SoakSession::ReleaseDueKeys() {
    for (std::size_t i = 0; i < held_.size();) {
        // On erase, i stays put so the entry moved into slot i is checked too.
        if (held_[i].upAt <= frame()) {
            Say("up " + held_[i].key);
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

int SoakSession::Play() {
    // Truncated, so running a seed again replaces its earlier file.
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        std::fprintf(stderr, "gamesim soak: cannot write %s\n", path_.c_str());
        return 2;
    }
    out_ << "# gamesim soak --seed " << options_.seed << " --frames " << options_.frames
         << (options_.controls ? " --controls" : "") << "\n";
    if (int status = session_.Start()) {
        return status;
    }
    // The world is set up in this order before any random play: invariants, the starting
    // Larderwick.ini, both plug-ins, a character and each character's cash.
    Say("invariants on");
    StartingFile();
    Say("plugin Larderwick");
    Say("plugin Supperwell");
    Become(random_.Pick(Characters).word);
    Say(std::string("cash michael ") + std::to_string(random_.Between(0, 300)));
    Say(std::string("cash franklin ") + std::to_string(random_.Between(0, 300)));
    Say(std::string("cash trevor ") + std::to_string(random_.Between(0, 300)));
    Run(random_.Between(1, 30));
    while (!Done()) {
        ReleaseDueKeys();
        OneAction();
    }
    // Status, broken message and tally are taken before session_.End(); the tally stays zero when
    // there is no checker.
    const int status = status_;
    const std::string broken = session_.Broken();
    InvariantTally tally;
    if (session_.Invariants()) {
        tally = session_.Invariants()->Tally();
    }
    session_.End();
    out_.close();
    if (status == 0) {
        std::error_code error;
        // A passing run's file is removed unless keep is set, with any removal error ignored; a
        // failing run's file is always kept.
        if (!options_.keep) {
            fs::remove(path_, error);
        }
        std::printf("soak: seed %" PRIu64 ", %" PRIu64 " frames, %zu commands, %" PRIu64
                    " menus, %" PRIu64 " purchases, %" PRIu64 " items consumed, %" PRIu64
                    " meals and nights (%" PRIu64 " paid back), %" PRIu64
                    " saves read back, %" PRIu64 " times drunk, %" PRIu64
                    " worn off: every invariant held\n",
                    options_.seed, options_.frames, scenario_.commands.size(), tally.menusOpened,
                    tally.purchases, tally.consumed, tally.served, tally.givenBack,
                    tally.savesChecked, tally.drunkSpells, tally.wearOffs);
    } else {
        std::printf("soak: seed %" PRIu64 " FAILED%s%s\n", options_.seed,
                    broken.empty() ? "" : ": ", broken.c_str());
    }
    return status;
}

} // namespace soak_internal

int PlaySoak(const SoakOptions& options) {
    // A directory that cannot be made is not reported here; Play then fails to open the file and
    // returns 2.
    std::error_code made;
    fs::create_directories(options.outDirectory, made);
    const fs::path path = fs::path(options.outDirectory) /
                          (std::string("soak-") + std::to_string(options.seed) + ".scn");
    soak_internal::SoakSession soak(options, path.string());
    return soak.Play();
}
