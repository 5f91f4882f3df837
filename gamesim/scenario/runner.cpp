// Plays a scenario: one Game, the commands in order, the plug-ins loaded and entered at the
// first command that lets frames pass, a timeline line per game event (and per scenario command,
// marked "> "), failed checks with the wanted and the actual value, then the state file, the
// faults and a one-line verdict.
#include "scenario/runner.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "scenario/characters.h"
#include "game.h"
#include "soak/invariants.h"
#include "platform/os.h"
#include "scenario/play.h"
#include "scenario/world_setup.h"
#include "scenario/trigger_points.h"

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

int LoadPlugins(Play& play) {
    for (const Command& command : play.scenario.commands) {
        if (command.op != Op::Plugin) {
            continue;
        }
        const fs::path path = fs::path(play.options.pluginDirectory) / PluginFileName(command.word);
        if (!fs::exists(path)) {
            return Refuse(play, command, "no plug-in " + command.word + " at " + path.string());
        }
        ModuleHandle module = nullptr;
        std::string error;
        const int index = play.game.BeginLoading(command.word, nullptr);
        const bool loaded = LoadAndEnterPlugin(path.string(), &module, &error);
        play.game.EndLoading();
        if (!loaded) {
            return Refuse(play, command, "cannot load " + path.string() + ": " + error);
        }
        play.game.Plugins()[static_cast<std::size_t>(index)]->module = module;
        Say(play, "plug-in " + command.word + " loaded");
    }
    play.pluginsLoaded = true;
    if (play.invariants) {
        play.invariants->PluginsLoaded();
    }
    return 0;
}

// Lets frames pass, loading the plug-ins first if this is the first time.
int LetFramesPass(Play& play, std::uint64_t frames) {
    if (!play.pluginsLoaded) {
        if (int status = LoadPlugins(play)) {
            return status;
        }
    }
    if (!play.invariants) {
        play.game.RunFrames(frames);
        return 0;
    }
    for (std::uint64_t i = 0; i < frames; ++i) {
        play.game.RunFrames(1);
        if (!play.invariants->AfterFrame(&play.broken)) {
            std::fflush(stdout);
            std::printf("%s: invariant broken at frame %" PRIu64 ": %s\n",
                        play.scenario.path.c_str(), play.game.Frame(), play.broken.c_str());
            return 1;
        }
    }
    return 0;
}

int Perform(Play& play, const Command& c) {
    Game& game = play.game;
    World& world = game.world;
    PlayerState& player = world.player;
    const int n = static_cast<int>(c.number[0]);
    switch (c.op) {
    case Op::Plugin:
        break; // loaded at the first run
    case Op::File:
        return WriteGameFile(play, c);
    case Op::Fps:
        game.SetFps(n);
        break;
    case Op::Boot:
        game.SetBoot(static_cast<std::uint32_t>(c.number[0]));
        break;
    case Op::Player:
        game.SetPlayerModel(c.word);
        break;
    case Op::AtPoint:
        StandAt(player, TriggerPointOf(c.word, n), c.offset);
        break;
    case Op::AtCoords:
        StandAt(player, TriggerPoint{0, 0, 0}, c.offset);
        break;
    case Op::Cash:
        SetCash(world, n, static_cast<int>(c.number[1]));
        break;
    case Op::Health:
        player.health = n;
        break;
    case Op::MaxHealth:
        player.maxHealth = n;
        break;
    case Op::Wanted:
        player.wanted = n;
        break;
    case Op::Vehicle:
        player.inVehicle = c.flag;
        break;
    case Op::Dead:
        player.dead = c.flag;
        break;
    case Op::Arrested:
        player.arrested = c.flag;
        break;
    case Op::Clock:
        world.clock.hour = n;
        world.clock.minute = static_cast<int>(c.number[1]);
        world.clock.second = static_cast<int>(c.number[2]);
        break;
    case Op::Date:
        world.clock.year = n;
        world.clock.month = static_cast<int>(c.number[1]) - 1; // the game counts months from 0
        world.clock.day = static_cast<int>(c.number[2]);
        break;
    case Op::Assets:
        game.SetAssetDelay(n);
        break;
    case Op::Repeat:
        game.SetKeyRepeat(c.flag);
        break;
    case Op::GameVersion:
        game.SetGameVersion(n);
        break;
    case Op::Resolution:
        world.screenWidth = n;
        world.screenHeight = static_cast<int>(c.number[1]);
        break;
    case Op::ReadOnly:
        return SetReadOnly(play, c);
    case Op::KeyDown:
        game.KeyDown(n);
        break;
    case Op::KeyUp:
        game.KeyUp(n);
        break;
    case Op::KeyTap:
        game.KeyDown(n);
        if (int status = LetFramesPass(play, 1)) {
            return status;
        }
        game.KeyUp(n);
        break;
    case Op::PadDown:
        world.controls.Press(n, game.Frame(), ControlPad::Controller);
        break;
    case Op::PadUp:
        world.controls.Release(n, game.Frame(), ControlPad::Controller);
        break;
    case Op::PadTap:
        world.controls.Press(n, game.Frame(), ControlPad::Controller);
        if (int status = LetFramesPass(play, 1)) {
            return status;
        }
        world.controls.Release(n, game.Frame(), ControlPad::Controller);
        break;
    case Op::Device:
        world.controls.SetDevice(c.flag ? ControlPad::Controller : ControlPad::Keyboard);
        break;
    case Op::Run:
        return LetFramesPass(play, RunFrames(c.run, game.Fps()));
    case Op::Expect:
        Check(play, c);
        break;
    case Op::Picture:
    case Op::Map:
        return WritePicture(play, c);
    case Op::Invariants:
        if (c.flag && !play.invariants) {
            play.invariants = std::make_unique<InvariantChecker>(game);
        } else if (!c.flag) {
            play.invariants.reset();
        }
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

int ScenarioSession::Perform(const Command& command) {
    play_->refusal.clear();
    if (Echoed(command)) {
        Say(*play_, "> " + command.source);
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
