// How long Larderwick's start-up reads (20 GetPrivateProfileIntA) and its save (18
// WritePrivateProfileStringA) take in the emulated game when Larderwick.ini is huge or built to
// hurt a naive reader: megabytes of short lines, thousands of unclosed section headers, lines of
// a lone '='. One iteration is a fresh game: the file laid down, the plug-in loaded and the save
// chord pressed; the counters split the time between the reads and the save.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game.h"

namespace fs = std::filesystem;

namespace {

// The inventory and options a player's file holds, at the end of every shape below.
const char* const playerFile = "[Options]\r\nMenuButton=78\r\n"
                               "[PnQ]\r\nMichael=2\r\nFranklin=3\r\nTrevor=4\r\n"
                               "[Pis]\r\nTrevor=7\r\n";

std::string Repeat(const std::string& line, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

// Short key lines of one section the plug-in never asks for, then the player's file.
std::string ShortLines16MB() {
    std::string text = "[Notes]\r\n";
    for (int i = 0; text.size() < 16u << 20; ++i)
        text += "k" + std::to_string(i % 100000) + "=1\r\n";
    return text + playerFile;
}

// The same short lines inside a section the plug-in reads and writes, ahead of its keys.
std::string ShortLinesInPnQ16MB() {
    std::string text = "[PnQ]\r\n";
    for (int i = 0; text.size() < 16u << 20; ++i)
        text += "k" + std::to_string(i % 100000) + "=1\r\n";
    return text + playerFile;
}

std::string UnclosedHeaders40000() {
    return Repeat("[PnQ\r\n", 40000 * 6) + playerFile;
}

std::string LoneEquals3MB() {
    return Repeat("=\r\n", 3u << 20) + playerFile;
}

// Lines with no '=' at all: a reader that looks for '=' past the end of its line walks on.
std::string NoEquals16MB() {
    return Repeat("Michael\r\n", 16u << 20) + playerFile;
}

bool LoadLarderwick(Game& game) {
    const std::string path = std::string(LW_PLUGIN_DIR) + "/Larderwick.so";
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return false;
    auto dllMain = reinterpret_cast<int (*)(ModuleHandle, DWORD, void*)>(dlsym(module, "DllMain"));
    if (dllMain == nullptr)
        return false;
    game.BeginLoading("Larderwick", module);
    dllMain(module, 1, nullptr);
    game.EndLoading();
    return true;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReadAndSave(benchmark::State& state, std::string (*makeFile)()) {
    std::string pattern = (fs::temp_directory_path() / "profile_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = pattern;
    const fs::path file = dir / "Larderwick.ini";
    const std::string text = makeFile();
    double readSeconds = 0, saveSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        Game game;
        game.SetGameDirectory(dir.string());
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        if (!LoadLarderwick(game)) {
            state.SkipWithError("cannot load Larderwick");
            break;
        }
        game.RunFrames(1); // LoadSettings: every read
        readSeconds += SecondsSince(start);
        // A frame with the keys up frees the save latch, which outlives a game: the plug-in's
        // globals stay loaded from one iteration to the next.
        game.RunFrames(2);

        start = std::chrono::steady_clock::now();
        game.KeyDown(0xA2); // Left Control
        game.KeyDown(0x45); // E
        game.RunFrames(40); // the save waits 500 ms, then writes every count
        saveSeconds += SecondsSince(start);

        state.PauseTiming();
        if (!game.faults.empty()) {
            state.SkipWithError(game.faults.front().c_str());
            break;
        }
        if (fs::file_size(file) <= text.size()) {
            state.SkipWithError("the save did not add the new sections");
            break;
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_s"] = n > 0 ? readSeconds / n : 0;
    state.counters["save_s"] = n > 0 ? saveSeconds / n : 0;
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
    std::error_code error;
    fs::remove_all(dir, error);
}

} // namespace

BENCHMARK_CAPTURE(ReadAndSave, short_lines_16MB, ShortLines16MB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSave, short_lines_in_PnQ_16MB, ShortLinesInPnQ16MB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSave, unclosed_headers_40000, UnclosedHeaders40000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSave, lone_equals_3MB, LoneEquals3MB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadAndSave, no_equals_16MB, NoEquals16MB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
