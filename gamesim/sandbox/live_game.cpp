// The sandbox's game loop and its work queue; what it publishes for the stream is in
// live_stream.cpp.
#include "sandbox/live_game.h"

#include <filesystem>
#include <thread>

#include "scenario/characters.h"
#include "game.h"
#include "platform/os.h"
#include "sandbox/frame.h"
#include "sandbox/requests.h"
#include "scenario/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr auto WaitForTheGame = std::chrono::seconds(3);

Command ParsedLine(const std::string& line) {
    Scenario scenario;
    ScenarioError error;
    ParseScenario("sandbox", line, &scenario, &error);
    return scenario.commands.at(0); // our own lines always parse
}

// Copies of the plug-ins in a folder of their own: a restart loads new copies, which the
// system's loader takes for new libraries, so the plug-ins' globals start fresh as in a new game.
bool CopyPlugins(const SandboxOptions& options, std::string* folder, std::string* error) {
    *folder = MakeTemporaryDirectory();
    for (const std::string& name : options.plugins) {
        const fs::path from = fs::path(options.pluginDirectory) / PluginFileName(name);
        std::error_code failed;
        fs::copy_file(from, fs::path(*folder) / PluginFileName(name), failed);
        if (failed) {
            *error = "cannot copy the plug-in " + from.string() + ": " + failed.message();
            return false;
        }
    }
    return true;
}

// The `file` commands of a new game's opening, one per settings file in the order of
// PageSettingsFiles: `given` for its own file, the game folder's file as it stands for the
// others. Whether Larderwick.ini is read-only goes to `readOnly`; a file of the folder that the
// recording could not replay as it is refuses the lot, its name and `where` before the reason.
PageRefusal KeptSettingsFiles(const std::string& gameDirectory, const Command* given,
                              const std::string& where, std::vector<Command>* files,
                              bool* readOnly) {
    for (const char* name : PageSettingsFiles) {
        std::string text;
        bool fileReadOnly = false;
        const bool there = ReadSettingsFile(gameDirectory, name, &text, &fileReadOnly);
        if (there && std::string(name) == "Larderwick.ini") {
            *readOnly = fileReadOnly;
        }
        if (given && given->word == name) {
            files->push_back(*given);
        } else if (there) {
            Command kept;
            if (PageRefusal refusal = CheckSettingsFile(name, text, &kept)) {
                refusal.reason = std::string(name) + " " + where + ": " + refusal.reason;
                return refusal;
            }
            files->push_back(std::move(kept));
        }
    }
    return {};
}

} // namespace

bool ReadSettingsFile(const std::string& gameDirectory, const std::string& name, std::string* text,
                      bool* readOnly) {
    const fs::path path = fs::path(gameDirectory) / name;
    std::error_code failed;
    if (!fs::is_regular_file(path, failed)) {
        return false;
    }
    if (!ReadWholeFile(path, text)) {
        return false;
    }
    *readOnly =
        (fs::status(path, failed).permissions() & fs::perms::owner_write) == fs::perms::none;
    return true;
}

// One game: its scenario (the opening lines), the session playing it and the plug-ins' copies.
struct SandboxGame::Session {
    Scenario scenario;
    std::unique_ptr<ScenarioSession> play;
    std::string pluginCopies;
    ~Session() {
        play.reset(); // the game ends before its plug-ins' copies go
        std::error_code failed;
        if (!pluginCopies.empty()) {
            fs::remove_all(pluginCopies, failed);
        }
    }
};

SandboxGame::SandboxGame(SandboxOptions options)
    : options_(std::move(options)), runOneFrame_(ParsedLine("run 1 frames")) {
    for (std::string& text : settingsText_) {
        text = "null";
    }
    runOptions_.gameDirectory = options_.gameDirectory;
    runOptions_.outDirectory = options_.gameDirectory;
    runOptions_.timeline = [this](const std::string& line) {
        pendingEvents_.push_back(
            Json{{"line", line}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    };
}

SandboxGame::~SandboxGame() = default;

// --- the game's thread ------------------------------------------------------------------------

bool SandboxGame::Open(std::string* error) {
    World opening;
    for (const CharacterNames& character : Characters) {
        opening.stats[GameHash(character.cashStat)] = 500;
    }
    // The settings files already in the game folder are written again by the opening's `file`
    // commands, so that the recording brings them along.
    std::vector<Command> settings;
    bool readOnly = false;
    if (PageRefusal refusal =
            KeptSettingsFiles(options_.gameDirectory, nullptr, "in " + options_.gameDirectory,
                              &settings, &readOnly)) {
        *error = refusal.reason;
        return false;
    }
    return OpenGame(opening, settings, readOnly, error);
}

bool SandboxGame::OpenGame(const World& world, const std::vector<Command>& settings, bool readOnly,
                           std::string* error) {
    auto session = std::make_unique<Session>();
    if (!CopyPlugins(options_, &session->pluginCopies, error)) {
        return false;
    }
    runOptions_.pluginDirectory = session->pluginCopies;
    std::vector<Command>& commands = session->scenario.commands;
    session->scenario.path = "sandbox";
    for (const std::string& name : options_.plugins) {
        commands.push_back(ParsedLine("plugin " + ScenarioName(name)));
    }
    for (const Command& file : settings) {
        commands.push_back(file);
        if (readOnly && file.word == "Larderwick.ini") {
            commands.push_back(ParsedLine("readonly Larderwick.ini on"));
        }
    }
    for (const std::string& line : WorldLines(world)) {
        commands.push_back(ParsedLine(line));
    }
    if (!assets_.empty()) {
        commands.push_back(ParsedLine(assets_));
    }
    if (session_) {
        // The play so far stays in the recording, marked, ahead of the new game's.
        recording_.KeepAsEarlier(session_->play->game().Frame());
    }
    session_.reset(); // the old game ends before the new one begins
    for (bool& key : held_) {
        key = false;
    }
    for (bool& control : padHeld_) {
        control = false;
    }
    recording_.Clear();
    session->play = std::make_unique<ScenarioSession>(session->scenario, runOptions_);
    ScenarioSession& play = *session->play;
    if (play.Start() != 0) {
        *error = "cannot open the game folder " + options_.gameDirectory;
        return false;
    }
    for (const Command& command : commands) {
        if (play.Perform(command) != 0) {
            *error = command.source + ": " + play.Refusal();
            return false;
        }
        recording_.Add(command, play.game().Frame());
    }
    // The first frame loads the plug-ins.
    if (play.Perform(runOneFrame_) != 0) {
        *error = play.Refusal();
        return false;
    }
    session_ = std::move(session);
    ++sessions_;
    soundsSeen_ = 0;
    Publish();
    return true;
}

void SandboxGame::Play(const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    constexpr std::uint64_t Fps = 60;
    Clock::time_point anchor = Clock::now();
    std::uint64_t frames = 0;
    while (!stop) {
        RunWaitingWork();
        Step();
        ++frames;
        const Clock::time_point next =
            anchor + std::chrono::nanoseconds(frames * 1000000000ull / Fps);
        const Clock::time_point now = Clock::now();
        if (now - next > std::chrono::milliseconds(250)) {
            // Far behind (a busy machine): go on from now rather than run the lost frames at once.
            anchor = now;
            frames = 0;
        } else {
            std::this_thread::sleep_until(next);
        }
    }
    {
        std::lock_guard<std::mutex> lock(streamMutex_);
        stopping_ = true;
    }
    streamChanged_.notify_all();
    std::lock_guard<std::mutex> lock(workMutex_);
    work_.clear(); // their waiters see a broken promise and answer 503
}

void SandboxGame::RunWaitingWork() {
    std::vector<std::packaged_task<SandboxAnswer()>> work;
    {
        std::lock_guard<std::mutex> lock(workMutex_);
        work.swap(work_);
    }
    for (auto& task : work) {
        task();
    }
}

void SandboxGame::Step() {
    if (session_) {
        session_->play->Perform(runOneFrame_);
        Publish();
    }
}

SandboxAnswer SandboxGame::PerformNow(const Command& command) {
    if (!session_) {
        return {503, "no game is running: the last restart failed"};
    }
    const int key = static_cast<int>(command.number[0]);
    if (command.op == Op::KeyDown && held_[key]) {
        return {409,
                "key " + std::to_string(key) + " is down already: the game repeats a held key"};
    }
    if (command.op == Op::KeyUp && !held_[key]) {
        return {409, "key " + std::to_string(key) + " is not down"};
    }
    // A control is pressed once until it is let go, as a key is.
    if (command.op == Op::PadDown && padHeld_[key]) {
        return {409, "control " + std::to_string(key) + " is down already"};
    }
    if (command.op == Op::PadUp && !padHeld_[key]) {
        return {409, "control " + std::to_string(key) + " is not down"};
    }
    ScenarioSession& play = *session_->play;
    if (play.Perform(command) != 0) {
        return {409, play.Refusal()};
    }
    if (command.op == Op::KeyDown || command.op == Op::KeyUp) {
        held_[key] = command.op == Op::KeyDown;
    }
    if (command.op == Op::PadDown || command.op == Op::PadUp) {
        padHeld_[key] = command.op == Op::PadDown;
    }
    if (command.op == Op::Assets) {
        assets_ = command.source;
    }
    recording_.Add(command, play.game().Frame());
    return {200, "ok"};
}

SandboxAnswer SandboxGame::RestartNow(const Command* settings) {
    World world;
    if (session_) {
        world = session_->play->game().world;
    }
    std::vector<Command> files;
    bool readOnly = false;
    if (PageRefusal refusal = KeptSettingsFiles(options_.gameDirectory, settings, "as it stands",
                                                &files, &readOnly)) {
        return {409, refusal.reason};
    }
    std::string error;
    if (!OpenGame(world, files, readOnly, &error)) {
        session_.reset();
        return {500, "the game did not restart: " + (error.empty() ? "no reason given" : error)};
    }
    return {200, "ok"};
}

// --- the server's threads ---------------------------------------------------------------------

SandboxAnswer SandboxGame::Submit(std::function<SandboxAnswer()> work) {
    std::packaged_task<SandboxAnswer()> task(std::move(work));
    std::future<SandboxAnswer> answer = task.get_future();
    {
        std::lock_guard<std::mutex> lock(workMutex_);
        if (Stopping()) {
            return {503, "the game is stopping"};
        }
        work_.push_back(std::move(task));
    }
    if (answer.wait_for(WaitForTheGame) != std::future_status::ready) {
        return {503, "the game did not answer in time"};
    }
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return {503, "the game is stopping"};
    } catch (const std::exception& failure) {
        return {500, std::string("the game failed to do it: ") + failure.what()};
    }
}

SandboxAnswer SandboxGame::Perform(const std::string& line) {
    return Perform(std::vector<std::string>{line});
}

SandboxAnswer SandboxGame::Perform(const std::vector<std::string>& lines) {
    std::vector<Command> commands(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (PageRefusal refusal = CheckPageCommand(lines[i], &commands[i])) {
            return {refusal.status, refusal.reason};
        }
    }
    // All between the same two frames: what the page saw at once, the game gets in one frame.
    return Submit([this, commands] {
        for (const Command& command : commands) {
            const SandboxAnswer answer = PerformNow(command);
            if (answer.status != 200) {
                return answer;
            }
        }
        return SandboxAnswer{200, "ok"};
    });
}

SandboxAnswer SandboxGame::Restart(const std::string& name, const std::string* settings) {
    if (PageRefusal refusal = CheckSettingsFileName(name)) {
        return {refusal.status, refusal.reason};
    }
    Command file;
    if (settings) {
        if (PageRefusal refusal = CheckSettingsFile(name, *settings, &file)) {
            return {refusal.status, refusal.reason};
        }
    }
    const bool given = settings != nullptr;
    return Submit([this, file, given] { return RestartNow(given ? &file : nullptr); });
}

SandboxAnswer SandboxGame::Download() {
    return Submit([this]() -> SandboxAnswer {
        if (!session_) {
            return {503, "no game is running: the last restart failed"};
        }
        return {200, recording_.Text(session_->play->game())};
    });
}
