// The performance suite. Every case is timed side by side with what it is held against, in the
// same iterations, so that the ratios hold even on a busy machine:
//   Idle/*         an idle frame of Larderwick, Supperwell or both, against the protocol floor:
//                  the ProtocolFloor plug-in replaying the same plug-ins' native calls and pushes
//                  through the same host entry points, with handlers that do nothing (unrolled
//                  and from a table, both reported; the faster is the floor);
//   IdleController/*  an idle frame of both in controller mode, the keyboard's or the
//                  controller's input the last, against an idle frame without the mode;
//   Menu/*         a frame with the shop or the inventory menu open, against an idle frame;
//   GameDay        172,800 frames with both plug-ins, against a game day of the floor;
//   TracedGameDay  a game day with --trace's writer on, against the same day untraced.
// Counters: ns_per_frame (the case), REF_ns_per_frame (what it is held against), x_REF (their
// ratio) and allocs_OWNER (heap allocations per frame, each plug-in's own and the game's,
// counted after the timing). Times are never asserted; allocation_test.cpp asserts the counts.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench_game.h"

namespace {

namespace fs = std::filesystem;

constexpr int VkE = 0x45;
constexpr int VkN = 0x4E;
constexpr std::uint64_t GameDay = 172800;
constexpr std::uint64_t DayTurn = 4800; // a day is timed in 36 turns, each case in its turn
constexpr std::uint64_t Batch = 3000;   // frames per timed run of a frame case
constexpr std::uint64_t Counted = 600;  // frames over which allocations are counted
const std::vector<std::string> BothPlugins = {"Larderwick", "Supperwell"};

// Time is the CPU time of this thread (user and system): on a machine shared with other work, a
// wall clock would count the time the benchmark waited for a core.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double Seconds(BenchGame& bench, std::uint64_t frames) {
    const double start = CpuSeconds();
    bench.Run(frames);
    return CpuSeconds() - start;
}

// The floor plug-in replaying Larderwick's calls (mask 1), Supperwell's (2) or both (3).
class Floor {
  public:
    explicit Floor(int mask) : bench_({"ProtocolFloor"}), mask_(mask) {
        if (bench_.Loaded()) {
            replay_ = reinterpret_cast<void (*)(int, int)>(bench_.Symbol(0, "SetFloorReplay"));
            Seconds(10, false);
        }
    }
    BenchGame& bench() { return bench_; }
    // Unrolled, or from the table; with handlers that do nothing.
    double Seconds(std::uint64_t frames, bool fromTable) {
        replay_(mask_, fromTable ? 1 : 0);
        HandlersDoNothing silence;
        return ::Seconds(bench_, frames);
    }

  private:
    BenchGame bench_;
    int mask_;
    void (*replay_)(int, int) = nullptr;
};

// The floor is whichever replay is the faster; both are reported.
struct FloorTiming {
    double unrolled = 0;
    double table = 0;
    void Add(Floor& floor, std::uint64_t frames) {
        unrolled += floor.Seconds(frames, false);
        table += floor.Seconds(frames, true);
    }
    double Best() const { return unrolled < table ? unrolled : table; }
};

bool Ready(benchmark::State& state, const BenchGame& bench) {
    if (!bench.Loaded()) {
        state.SkipWithError(bench.Error().c_str());
        return false;
    }
    return true;
}

struct Timing {
    double caseSeconds = 0;
    double referenceSeconds = 0;
    std::uint64_t frames = 0;
};

void Report(benchmark::State& state, const Timing& t, const std::string& reference) {
    const double frames = static_cast<double>(t.frames);
    state.counters["ns_per_frame"] = 1e9 * t.caseSeconds / frames;
    state.counters[reference + "_ns_per_frame"] = 1e9 * t.referenceSeconds / frames;
    state.counters["x_" + reference] = t.caseSeconds / t.referenceSeconds;
}

void ReportAllocations(benchmark::State& state, BenchGame& bench) {
    const AllocationStats stats = CountAllocationsOver(bench, Counted);
    const auto& plugins = bench.game().Plugins();
    for (std::size_t i = 0; i < stats.total.size(); ++i) {
        const std::string owner = i == 0 ? "game" : plugins[i - 1]->name;
        state.counters["allocs_" + owner] =
            static_cast<double>(stats.total[i]) / static_cast<double>(stats.frames);
    }
    if (!bench.game().faults.empty()) {
        state.SkipWithError(bench.game().faults.front().c_str());
    }
}

void ReportFloors(benchmark::State& state, const FloorTiming& floors, std::uint64_t frames) {
    state.counters["floor_unrolled_ns"] = 1e9 * floors.unrolled / static_cast<double>(frames);
    state.counters["floor_table_ns"] = 1e9 * floors.table / static_cast<double>(frames);
}

void BM_Idle(benchmark::State& state, std::vector<std::string> plugins, int floorMask) {
    BenchGame bench(plugins);
    Floor floor(floorMask);
    if (!Ready(state, bench) || !Ready(state, floor.bench())) {
        return;
    }
    bench.Run(30); // start-up waits
    Timing t;
    FloorTiming floors;
    for (auto _ : state) {
        const double seconds = Seconds(bench, Batch);
        state.SetIterationTime(seconds);
        t.caseSeconds += seconds;
        floors.Add(floor, Batch);
        t.frames += Batch;
    }
    t.referenceSeconds = floors.Best();
    Report(state, t, "floor");
    ReportFloors(state, floors, t.frames);
    ReportAllocations(state, bench);
}
BENCHMARK_CAPTURE(BM_Idle, Larderwick, std::vector<std::string>{"Larderwick"}, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Idle, Supperwell, std::vector<std::string>{"Supperwell"}, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Idle, Both, BothPlugins, 3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// `bench` timed in turns with `idle`, both plug-ins idle, and its allocations counted.
void TimeAgainstIdle(benchmark::State& state, BenchGame& bench, BenchGame& idle) {
    Timing t;
    for (auto _ : state) {
        const double seconds = Seconds(bench, Batch);
        state.SetIterationTime(seconds);
        t.caseSeconds += seconds;
        t.referenceSeconds += Seconds(idle, Batch);
        t.frames += Batch;
    }
    Report(state, t, "idle");
    ReportAllocations(state, bench);
}

// Both plug-ins idle with the controller mode on, against both idle without it: the device of
// the last input asked each tick, and with the controller's last input the controls read.
void BM_IdleController(benchmark::State& state, bool controllerLast) {
    const fs::path folder =
        fs::temp_directory_path() / ("lw-bench-ini-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const char* name : {"Larderwick.ini", "Supperwell.ini"}) {
        std::FILE* file = std::fopen((folder / name).c_str(), "wb");
        if (file != nullptr) {
            std::fputs("[Options]\r\nController=1\r\n", file);
            std::fclose(file);
        }
    }
    BenchGame bench(BothPlugins);
    BenchGame idle(BothPlugins);
    if (!Ready(state, bench) || !Ready(state, idle)) {
        return;
    }
    bench.game().SetGameDirectory(folder.string());
    bench.game().world.controls.SetDevice(
        controllerLast ? ControlPad::Controller : ControlPad::Keyboard, bench.game().Frame());
    bench.Run(30);
    idle.Run(30);
    TimeAgainstIdle(state, bench, idle);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK_CAPTURE(BM_IdleController, KeyboardLast, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleController, ControllerLast, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Larderwick's menu opened with `key` (at store 1 for the shop), Supperwell idle beside it.
void BM_Menu(benchmark::State& state, int key, std::string title) {
    BenchGame bench(BothPlugins);
    BenchGame idle(BothPlugins);
    if (!Ready(state, bench) || !Ready(state, idle)) {
        return;
    }
    idle.Run(30);
    if (key == VkE) {
        bench.StandAtStore(1);
    }
    bench.Run(30);
    bench.Tap(key);
    bench.Run(30);
    if (bench.MenuTitle("Larderwick") != title) {
        state.SkipWithError(("no " + title + " menu on screen").c_str());
        return;
    }
    TimeAgainstIdle(state, bench, idle);
}
BENCHMARK_CAPTURE(BM_Menu, Shop, VkE, "24/7")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Menu, Inventory, VkN, "SNACKS")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_GameDay(benchmark::State& state) {
    BenchGame bench(BothPlugins);
    Floor floor(3);
    if (!Ready(state, bench) || !Ready(state, floor.bench())) {
        return;
    }
    Timing t;
    FloorTiming floors;
    for (auto _ : state) {
        // A day of each, in turns of an hour and a half of game time (4,800 frames), so that a
        // change in the machine's load falls on both alike.
        double seconds = 0;
        for (std::uint64_t done = 0; done < GameDay; done += DayTurn) {
            seconds += Seconds(bench, DayTurn);
            floors.Add(floor, DayTurn);
        }
        state.SetIterationTime(seconds);
        t.caseSeconds += seconds;
        t.frames += GameDay;
    }
    t.referenceSeconds = floors.Best();
    Report(state, t, "floor");
    ReportFloors(state, floors, t.frames);
}
BENCHMARK(BM_GameDay)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The trace goes to `path`: /dev/null measures the writer itself; a file adds the file
// system's cost of some 5 GB a day (see main).
void BM_TracedGameDay(benchmark::State& state, std::string path) {
    BenchGame bench(BothPlugins);
    if (!Ready(state, bench)) {
        return;
    }
    Timing t;
    Timing wall;
    for (auto _ : state) {
        std::FILE* trace = std::fopen(path.c_str(), "w");
        if (trace == nullptr) {
            state.SkipWithError(("cannot write " + path).c_str());
            return;
        }
        std::setvbuf(trace, nullptr, _IOFBF, 1 << 20);
        double seconds = 0;
        for (std::uint64_t done = 0; done < GameDay; done += DayTurn) {
            const auto wallStart = std::chrono::steady_clock::now();
            const double start = CpuSeconds();
            bench.game().SetTraceFile(trace);
            bench.Run(DayTurn);
            bench.game().SetTraceFile(nullptr); // writes out what the game holds
            seconds += CpuSeconds() - start;
            const auto wallMiddle = std::chrono::steady_clock::now();
            t.referenceSeconds += Seconds(bench, DayTurn);
            wall.caseSeconds += std::chrono::duration<double>(wallMiddle - wallStart).count();
            wall.referenceSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallMiddle)
                    .count();
        }
        const double closeStart = CpuSeconds();
        std::fclose(trace);
        seconds += CpuSeconds() - closeStart;
        state.SetIterationTime(seconds);
        t.caseSeconds += seconds;
        t.frames += GameDay;
    }
    if (path != "/dev/null") {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    Report(state, t, "untraced");
    // A file's writes may wait for the disk, which no CPU time shows.
    state.counters["x_untraced_wall"] = wall.caseSeconds / wall.referenceSeconds;
}
BENCHMARK_CAPTURE(BM_TracedGameDay, to_dev_null, std::string("/dev/null"))
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

// LW_BENCH_TRACE_FILE=PATH adds the traced day written to a file at PATH (removed afterwards):
// some 5 GB, so it is asked for, not run by default.
int main(int argc, char** argv) {
    if (const char* path = std::getenv("LW_BENCH_TRACE_FILE")) {
        benchmark::RegisterBenchmark("BM_TracedGameDay/to_file", BM_TracedGameDay,
                                     std::string(path))
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
