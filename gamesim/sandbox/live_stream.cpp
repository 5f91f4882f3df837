// What the sandbox's game publishes for the page's stream after each frame (the frame, new
// timeline lines and sounds, the settings files and the plug-ins' logs when they change), and
// each reader's next message.
#include <filesystem>
#include <mutex>

#include "game.h"
#include "sandbox/frame.h"
#include "sandbox/live_game.h"
#include "scenario/whole_file.h"

bool SandboxGame::Stopping() const {
    std::lock_guard<std::mutex> lock(streamMutex_);
    return stopping_;
}

// --- the stream -------------------------------------------------------------------------------

namespace {

constexpr std::size_t EventsKept = 2000;        // a reader that joins late gets the latest ones
constexpr std::uint64_t SettingsReadEvery = 15; // frames between looks at the files shown
// The stream's name for each of PageSettingsFiles, in the same order.
constexpr const char* SettingsStreamKeys[SettingsFileCount] = {"ini", "supperwell_ini"};

// The end of each plug-in's log (NAME.log in the game folder, which it writes afresh at each
// start), by file name; null for a log not there.
Json LogTails(const SandboxOptions& options) {
    constexpr std::size_t Tail = 16 * 1024;
    Json logs = Json::object();
    for (const std::string& plugin : options.plugins) {
        std::string text;
        const bool read =
            ReadWholeFile(std::filesystem::path(options.gameDirectory) / (plugin + ".log"), &text);
        if (read && text.size() > Tail) {
            text = text.substr(text.size() - Tail);
        }
        logs[plugin + ".log"] = read ? Json(text) : Json(nullptr);
    }
    return logs;
}

} // namespace

void SandboxGame::Publish() {
    const Game& game = session_->play->game();
    const World& world = game.world;
    for (; soundsSeen_ < world.sounds.size(); ++soundsSeen_) {
        const SoundEvent& sound = world.sounds[soundsSeen_];
        pendingEvents_.push_back(Json{{"sound", sound.name}, {"set", sound.set}}.dump(
            -1, ' ', false, Json::error_handler_t::replace));
    }
    Json frame = PageFrame(game);
    frame["session"] = sessions_;
    frame["recorded"] = recording_.Commands();
    const std::string text = frame.dump(-1, ' ', false, Json::error_handler_t::replace);

    std::string settings[SettingsFileCount], logs;
    const bool lookAtIni = game.Frame() % SettingsReadEvery == 0 || game.Frame() <= 1;
    if (lookAtIni) {
        for (std::size_t i = 0; i < SettingsFileCount; ++i) {
            std::string content;
            bool readOnly = false;
            const Json file =
                ReadSettingsFile(options_.gameDirectory, PageSettingsFiles[i], &content, &readOnly)
                    ? Json{{"text", content}, {"read_only", readOnly}}
                    : Json(nullptr);
            settings[i] = file.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
        logs = LogTails(options_).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    std::lock_guard<std::mutex> lock(streamMutex_);
    frameText_ = text;
    ++frameNumber_;
    for (std::string& event : pendingEvents_) {
        events_.emplace_back(++eventNumber_, std::move(event));
        if (events_.size() > EventsKept) {
            events_.pop_front();
        }
    }
    pendingEvents_.clear();
    for (std::size_t i = 0; lookAtIni && i < SettingsFileCount; ++i) {
        if (settings[i] != settingsText_[i]) {
            settingsText_[i] = settings[i];
            ++settingsVersion_[i];
        }
    }
    if (lookAtIni && logs != logsText_) {
        logsText_ = logs;
        ++logsVersion_;
    }
    streamChanged_.notify_all();
}

bool SandboxGame::NextMessage(StreamCursor* cursor, std::string* message,
                              std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(streamMutex_);
    const bool fresh = streamChanged_.wait_for(
        lock, wait, [&] { return stopping_ || frameNumber_ > cursor->frame; });
    if (!fresh || stopping_) {
        return false;
    }
    cursor->frame = frameNumber_;
    *message = "{\"state\":" + frameText_ + ",\"events\":[";
    bool first = true;
    for (const auto& [number, event] : events_) {
        if (number > cursor->event) {
            *message += (first ? "" : ",") + event;
            first = false;
        }
    }
    *message += "]";
    cursor->event = eventNumber_;
    for (std::size_t i = 0; i < SettingsFileCount; ++i) {
        if (cursor->settings[i] != settingsVersion_[i]) {
            *message += ",\"" + std::string(SettingsStreamKeys[i]) + "\":" + settingsText_[i];
            cursor->settings[i] = settingsVersion_[i];
        }
    }
    if (cursor->logs != logsVersion_) {
        *message += ",\"logs\":" + logsText_;
        cursor->logs = logsVersion_;
    }
    *message += "}";
    return true;
}
