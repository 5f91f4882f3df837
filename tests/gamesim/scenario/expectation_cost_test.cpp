// How much work `expect` does for a very long path, counted as the bytes it allocates: a path of
// n parts must cost a small multiple of n, not of n squared (a path of 32,000 dots once took
// seconds, every candidate key rebuilt for every length). A program of its own, because it
// counts by replacing the global operator new.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "scenario/expectation.h"

static std::atomic<bool> counting{false};
static std::atomic<std::size_t> allocated{0};

void* operator new(std::size_t size) {
    if (counting) {
        allocated += size;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

// GCC takes the replacement's free() for a mismatch with operator new once it inlines it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

static std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

struct Lookup {
    bool found;
    Json value;
    std::string why;
    std::size_t bytes;
};

static Lookup LookUpCounted(const Json& state, const std::string& path) {
    Lookup result{false, nullptr, "", 0};
    allocated = 0;
    counting = true;
    result.found = LookUpPath(state, path, &result.value, &result.why);
    counting = false;
    result.bytes = allocated;
    return result;
}

TEST(ExpectationCost, LongPathsCostInProportionToTheirLength) {
    for (const std::size_t parts : {1000u, 32000u}) {
        const std::string longKey = "a" + Repeated(".a", parts - 1); // a file name of many dots
        Json state = Json::parse(R"({"frame": 7, "files": {"a": "x"}, "blips": [[1, 2]]})");
        state["files"][longKey] = "found whole";
        const struct {
            std::string path;
            bool found;
            Json value;
            std::string why; // the start of it
        } cases[] = {
            {std::string(parts, '.'), false, nullptr, "the state has no \"\""},
            {"frame" + Repeated(".a", parts), false, nullptr, "frame is 7, which has no \"a\""},
            {"files.a.b" + Repeated(".a", parts), false, nullptr,
             "files.a is \"x\", which has no \"b\""},
            {"files." + longKey + ".b", false, nullptr,
             "files." + longKey + " is \"found whole\", which has no \"b\""},
            {"files." + longKey, true, "found whole", ""},
            {"files." + longKey + ".length", true, 11, ""},
            {"blips.0.1" + Repeated(".0", parts), false, nullptr, "blips.0.1 is 2"},
        };
        for (const auto& c : cases) {
            const Lookup lookup = LookUpCounted(state, c.path);
            const std::string shown =
                c.path.substr(0, 40) + "... (" + std::to_string(c.path.size()) + " characters)";
            EXPECT_EQ(lookup.found, c.found) << shown << ": " << lookup.why.substr(0, 200);
            if (c.found) {
                EXPECT_EQ(lookup.value, c.value) << shown;
            } else {
                EXPECT_EQ(lookup.why.rfind(c.why, 0), 0u)
                    << shown << ": " << lookup.why.substr(0, 200);
            }
            EXPECT_LE(lookup.bytes, 8 * c.path.size() + 4096) << shown;
        }
    }
}
