// An emulated game for the benchmarks and their tests: plug-ins loaded from private copies of
// the built libraries (so that two games, say an idle one and one with a menu open, can run side
// by side without sharing a plug-in's globals), the player put somewhere, keys tapped, frames
// run. Also the switch to handlers that do nothing, for the protocol floor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "native_handlers.h"

class BenchGame {
  public:
    // Loads the plug-ins (file names without extension, from the build folder) in order.
    explicit BenchGame(const std::vector<std::string>& plugins);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool Loaded() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    Game& game() { return *game_; }

    void Run(std::uint64_t frames); // makes this the current game first
    void Tap(int virtualKey);       // down, one frame, up
    void StandAtStore(int number);  // 1-19, as a scenario's `at store N`
    // A symbol the plug-in at `index` exports, or null.
    void* Symbol(std::size_t index, const char* name) const;
    // The plug-in's menu on screen in the last frame, or an empty title when none.
    std::string MenuTitle(const std::string& plugin) const;

  private:
    std::unique_ptr<Game> game_;
    std::vector<void*> modules_;
    std::vector<std::string> copies_;
    std::string error_;
};

// While one lives, every native's handler does nothing; the previous ones come back after.
class HandlersDoNothing {
  public:
    HandlersDoNothing();
    ~HandlersDoNothing();
    HandlersDoNothing(const HandlersDoNothing&) = delete;
    HandlersDoNothing& operator=(const HandlersDoNothing&) = delete;

  private:
    std::vector<std::pair<std::uint64_t, NativeHandler>> saved_;
};

// Runs `frames` frames counting heap allocations: index 0 the game, 1 + i plug-in i.
AllocationStats CountAllocationsOver(BenchGame& bench, std::uint64_t frames);
