// The sandbox's game: one emulated game stepped in real time (60 frames a second, paced by a
// steady clock) on the thread that calls Play, played through a scenario session exactly as a
// scenario is: every request of the page is a scenario line, performed between two frames and
// recorded. The server's threads never touch the game; they hand it work and wait for the
// answer, and read the frames it publishes for the page's stream.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "controls.h"
#include "sandbox/recording.h"
#include "sandbox/requests.h"
#include "scenario/reader.h"
#include "scenario/runner.h"

struct SandboxOptions {
    std::string pluginDirectory; // where NAME.so is found
    std::string gameDirectory;   // the game folder, kept across restarts
    std::vector<std::string> plugins;
};

// An answer to the page: an HTTP status and its text.
struct SandboxAnswer {
    int status = 200;
    std::string body;
};

constexpr std::size_t SettingsFileCount = std::size(PageSettingsFiles);

// How far one reader of the stream has got.
struct StreamCursor {
    std::uint64_t frame = 0;                        // the latest frame message sent
    std::uint64_t event = 0;                        // the latest timeline line or sound sent
    std::uint64_t settings[SettingsFileCount] = {}; // the version of each settings file sent
    std::uint64_t logs = 0;                         // the version of the plug-ins' logs sent
};

// A settings file (`name`) of the game folder, and whether it is read-only: false when there is
// none.
bool ReadSettingsFile(const std::string& gameDirectory, const std::string& name, std::string* text,
                      bool* readOnly);

class SandboxGame {
  public:
    explicit SandboxGame(SandboxOptions options);
    ~SandboxGame();
    SandboxGame(const SandboxGame&) = delete;
    SandboxGame& operator=(const SandboxGame&) = delete;

    // --- the game's thread ---
    // The first game: both plug-ins (or those asked for), Michael with some cash, the settings
    // files the game folder holds. False with `error` set when it cannot start.
    bool Open(std::string* error);
    // Frames in real time until `stop`; then every request still waiting is answered 503.
    void Play(const std::atomic<bool>& stop);

    // --- the server's threads: each waits for the game between two frames ---
    SandboxAnswer Perform(const std::string& line);
    // Several lines performed in order between the same two frames; the first refused ends them.
    SandboxAnswer Perform(const std::vector<std::string>& lines);
    // A new game, the world carried over as scenario lines; `settings` (when given) is written
    // first as the settings file `file`, and the other settings files are kept as they stand.
    // The recording starts again from the new game's opening.
    SandboxAnswer Restart(const std::string& file, const std::string* settings);
    SandboxAnswer Download(); // the recording as a scenario

    // The next message for a reader of the stream, when there is a new frame within `wait`.
    bool NextMessage(StreamCursor* cursor, std::string* message, std::chrono::milliseconds wait);
    bool Stopping() const;

  private:
    struct Session;
    SandboxAnswer Submit(std::function<SandboxAnswer()> work);
    void RunWaitingWork();
    bool OpenGame(const World& world, const std::vector<Command>& settings, bool readOnly,
                  std::string* error);
    SandboxAnswer PerformNow(const Command& command);
    SandboxAnswer RestartNow(const Command* settings);
    void Step();
    void Publish();

    SandboxOptions options_;
    RunOptions runOptions_;
    Command runOneFrame_;
    std::unique_ptr<Session> session_;
    std::uint64_t sessions_ = 0;
    Recording recording_;
    std::string assets_; // the latest `assets` line, carried into a restart
    bool held_[256] = {};
    bool padHeld_[ControlPad::ControlCount] = {};
    std::vector<std::string> pendingEvents_; // this frame's timeline lines and sounds, as JSON
    std::size_t soundsSeen_ = 0;

    std::mutex workMutex_;
    std::vector<std::packaged_task<SandboxAnswer()>> work_;

    mutable std::mutex streamMutex_;
    std::condition_variable streamChanged_;
    bool stopping_ = false;
    std::uint64_t frameNumber_ = 0;
    std::string frameText_;
    std::deque<std::pair<std::uint64_t, std::string>> events_;
    std::uint64_t eventNumber_ = 0;
    std::string settingsText_[SettingsFileCount]; // as the stream sends it: "null" for none
    std::uint64_t settingsVersion_[SettingsFileCount] = {};
    std::string logsText_ = "{}";
    std::uint64_t logsVersion_ = 0;
};
