// The emulated game as gamesim (or the Windows ScriptHookV.dll double) drives it: plug-ins
// and their scripts, frames and virtual time, the keyboard, assets, faults and events. The
// host functions the plug-ins call (scriptWait, nativeCall, GetTickCount, ...) act on the one
// current Game.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../script_frame/host.h"
#include "allocation_count.h"
#include "trace_writer.h"
#include "world.h"

class Fibre;
struct NativeCall;

struct Plugin;

// One script of a plug-in on a fibre of its own: the main scriptRegister gave, or one more of
// scriptRegisterAdditionalThread. An unregistered script keeps its fibre (it may be the one
// running) but is never resumed again.
struct ScriptThread {
    Plugin* plugin = nullptr;
    ScriptMainFn main = nullptr;
    std::unique_ptr<Fibre> fibre;
    bool started = false;
    bool waiting = false;
    std::uint64_t waitFrame = 0; // frame in which scriptWait was called
    std::uint32_t waitStart = 0; // tick at that call
    std::uint32_t waitMs = 0;
    bool returned = false;
    ScriptThread();
    ~ScriptThread();
};

struct Plugin {
    std::string name;
    ModuleHandle module = nullptr;
    std::vector<std::unique_ptr<ScriptThread>> scripts; // in the order registered
    std::vector<KeyboardHandlerFn> keyboardHandlers;
    // Whether any of its scripts is still registered with the host.
    bool Registered() const;
};

// One line of the timeline; gamesim prints it with the frame and the game clock.
struct GameEvent {
    std::uint64_t frame;
    GameClock clock;
    std::string text;
};

class Game {
  public:
    Game();
    ~Game();

    // --- set-up ---
    void SetFps(int fps) { fps_ = fps; }
    int Fps() const { return fps_; }
    void SetBoot(std::uint32_t bootMs) {
        boot_ = bootMs;
        now_ = TickOfFrame(frame_);
    }
    void SetAssetDelay(int frames) { assetDelay_ = frames; } // -1: assets never load
    void SetKeyRepeat(bool on) { keyRepeat_ = on; }
    // What ScriptHookV's getGameVersion answers: 1001 and above the enhanced edition.
    void SetGameVersion(int version) { gameVersion_ = version; }
    int GameVersion() const { return gameVersion_; }
    void SetGameDirectory(const std::string& dir) { gameDir_ = dir; }
    // The other reading of the pause menu: every script stands still while it is up, and a
    // closed pause menu shuts down for PauseMenuClosingMs, its state not yet 0, as scripts run
    // again. Off by default: scripts run on under the pause menu.
    void SetPauseStopsScripts(bool on) { pauseStopsScripts_ = on; }
    bool PauseStopsScripts() const { return pauseStopsScripts_; }
    static constexpr std::uint32_t PauseMenuClosingMs = 250;
    void ClosePauseMenu();
    // ScriptHookV starting every script again, as it does when the game loads a session: each
    // fibre is dropped where it waits and the script main starts afresh at the next frame. The
    // libraries stay loaded, so their globals hold what the last run left.
    void RestartScripts();
    const std::string& GameDirectory() const { return gameDir_; }

    // Plug-in loading: registrations made between Begin and End belong to that plug-in.
    int BeginLoading(const std::string& name, ModuleHandle module);
    void EndLoading();
    const std::vector<std::unique_ptr<Plugin>>& Plugins() const { return plugins_; }
    int PluginIndexByName(const std::string& name) const;

    // --- time ---
    void RunFrames(std::uint64_t count);
    std::uint64_t Frame() const { return frame_; } // frames completed so far
    std::uint32_t TickOfFrame(std::uint64_t frame) const;
    std::uint32_t Now() const { return now_; } // what GetTickCount answers now

    // --- keyboard (delivered between frames) ---
    void KeyDown(int vk);
    void KeyUp(int vk);
    short AsyncKeyState(int vk);

    // --- player set-up helpers ---
    void SetPlayerModel(const std::string& model); // new ped handle
    void NameHash(const std::string& name);        // remember a name for its hash

    // --- state ---
    World world;
    std::vector<std::string> faults;
    void Fault(const std::string& what);
    void Event(const std::string& text);
    // A fade of the screen from now, over `ms` (at once for 0 or less): a plug-in's
    // DO_SCREEN_FADE_OUT or _IN, or the game's own scripts fading it (a scenario's `fade`).
    void FadeScreen(bool in, int ms, const char* what);
    // Whether the environment names the player's per-user folder (LOCALAPPDATA): the emulated
    // GetEnvironmentVariableA answers from it.
    void SetUserFolderVariable(bool set) { userFolderVariable_ = set; }
    bool UserFolderVariable() const { return userFolderVariable_; }
    void SetEventSink(std::function<void(const GameEvent&)> sink) { eventSink_ = std::move(sink); }
    // Trace lines are buffered; setting another file (or none) writes out what is pending, so a
    // file is set to none before it is closed.
    void SetTraceFile(std::FILE* file) {
        trace_.SetFile(file);
        UpdateCallsWatched();
    }
    // Called with every well-formed native call of a plug-in, before the game acts on it: the
    // invariant checker sees who pays what through it.
    void SetCallObserver(std::function<void(const NativeCall&)> observer) {
        callObserver_ = std::move(observer);
        UpdateCallsWatched();
    }
    const std::function<void(const NativeCall&)>& CallObserver() const { return callObserver_; }
    TraceWriter& Trace() { return trace_; }
    // Heap allocations made inside frames, told apart by who made them: each plug-in's own code
    // or the game (native handlers, frame loop). Counting needs the counting operator new of
    // allocation_count.h linked into the program; without it every count stays 0.
    // Turning it on starts the figures afresh.
    void CountAllocations(bool on) {
        if (on && !countAllocations_) {
            allocations_ = AllocationStats();
        }
        countAllocations_ = on;
        UpdateCallsWatched();
    }
    const AllocationStats& Allocations() const { return allocations_; }
    // A script runs and nothing watches its calls: a well-formed call on its fibre needs only
    // its handler.
    bool PlainCalls() const { return plainCalls_; }
    void FileWritten(const std::string& name);               // for the timeline
    std::uint64_t FileWrites() const { return fileWrites_; } // profile writes so far
    // The file the latest of them wrote, relative to the game folder as found on disk.
    const std::string& LastFileWritten() const { return lastFileEventName_; }

    // --- used by the host functions and natives ---
    Plugin* Current() const { return current_; }
    int CurrentIndex() const { return currentIndex_; }
    bool AssetLoaded(std::string_view kind, std::string_view name);
    void RequestAsset(std::string_view kind, std::string_view name);
    void ScriptWait(std::uint32_t ms);
    void RegisterScript(ModuleHandle module, ScriptMainFn main);
    void RegisterAdditionalScript(ModuleHandle module, ScriptMainFn main);
    void UnregisterScript(ScriptMainFn main);
    void UnregisterModule(ModuleHandle module);
    // Drops every script and keyboard handler a plug-in still has registered.
    void ForgetPlugin(Plugin& plugin);
    void RegisterKeyboardHandler(KeyboardHandlerFn handler);
    void UnregisterKeyboardHandler(KeyboardHandlerFn handler);
    int NewHandle() { return nextHandle_++; }
    void CountBlipChange(int plugin, bool created); // summed into one timeline line per frame

  private:
    void RunOneFrame();
    void EndFrame(std::uint32_t tick, std::uint32_t nextTick);
    void AdvanceClock(std::uint32_t ms);
    void DeliverKey(int vk, bool wasDown, bool isUp);
    void DeliverRepeats(std::uint32_t upTo);
    void DiffScreen();
    void UpdateCallsWatched() {
        callsWatched_ = trace_.File() != nullptr || callObserver_ || countAllocations_;
        plainCalls_ = current_ != nullptr && !callsWatched_;
    }
    void ResumeScript(ScriptThread* script, int index);
    Plugin* PluginOfModule(ModuleHandle module, const char* caller);
    void AddScript(Plugin* plugin, ScriptMainFn main);
    void CountFrameAllocations(const std::uint64_t* before, const std::uint64_t* after);

    int fps_ = 60;
    std::uint32_t boot_ = 60000;
    int assetDelay_ = 2;
    bool keyRepeat_ = true;
    int gameVersion_ = 1001;
    bool pauseStopsScripts_ = false;
    std::string gameDir_ = ".";
    std::uint64_t frame_ = 0;
    std::uint32_t now_ = 60000;
    std::uint32_t clockRemainder_ = 0; // tick ms not yet turned into game seconds, times 3
    std::vector<std::unique_ptr<Plugin>> plugins_;
    int loading_ = -1;
    Plugin* current_ = nullptr;
    ScriptThread* currentScript_ = nullptr;
    int currentIndex_ = -1;
    std::function<void(const GameEvent&)> eventSink_;
    TraceWriter trace_;
    std::function<void(const NativeCall&)> callObserver_;
    bool userFolderVariable_ = true;
    bool countAllocations_ = false;
    bool callsWatched_ =
        false; // a native call needs more than its handler: trace, observer, counts
    bool plainCalls_ = false;
    AllocationStats allocations_;

    struct KeyState {
        bool down = false;
        bool pressedSinceAsked = false;
        std::uint32_t nextRepeat = 0;
    };
    KeyState keys_[256];
    std::uint64_t keysDown_[4] = {}; // one bit per virtual key that is down: the repeat scan

    struct AssetRequest {
        std::string kind, name;
        std::uint64_t firstRequestFrame;
    };
    std::vector<AssetRequest> assets_;
    int nextHandle_ = 100;

    struct MenuShown {
        bool shown = false;
        std::string title;
        std::size_t lines = 0;
    };
    std::vector<std::string> lastStatus_; // per plug-in, for the timeline
    std::vector<MenuShown> lastMenu_;
    std::vector<int> lastCash_;
    int lastHealth_ = -1;
    struct BlipChanges {
        int created = 0, removed = 0;
    };
    std::vector<BlipChanges> blipChanges_;
    std::uint64_t lastFileEventFrame_ = 0;
    std::string lastFileEventName_;
    std::uint64_t fileWrites_ = 0;
};

// The one game the host functions act on.
extern Game* currentGame;

// host_interface.cpp: the globals a script wrote through getGlobalPtr's pointers since they were
// last traced, traced now; texture instances whose time is up by `tick` taken off the screen.
void TraceGlobalWrites();
void DropShownTextures(std::uint32_t tick);

// A native handler reads its arguments and writes its result here.
struct NativeCall {
    static constexpr int MaxArgs = 32; // slots kept; argc counts every push
    std::uint64_t hash = 0;
    int argc = 0;
    std::uint64_t args[MaxArgs] = {};
    std::uint64_t* result = nullptr; // three slots

    int Int(int i) const { return static_cast<int>(static_cast<std::uint32_t>(args[i])); }
    std::uint32_t U32(int i) const { return static_cast<std::uint32_t>(args[i]); }
    bool Bool(int i) const { return static_cast<std::uint32_t>(args[i]) != 0; }
    float Float(int i) const { return FloatOfBits(static_cast<std::uint32_t>(args[i])); }
    const char* Str(int i) const { return reinterpret_cast<const char*>(args[i]); }
    template <typename T> T* Ptr(int i) const { return reinterpret_cast<T*>(args[i]); }
    void ReturnInt(int v) const { result[0] = static_cast<std::uint32_t>(v); }
    void ReturnBool(bool v) const { result[0] = v ? 1u : 0u; }
    void ReturnFloat(float v) const { result[0] = BitsOfFloat(v); }
    // A text the game keeps: the pointer stays valid after the call.
    void ReturnPointer(const char* text) const {
        result[0] = reinterpret_cast<std::uintptr_t>(text);
    }
    void ReturnVector(float x, float y, float z) const {
        result[0] = BitsOfFloat(x);
        result[1] = BitsOfFloat(y);
        result[2] = BitsOfFloat(z);
    }

    static float FloatOfBits(std::uint32_t bits) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    static std::uint32_t BitsOfFloat(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
};
