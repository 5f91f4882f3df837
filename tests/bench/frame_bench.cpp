// Frames per second of the emulated game with the plug-ins' idle loops loaded (no keys, the
// player away from every place), the cost that a simulated game day multiplies.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "game.h"

// Loads straight from the build folder, without a private copy, and never closes the library.
static bool LoadPlugin(Game& game, const std::string& name) {
    const std::string path = std::string(LW_PLUGIN_DIR) + "/" + name + ".so";
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return false;
    }
    auto dllMain = reinterpret_cast<int (*)(ModuleHandle, DWORD, void*)>(dlsym(module, "DllMain"));
    if (dllMain == nullptr) {
        return false;
    }
    game.BeginLoading(name, module);
    dllMain(module, 1, nullptr);
    game.EndLoading();
    return true;
}

static void RunIdle(benchmark::State& state, const char* const* plugins) {
    Game game;
    for (const char* const* p = plugins; *p != nullptr; ++p) {
        if (!LoadPlugin(game, *p)) {
            state.SkipWithError((std::string("cannot load ") + *p).c_str());
            return;
        }
    }
    // The first frames are not timed, so start-up work stays out of the measurement.
    game.RunFrames(10); // start-up waits
    for (auto _ : state) {
        game.RunFrames(1000);
    }
    // Each iteration runs 1000 frames; as a rate, the counter is divided by the elapsed time,
    // giving frames per second.
    state.counters["frames_per_second"] = benchmark::Counter(
        1000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Faults are checked only after timing, so a run that faulted is still timed but reported as
    // an error.
    if (!game.faults.empty()) {
        state.SkipWithError(game.faults.front().c_str());
    }
}

static void BM_IdleLarderwick(benchmark::State& state) {
    static const char* const plugins[] = {"Larderwick", nullptr};
    RunIdle(state, plugins);
}
BENCHMARK(BM_IdleLarderwick)->Unit(benchmark::kMillisecond);

static void BM_IdleBothPlugins(benchmark::State& state) {
    static const char* const plugins[] = {"Larderwick", "Supperwell", nullptr};
    RunIdle(state, plugins);
}
BENCHMARK(BM_IdleBothPlugins)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
