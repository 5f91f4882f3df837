// The trace's lines must stay what printf made of them: frame, plug-in, hash, name, argument
// count and slots, tab-separated, the hash and slots as 0x and 16 upper-case hex digits. Each
// case is written by the TraceWriter and compared with the printf formatting of the same call.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "trace_writer.h"

namespace {

struct TracedCall {
    std::uint64_t frame;
    std::string plugin, name;
    std::uint64_t hash;
    int argc;
    std::vector<std::uint64_t> slots; // as many as are written: min(argc, 32)
};

std::string Printed(const TracedCall& c) {
    char text[64];
    std::string line;
    std::snprintf(text, sizeof text, "%" PRIu64 "\t", c.frame);
    line += text;
    line += c.plugin + "\t";
    std::snprintf(text, sizeof text, "0x%016" PRIX64 "\t", c.hash);
    line += text;
    line += c.name + "\t";
    std::snprintf(text, sizeof text, "%d\t", c.argc);
    line += text;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        std::snprintf(text, sizeof text, "%s0x%016" PRIX64, i > 0 ? "," : "", c.slots[i]);
        line += text;
    }
    return line + "\n";
}

std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        text.append(block, got);
    }
    return text;
}

std::string Written(const std::vector<TracedCall>& calls) {
    std::FILE* file = std::tmpfile();
    TraceWriter writer;
    writer.SetFile(file);
    for (const TracedCall& c : calls) {
        writer.Line(c.frame, c.plugin, c.hash, c.name, c.argc, c.slots.data(),
                    static_cast<int>(c.slots.size()));
    }
    writer.SetFile(nullptr);
    const std::string text = Contents(file);
    std::fclose(file);
    return text;
}

TEST(TraceWriter, WritesWhatPrintfWrote) {
    std::vector<TracedCall> calls = {
        {0, "Larderwick", "PLAYER_PED_ID", 0xD80958FC74E988A6ull, 0, {}},
        {15,
         "Supperwell",
         "GET_DISTANCE_BETWEEN_COORDS",
         0xF1B760881820C952ull,
         7,
         {0x4207D70A, 0xC4A7E6B8, 0, 0xFFFFFFFF, 0x00007F0123456789ull, 1, 0}},
        {18446744073709551615ull, "(no script)", "?", 0, 3, {0xFFFFFFFFFFFFFFFFull, 0, 1}},
        {123456789, "P", "TOO_MANY", 0xABCDEF, 40, std::vector<std::uint64_t>(32, 0xA5A5A5A5)},
        {7, std::string(300, 'n'), std::string(200, 'N'), 0x0123456789ABCDEFull, 1, {0x10}},
    };
    // Random slots: every nibble value in every place.
    std::mt19937_64 random(12345);
    for (int i = 0; i < 200; ++i) {
        TracedCall c{random(), "R", "RANDOM", random(), 24, {}};
        for (int s = 0; s < 24; ++s) {
            c.slots.push_back(random());
        }
        calls.push_back(c);
    }
    std::string expected;
    for (const TracedCall& c : calls) {
        expected += Printed(c);
    }
    EXPECT_EQ(Written(calls), expected);
}

// More lines than the buffer holds many times over: written out in blocks (on Linux by the
// writer's own thread while the next block fills), in order, nothing lost.
TEST(TraceWriter, KeepsEveryLineAcrossManyBlocks) {
    std::vector<TracedCall> calls;
    for (std::uint64_t frame = 0; frame < 40000; ++frame) {
        calls.push_back({frame, "Larderwick", "DRAW_MARKER", 0x28477EC23D892089ull, 24,
                         std::vector<std::uint64_t>(24, frame)});
    }
    std::string expected;
    for (const TracedCall& c : calls) {
        expected += Printed(c);
    }
    ASSERT_GT(expected.size(), 16u << 20);
    EXPECT_EQ(Written(calls), expected);
}

// A flush (the game makes one at every fault) puts every line so far in the file, blocks in
// flight included; a new file gets only the lines after the switch, the old one all before it.
TEST(TraceWriter, FlushAndSwitchKeepEachFilesLines) {
    std::FILE* first = std::tmpfile();
    std::FILE* second = std::tmpfile();
    TraceWriter writer;
    writer.SetFile(first);
    std::string before, after;
    const std::vector<std::uint64_t> slots(24, 0x5A);
    for (std::uint64_t frame = 0; frame < 20000; ++frame) {
        writer.Line(frame, "Larderwick", 0x28477EC23D892089ull, "DRAW_MARKER", 24, slots.data(),
                    24);
        before += Printed({frame, "Larderwick", "DRAW_MARKER", 0x28477EC23D892089ull, 24, slots});
    }
    writer.Flush();
    EXPECT_EQ(Contents(first), before);
    writer.SetFile(second);
    for (std::uint64_t frame = 20000; frame < 30000; ++frame) {
        writer.Line(frame, "Supperwell", 0x10, "X", 24, slots.data(), 24);
        after += Printed({frame, "Supperwell", "X", 0x10, 24, slots});
    }
    writer.SetFile(nullptr);
    EXPECT_EQ(Contents(first), before);
    EXPECT_EQ(Contents(second), after);
    std::fclose(first);
    std::fclose(second);
}

} // namespace
