// Tables in the scenario language: an each block plays its body once per row with the row's
// values in place, leaves file blocks and stray braces alone, and refuses a block that is not
// whole, with the line and the row it failed for.
#include <gtest/gtest.h>

#include "scenario/reader.h"

namespace {

// A failed parse is reported with EXPECT, not ASSERT, so the caller still gets whatever scenario
// was filled in. The message carries file and line.
Scenario EachParsed(const std::string& text) {
    Scenario scenario;
    ScenarioError error;
    EXPECT_TRUE(ParseScenario("t.scn", text, &scenario, &error)) << error.Message();
    return scenario;
}

// Each command is prefixed with its line number. This lets a test see that expanded commands keep
// the line of their body line, not of the row that supplied the values.
std::vector<std::string> EachSources(const Scenario& s) {
    std::vector<std::string> out;
    for (const Command& c : s.commands) {
        out.push_back(std::to_string(c.line) + " " + c.source);
    }
    return out;
}

} // namespace

TEST(ScenarioEach, BodyOncePerRowWithTheValuesInPlace) {
    // The first row holds a quoted value with spaces and a trailing comment. A blank line
    // separates the two rows and produces no row.
    const Scenario s = EachParsed("plugin Larderwick\n"
                                  "each N NAME\n"
                                  "  1 \"P's & Q's\"   # a comment\n"
                                  "\n"
                                  "  5 Piswasser\n"
                                  "do\n"
                                  "at store {N}\n"
                                  "expect screen.menu.Larderwick.lines.0 = \"{NAME} {N}{N}\"\n"
                                  "done\n"
                                  "run 1 frame\n");
    const std::vector<std::string> expected = {
        "1 plugin Larderwick",
        "7 at store 1",
        "8 expect screen.menu.Larderwick.lines.0 = \"P's & Q's 11\"",
        "7 at store 5",
        "8 expect screen.menu.Larderwick.lines.0 = \"Piswasser 55\"",
        "10 run 1 frame",
    };
    EXPECT_EQ(EachSources(s), expected);
    // The value holds the substituted text with its quotes removed.
    EXPECT_EQ(s.commands[2].value, "P's & Q's 11");
    // The number is read after substitution, so a placeholder can fill a numeric argument: {N}
    // becomes 5 in the second row.
    EXPECT_EQ(s.commands[3].number[0], 5);
}

TEST(ScenarioEach, FileBlocksAreTakenWholeAndOtherBracesStay) {
    const Scenario s = EachParsed("each WHO COUNT\n"
                                  "Michael 3\n"
                                  "Trevor 12\n"
                                  "do\n"
                                  "file Larderwick.ini\n"
                                  "[PnQ]\n"
                                  "{WHO}={COUNT} {other}\n"
                                  "done\n"
                                  "end\n"
                                  "expect files.Larderwick.ini contains \"{WHO}\"\n"
                                  "done\n");
    // Two rows times two body commands gives four.
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].body, (std::vector<std::string>{"[PnQ]", "Michael=3 {other}", "done"}));
    EXPECT_EQ(s.commands[1].value, "Michael");
    EXPECT_EQ(s.commands[2].body, (std::vector<std::string>{"[PnQ]", "Trevor=12 {other}", "done"}));
    EXPECT_EQ(s.commands[3].value, "Trevor");
}

TEST(ScenarioEach, BadBlocksNameTheirLineAndReason) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"each\ndo\ndone\n", "t.scn:1: each takes one name or more"},
        {"each A-B\ndo\ndone\n", "t.scn:1: each takes names of letters, digits and _, not \"A-B\""},
        {"each A B\n1\ndo\ndone\n", "t.scn:2: a row of each needs 2 values, not 1"},
        {"each A\n1 2\ndo\ndone\n", "t.scn:2: a row of each needs 1 value, not 2"},
        {"each A\n\"x\\\"y\"\ndo\ndone\n",
         "t.scn:2: a value of each holds no quote, backslash or control character"},
        {"each A\n1\n", "t.scn:1: each has no do line"},
        {"each A\n1\ndo\nrun 1 frame\n", "t.scn:1: each has no done line"},
        {"each A\n1\ndo\neach B\n2\ndo\ndone\ndone\n", "t.scn:4: each inside each"},
        {"done\n", "t.scn:1: unknown command \"done\""},
        {"each A\n1\n2\ndo\nrun {A} parsecs\ndone\n",
         "t.scn:5: the run unit is frames, ms, s or min, not \"parsecs\" (for the row of line 2)"},
    };
    // Message() has the form "file:line: reason". In the last case, a failure that depends on a
    // row names the body line (5) and adds the row's line (2). The first row, not the second, is
    // the one reported.
    for (const auto& c : cases) {
        Scenario scenario;
        ScenarioError error;
        EXPECT_FALSE(ParseScenario("t.scn", c.text, &scenario, &error)) << c.text;
        EXPECT_EQ(error.Message(), c.message) << c.text;
    }
}

// 3,163 × 3,163 = 10,004,569, just over the limit, while 3,162² = 9,998,244 would fall under it.
TEST(ScenarioEach, ExpansionIsBounded) {
    // 3,163 rows of a 3,163-line body would be ten million lines and more.
    std::string text = "each A\n";
    for (int row = 0; row < 3163; ++row) {
        text += "1\n";
    }
    text += "do\n";
    for (int line = 0; line < 3163; ++line) {
        text += "run 1 frame\n";
    }
    text += "done\n";
    Scenario scenario;
    ScenarioError error;
    EXPECT_FALSE(ParseScenario("t.scn", text, &scenario, &error));
    EXPECT_EQ(error.Message(), "t.scn:1: each plays out to more than 10000000 lines");
}
