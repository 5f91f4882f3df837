// Counting heap allocations by who makes them: a plug-in's own code (by its load index), the
// game, or nobody counted (outside frames, or counting off). The game says whose turn it is as
// it runs a frame; counting_new.cpp, linked only into programs that count (gamesim, the
// benchmarks and their tests), replaces the global operator new and adds one to the owner's
// count. Allocation counts are deterministic, unlike times, so tests may assert them.
#pragma once

#include <cstdint>
#include <vector>

constexpr int AllocationUncounted = -2;
constexpr int AllocationGame = -1;
constexpr int MaxCountedPlugins = 8; // plug-ins past this are counted with the game

int AllocationOwner();
void SetAllocationOwner(int owner);
// Called by the counting operator new.
void CountAllocation();
// Allocations so far by owner: index 0 the game, 1 + i plug-in i.
const std::uint64_t* AllocationCounts();

// While one lives, allocations count as the game's: for the platform functions a plug-in calls
// (the Linux profile functions), whose work is the game's, not the plug-in's.
class CountedAsGame {
  public:
    CountedAsGame() : saved_(AllocationOwner()) {
        if (saved_ != AllocationUncounted) {
            SetAllocationOwner(AllocationGame);
        }
    }
    ~CountedAsGame() { SetAllocationOwner(saved_); }
    CountedAsGame(const CountedAsGame&) = delete;
    CountedAsGame& operator=(const CountedAsGame&) = delete;

  private:
    int saved_;
};

// What Game::CountAllocations gathers, frame by frame.
struct AllocationStats {
    std::uint64_t frames = 0;
    std::vector<std::uint64_t> total;   // index 0 the game, 1 + i plug-in i
    std::vector<std::uint64_t> busiest; // the most in any one frame, same indices
};
