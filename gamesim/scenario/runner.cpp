// Plays a scenario: one Game in its game folder, the commands in order, a timeline line per game
// event (and per scenario command, marked "> "), then the state file, the faults and a one-line
// verdict. Each command is carried out by the file of its concern: the set-up commands
// (set_up.cpp), keys and time (keys_and_time.cpp, which loads the plug-ins at the first run), the
// files and pictures (files.cpp), and the checks with the verdict (verdict.cpp).
#include "scenario/runner.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "game.h"
#include "soak/invariants.h"
#include "platform/os.h"
#include "scenario/op_table.h"
#include "scenario/play.h"

namespace fs = std::filesystem;

namespace {

void PrintTimelineLine(const RunOptions& options, std::uint64_t frame, const GameClock& clock,
                       const std::string& text) {
    char stamp[40];
    std::snprintf(stamp, sizeof(stamp), "[%6" PRIu64 " %02d:%02d:%02d] ", frame, clock.hour,
                  clock.minute, clock.second);
    if (options.timeline) {
        options.timeline(stamp + text);
    } else {
        std::printf("%s%s\n", stamp, text.c_str());
    }
}

} // namespace

// A command that could not be carried out: the scenario's fault or the machine's, exit 2.
int Refuse(Play& play, const Command& command, const std::string& reason) {
    play.refusal = reason;
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n",
                 ScenarioError{play.scenario.path, command.line, reason}.Message().c_str());
    return 2;
}

void Say(const Play& play, const std::string& text) {
    if (!play.options.quiet) {
        PrintTimelineLine(play.options, play.game.Frame(), play.game.world.clock, text);
    }
}

namespace {

int Perform(Play& play, const Command& c) {
    if (c.op == Op::Scripts && c.word == "unload") {
        return UnloadPlugins(play, c);
    }
    if (IsSetUpOp(c.op)) {
        SetUp(play, c);
        return 0;
    }
    switch (c.op) {
    case Op::Plugin:
        break; // loaded at the first run
    case Op::File:
        return WriteGameFile(play, c);
    case Op::UserFolder:
        play.game.SetUserFolderVariable(c.flag);
        SetUserFolderVariable(play.gameDirectory, c.flag);
        break;
    case Op::ReadOnly:
        return SetReadOnly(play, c);
    case Op::KeyDown:
    case Op::KeyUp:
    case Op::KeyTap:
        return PressKey(play, c);
    case Op::PadDown:
    case Op::PadUp:
    case Op::PadTap:
    case Op::Device:
        return PressControl(play, c);
    case Op::Run:
        return LetFramesPass(play, RunFrames(c.run, play.game.Fps()));
    case Op::Expect:
        Check(play, c);
        break;
    case Op::Picture:
    case Op::Map:
        return WritePicture(play, c);
    case Op::Highlight:
        return HighlightLine(play, c);
    case Op::Invariants:
        if (c.flag && !play.invariants) {
            play.invariants = std::make_unique<InvariantChecker>(play.game);
        } else if (!c.flag) {
            play.invariants.reset();
        }
        break;
    default: // the set-up commands, above
        break;
    }
    return 0;
}

// The timeline shows what the scenario does, except the runs and checks that pass quietly.
bool Echoed(const Command& command) {
    return command.op != Op::Run && command.op != Op::Expect && command.op != Op::Picture &&
           command.op != Op::Map && command.op != Op::Plugin && command.op != Op::Invariants;
}

} // namespace

ScenarioSession::ScenarioSession(const Scenario& scenario, const RunOptions& options)
    : game_(std::make_unique<Game>()), play_(std::make_unique<Play>(scenario, options, *game_)) {}

ScenarioSession::~ScenarioSession() {
    if (started_) {
        End();
    }
}

int ScenarioSession::Start() {
    Play& play = *play_;
    Game& game = *game_;
    const RunOptions& options = play.options;
    currentGame = &game;
    temporary_ = play.gameDirectory.empty();
    if (temporary_) {
        play.gameDirectory = MakeTemporaryDirectory();
    } else {
        std::error_code error;
        fs::create_directories(play.gameDirectory, error);
    }
    game.SetGameDirectory(play.gameDirectory);
    EnterGameDirectory(play.gameDirectory);
    started_ = true;
    if (options.invariants) {
        play.invariants = std::make_unique<InvariantChecker>(game);
    }
    if (options.stats) {
        game.CountAllocations(true);
    }

    if (!options.traceFile.empty()) {
        trace_ = std::fopen(options.traceFile.c_str(), "w");
        if (!trace_) {
            std::fprintf(stderr, "gamesim: cannot write %s\n", options.traceFile.c_str());
            return 2;
        }
        // The game writes its trace in blocks of its own; the stream passes them straight on.
        std::setvbuf(trace_, nullptr, _IOFBF, 1 << 20);
        game.SetTraceFile(trace_);
    }
    if (!options.quiet) {
        game.SetEventSink([&options](const GameEvent& event) {
            PrintTimelineLine(options, event.frame, event.clock, event.text);
        });
    }
    return 0;
}

// A key given by its code (as the sandbox's page sends keys) named in the timeline: " (E)".
static std::string KeyNamed(const Command& command) {
    const bool key =
        command.op == Op::KeyDown || command.op == Op::KeyUp || command.op == Op::KeyTap;
    const std::string name = key ? ScenarioKeyName(static_cast<int>(command.number[0])) : "";
    // A key written as a code: a number of two or more digits, or in hexadecimal.
    const std::string word = command.source.substr(command.source.find_last_of(" \t") + 1);
    const bool code = word.size() > 1 && word[0] >= '0' && word[0] <= '9';
    return name.empty() || !code ? "" : " (" + name + ")";
}

int ScenarioSession::Perform(const Command& command) {
    play_->refusal.clear();
    if (Echoed(command)) {
        Say(*play_, "> " + command.source + KeyNamed(command));
    }
    if (play_->invariants) {
        play_->invariants->BeforeCommand(command);
    }
    return ::Perform(*play_, command);
}

int ScenarioSession::Finish() {
    return ::Finish(*play_);
}

void ScenarioSession::End() {
    if (trace_) {
        game_->SetTraceFile(nullptr); // the game's last lines go out first; fclose flushes them
        std::fclose(trace_);
        trace_ = nullptr;
    }
    play_->invariants.reset();
    LeaveGameDirectory();
    if (temporary_) {
        std::error_code error;
        fs::remove_all(play_->gameDirectory, error);
    }
    std::fflush(stdout);
    started_ = false;
}

Game& ScenarioSession::game() {
    return *game_;
}

const std::string& ScenarioSession::Broken() const {
    return play_->broken;
}

const InvariantChecker* ScenarioSession::Invariants() const {
    return play_->invariants.get();
}

const std::string& ScenarioSession::GameDirectory() const {
    return play_->gameDirectory;
}

const std::string& ScenarioSession::Refusal() const {
    return play_->refusal;
}

int PlayScenario(const Scenario& scenario, const RunOptions& options) {
    ScenarioSession session(scenario, options);
    int status = session.Start();
    for (const Command& command : scenario.commands) {
        if (status != 0) {
            break;
        }
        status = session.Perform(command);
    }
    if (status == 0) {
        status = session.Finish();
    } else if (status == 1) {
        session.Finish(); // the broken invariant is the verdict; the state file still helps
    }
    session.End();
    return status;
}
