// BenchGame: plug-ins copied to a private folder and opened with dlopen, each copy a library of
// its own; the game made current before it runs, since the host functions act on the current
// game.
#include "bench_game.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include "scenario/trigger_points.h"

namespace fs = std::filesystem;

namespace {

// Every copy gets a name of its own, so that dlopen never hands back a library already open.
fs::path CopyOfPlugin(const std::string& name) {
    // Shared by every BenchGame in the process and never reset, so the second load of Larderwick
    // becomes Larderwick.2.so even in a new game.
    static int copies = 0;
    // The folder carries the process id, so two test processes running at once never copy over
    // each other's libraries.
    const fs::path folder = fs::temp_directory_path() / ("lw-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path copy = folder / (name + "." + std::to_string(++copies) + ".so");
    // A file left behind by an earlier process that had the same id is replaced rather than
    // failing the copy.
    fs::copy_file(fs::path(LW_PLUGIN_DIR) / (name + ".so"), copy,
                  fs::copy_options::overwrite_existing);
    return copy;
}

// Stands in for every native's handler while a HandlersDoNothing lives.
void DoNothing(const NativeCall&) {}

} // namespace

BenchGame::BenchGame(const std::vector<std::string>& plugins) : game_(std::make_unique<Game>()) {
    for (const std::string& name : plugins) {
        const fs::path copy = CopyOfPlugin(name);
        // Recorded before dlopen, so the destructor removes the copy even when loading it fails.
        copies_.push_back(copy.string());
        void* module = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            error_ = "cannot load " + name + ": " + dlerror();
            // Loading stops at the first failure: later plug-ins stay unloaded, and those already
            // opened are closed by the destructor.
            return;
        }
        modules_.push_back(module);
        auto dllMain =
            reinterpret_cast<int (*)(ModuleHandle, DWORD, void*)>(dlsym(module, "DllMain"));
        if (dllMain == nullptr) {
            error_ = name + " has no DllMain";
            return;
        }
        // Set before DllMain, since any host function the plug-in calls while attaching acts on
        // the current game.
        currentGame = game_.get();
        game_->BeginLoading(name, module);
        // Reason 1 is the process-attach call a Windows DLL receives when it is loaded.
        dllMain(module, 1, nullptr);
        game_->EndLoading();
    }
}

BenchGame::~BenchGame() {
    currentGame = game_.get();
    game_.reset(); // the scripts' fibres go before their code
    for (void* module : modules_) {
        dlclose(module);
    }
    std::error_code ignored;
    for (const std::string& copy : copies_) {
        fs::remove(copy, ignored);
    }
}

void BenchGame::Run(std::uint64_t frames) {
    currentGame = game_.get();
    game_->RunFrames(frames);
}

// The key is down for exactly one frame; the frame after the key-up runs only with the next Run.
void BenchGame::Tap(int virtualKey) {
    currentGame = game_.get();
    game_->KeyDown(virtualKey);
    game_->RunFrames(1);
    game_->KeyUp(virtualKey);
}

// No frame runs here, so the plug-ins see the new position from the next Run on.
void BenchGame::StandAtStore(int number) {
    const TriggerPoint point = TriggerPointOf("store", number);
    PlayerState& player = game_->world.player;
    player.x = point.x;
    player.y = point.y;
    player.z = point.z;
}

void* BenchGame::Symbol(std::size_t index, const char* name) const {
    // `index` counts plug-ins in load order; an index past the loaded ones gives null instead of
    // failing.
    return index < modules_.size() ? dlsym(modules_[index], name) : nullptr;
}

std::string BenchGame::MenuTitle(const std::string& plugin) const {
    MenuView menu;
    const int index = game_->PluginIndexByName(plugin);
    // An unknown plug-in name and a frame with no menu both give an empty title.
    return index >= 0 && MenuOf(game_->world.lastFrame, index, &menu) ? menu.title : "";
}

HandlersDoNothing::HandlersDoNothing() {
// Expands to one replacement per native in the table, keeping each previous handler so the
// destructor can restore it.
#define LW_SILENCE(name, hash, ...)                                                                \
    saved_.emplace_back(hash, ReplaceNativeHandler(hash, DoNothing));
    LW_NATIVE_TABLE(LW_SILENCE)
#undef LW_SILENCE
}

HandlersDoNothing::~HandlersDoNothing() {
    for (const auto& [hash, handler] : saved_) {
        ReplaceNativeHandler(hash, handler);
    }
}

AllocationStats CountAllocationsOver(BenchGame& bench, std::uint64_t frames) {
    Game& game = bench.game();
    // Only the frames run between switching the count on and off are counted.
    game.CountAllocations(true);
    bench.Run(frames);
    game.CountAllocations(false);
    return game.Allocations();
}
