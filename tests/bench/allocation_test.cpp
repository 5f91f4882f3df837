// Heap allocations per frame, which unlike times are the same on every run: none in either
// plug-in's own code, idle, at a prompt or with a menu open; none in the game when idle and at
// most a handful a frame with a menu open. Counted by the counting operator new over frames in
// a steady state, after the start-up and the frame a menu opens in.
#include <gtest/gtest.h>

#include "bench_game.h"

namespace {

constexpr int VkE = 0x45;
constexpr int VkN = 0x4E;
constexpr std::uint64_t Counted = 300;

struct SteadyCase {
    const char* name;
    int store;        // stand at this store first (0: far from every place)
    int key;          // tap this key then (0: none)
    const char* menu; // the Larderwick menu then on screen ("" for none)
    std::uint64_t gameMostPerFrame;
};

void PrintTo(const SteadyCase& c, std::ostream* out) {
    *out << c.name;
}

class SteadyFrames : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyFrames, AllocateNothingInThePluginsAndLittleInTheGame) {
    const SteadyCase& c = GetParam();
    BenchGame bench({"Larderwick", "Supperwell"});
    ASSERT_TRUE(bench.Loaded()) << bench.Error();
    if (c.store > 0) {
        bench.StandAtStore(c.store);
    }
    bench.Run(30);
    if (c.key != 0) {
        bench.Tap(c.key);
        bench.Run(30);
    }
    ASSERT_EQ(bench.MenuTitle("Larderwick"), c.menu);

    const AllocationStats stats = CountAllocationsOver(bench, Counted);
    ASSERT_EQ(stats.frames, Counted);
    ASSERT_EQ(stats.total.size(), 3u);
    EXPECT_EQ(stats.total[1], 0u) << "Larderwick's own code allocated";
    EXPECT_EQ(stats.total[2], 0u) << "Supperwell's own code allocated";
    EXPECT_LE(stats.busiest[0], c.gameMostPerFrame) << "the game allocated in a frame";
    EXPECT_TRUE(bench.game().faults.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Allocations, SteadyFrames,
    ::testing::Values(SteadyCase{"Idle", 0, 0, "", 0},
                      // A prompt longer than a short string's own room, set every tick.
                      SteadyCase{"ShopPrompt", 1, 0, "", 0},
                      SteadyCase{"LiquorPrompt", 15, 0, "", 0},
                      SteadyCase{"ShopMenu", 1, VkE, "24/7", 5},
                      SteadyCase{"LiquorStoreMenu", 15, VkE, "Liquor Store", 5},
                      SteadyCase{"InventoryMenu", 0, VkN, "SNACKS", 5}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return info.param.name; });

// The counting itself: what a plug-in's own code allocates is the plug-in's, what a handler
// allocates for it is the game's, and nothing outside frames is counted.
TEST(AllocationCounting, TellsPluginsFromTheGame) {
    BenchGame bench({"Supperwell", "AllocationProbe"});
    ASSERT_TRUE(bench.Loaded()) << bench.Error();
    bench.Run(5);
    Game& game = bench.game();
    game.CountAllocations(true);
    const auto outside = std::make_unique<std::string>(40, 'y'); // between frames: nobody's
    bench.Run(10);
    game.CountAllocations(false);
    const AllocationStats& stats = game.Allocations();
    EXPECT_EQ(stats.frames, 10u);
    ASSERT_EQ(stats.total.size(), 3u);
    EXPECT_EQ(stats.total[1], 0u);  // Supperwell
    EXPECT_EQ(stats.total[2], 20u); // two a frame
    EXPECT_EQ(stats.busiest[2], 2u);
    EXPECT_GE(stats.busiest[0], 1u); // the sound's record
}

} // namespace
