// The scenario language as gamesim reads it: words and strings, every command's arguments, the
// file blocks, and the messages a bad line gets.
#include <gtest/gtest.h>

#include "key_names.h"
#include "scenario/reader.h"
#include "scenario/trigger_points.h"

// Parses text under the fixed file name "t.scn". A failed parse is recorded with EXPECT rather
// than ASSERT, so the test carries on with whatever the scenario holds. Callers therefore check
// the command count with ASSERT or index with at() before reading commands.
static Scenario Parsed(const std::string& text) {
    Scenario scenario;
    ScenarioError error;
    EXPECT_TRUE(ParseScenario("t.scn", text, &scenario, &error)) << error.Message();
    return scenario;
}

// The mirror of Parsed: it expects the parse to fail and returns the error so a test can check its
// line and reason. If the text parses after all, the failure message prints that text.
static ScenarioError ParseError(const std::string& text) {
    Scenario scenario;
    ScenarioError error;
    EXPECT_FALSE(ParseScenario("t.scn", text, &scenario, &error)) << text;
    return error;
}

TEST(ScenarioStrings, EscapesCommentsAndBlanks) {
    // Each case is one expect line. The quoted forms show each escape becoming its character, and
    // a # inside quotes staying text while the one after the closing quote starts a comment. A
    // quoted "true" stays a string, while bare true, null and numbers become JSON values of their
    // own type. Leading tabs and repeated blanks around the words are ignored.
    const struct {
        const char* line;
        Json value;
    } cases[] = {
        {R"(expect files.a = "tab\there")", "tab\there"},
        {R"(expect files.a = "two\nlines")", "two\nlines"},
        {R"(expect files.a = "crlf\r\n")", "crlf\r\n"},
        {R"(expect files.a = "say \"hi\"")", "say \"hi\""},
        {R"(expect files.a = "back\\slash")", "back\\slash"},
        {R"(expect files.a = "# not a comment" # but this is)", "# not a comment"},
        {"\texpect   files.a\t=  \"\"  ", ""},
        {R"(expect files.a = "true")", "true"},
        {"expect files.a = true", true},
        {"expect files.a = null", nullptr},
        {"expect files.a = -12", -12},
        {"expect files.a = 33.96", 33.96},
    };
    // Every case must give exactly one command, whose word is the state path and whose value is
    // the parsed literal.
    for (const auto& c : cases) {
        Scenario s = Parsed(c.line);
        ASSERT_EQ(s.commands.size(), 1u) << c.line;
        EXPECT_EQ(s.commands[0].value, c.value) << c.line;
        EXPECT_EQ(s.commands[0].word, "files.a");
    }
}

// A count of places written as a value is read from gamesim's own table: every store has
// Larderwick's blip, every restaurant and motel Supperwell's, a fridge none.
TEST(ScenarioStrings, PlaceCountsFollowTheTable) {
    // The expected counts come from TriggerPointCount itself, so the test follows the table
    // whatever its size.
    const int stores = TriggerPointCount("store");
    const int supperwell = TriggerPointCount("restaurant") + TriggerPointCount("motel");
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"expect blips.length = places.blips.Larderwick", stores},
        {"expect blips.length = places.blips.Supperwell", supperwell},
        {"expect blips.length = places.blips", stores + supperwell},
    };
    // The bare places.blips is the sum of both plug-ins' counts, stores plus restaurants plus
    // motels.
    for (const auto& c : cases) {
        EXPECT_EQ(Parsed(c.line).commands.at(0).value, c.value) << c.line;
    }
    // An unknown plug-in, a trailing dot, the bare word places and the misspelled places.blip must
    // all get the same reason, which names the accepted forms followed by the word that was
    // written.
    for (const char* word : {"places.blips.Nobody", "places.blips.", "places", "places.blip"}) {
        EXPECT_NE(
            ParseError(std::string("expect blips.length = ") + word)
                .reason.find(std::string("places.blips[.PLUGIN] or a \"string\", not ") + word),
            std::string::npos)
            << word;
    }
}

TEST(ScenarioCommands, ArgumentsAreReadIntoTheCommand) {
    Scenario s = Parsed("# a play-through\n"
                        "plugin Larderwick\n"
                        "player franklin\n"
                        "player a_c_chop\n"
                        "at store 19 0 0 0.59\n"
                        "at motel 1\n"
                        "at -1.5 2 3e2\n"
                        "cash trevor -40\n"
                        "clock 23:59\n"
                        "clock 06:05:07\n"
                        "date 2014-02-29\n"
                        "assets never\n"
                        "tap NUMPAD5\n"
                        "down lcontrol\n"
                        "up 0x45\n"
                        "run 1.5 s\n"
                        "expect screen.menu.Larderwick.lines.2 contains \"Ego\"\n");
    // Seventeen lines, less the comment line, give 16 commands.
    ASSERT_EQ(s.commands.size(), 16u);
    const Command* c = s.commands.data();
    EXPECT_EQ(c[0].op, Op::Plugin);
    EXPECT_EQ(c[0].word, "Larderwick");
    EXPECT_EQ(c[0].line, 2);
    // A character name such as franklin is stored as its model name, player_one; a name that is
    // not a character, such as a_c_chop, passes through unchanged.
    EXPECT_EQ(c[1].word, "player_one");
    EXPECT_EQ(c[2].word, "a_c_chop");
    // "at store 19 0 0 0.59" puts the place number in number[0] and the three trailing numbers
    // into offset, so 0.59 lands in offset[2].
    EXPECT_EQ(c[3].op, Op::AtPoint);
    EXPECT_EQ(c[3].word, "store");
    EXPECT_EQ(c[3].number[0], 19);
    EXPECT_FLOAT_EQ(c[3].offset[2], 0.59f);
    // With no offset written, the offset stays at zero.
    EXPECT_EQ(c[4].op, Op::AtPoint);
    EXPECT_EQ(c[4].offset[0], 0.0f);
    // Three numbers with no kind make an AtCoords command. The value 3e2 shows that exponent
    // notation is read, giving 300.
    EXPECT_EQ(c[5].op, Op::AtCoords);
    EXPECT_FLOAT_EQ(c[5].offset[0], -1.5f);
    EXPECT_FLOAT_EQ(c[5].offset[2], 300.0f);
    // "cash trevor -40" stores trevor's index, 2, in number[0], and the amount in number[1]; a
    // negative amount is accepted.
    EXPECT_EQ(c[6].number[0], 2);
    EXPECT_EQ(c[6].number[1], -40);
    // "clock 23:59" leaves the seconds at 0; "clock 06:05:07" fills all three fields.
    EXPECT_EQ(c[7].number[0], 23);
    EXPECT_EQ(c[7].number[1], 59);
    EXPECT_EQ(c[7].number[2], 0);
    EXPECT_EQ(c[8].number[2], 7);
    EXPECT_EQ(c[9].number[0], 2014);
    EXPECT_EQ(c[9].number[1], 2); // month as written; the runner makes it zero-based
    EXPECT_EQ(c[9].number[2], 29);
    // "assets never" is stored as -1.
    EXPECT_EQ(c[10].number[0], -1);
    // Key names are read case-insensitively and hexadecimal codes are accepted. NUMPAD5 gives
    // 0x65, lcontrol gives 0xA2 and 0x45 is taken as written.
    EXPECT_EQ(c[11].op, Op::KeyTap);
    EXPECT_EQ(c[11].number[0], 0x65);
    EXPECT_EQ(c[12].number[0], 0xA2);
    EXPECT_EQ(c[13].number[0], 0x45);
    // "1.5 s" is kept as the exact fraction 15/10 in whole numbers, so that RunFrames can round
    // without any floating-point step.
    EXPECT_EQ(c[14].run.numerator, 15u);
    EXPECT_EQ(c[14].run.denominator, 10u);
    EXPECT_EQ(c[14].run.unit, RunUnit::Seconds);
    // source keeps the whole line as written, for use in messages.
    EXPECT_EQ(c[15].compare, Compare::Contains);
    EXPECT_EQ(c[15].source, "expect screen.menu.Larderwick.lines.2 contains \"Ego\"");
}

TEST(ScenarioCommands, FileBlockKeepsItsLinesAsWritten) {
    // The block's CRLF endings are stripped. Leading blanks, ; and # are kept, \t is left as two
    // characters and the empty line stays. The "end" line closes the block even with blanks around
    // it.
    Scenario s = Parsed("file Larderwick.ini\r\n"
                        "[Options]\r\n"
                        "  MenuButton = 78 ; # kept\r\n"
                        "\r\n"
                        "\"quoted\" \\t\r\n"
                        "  end  \r\n"
                        "file empty.ini\n"
                        "end\n"
                        "run 1 frames\n");
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].body,
              (std::vector<std::string>{"[Options]", "  MenuButton = 78 ; # kept", "",
                                        "\"quoted\" \\t"}));
    // A block whose end comes right after its file line has an empty body.
    EXPECT_TRUE(s.commands[1].body.empty());
    EXPECT_EQ(s.commands[2].line, 9);
}

TEST(ScenarioCommands, KeyNames) {
    // Names match in any case. Decimal and 0x forms are accepted up to at least 300, while 0x10000
    // and 65536 are refused with -1. "-1" also reads as -1, the same value as a refusal, and "00"
    // reads as 0. An unknown name, a numpad past 9 and the empty string all give -1.
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"A", 0x41},        {"z", 0x5A},      {"0", 0x30},      {"9", 0x39},    {"NUMPAD0", 0x60},
        {"numpad9", 0x69},  {"RETURN", 0x0D}, {"BACK", 0x08},   {"ALT", 0x12},  {"LCONTROL", 0xA2},
        {"RCONTROL", 0xA3}, {"LEFT", 0x25},   {"RIGHT", 0x27},  {"UP", 0x26},   {"DOWN", 0x28},
        {"ESCAPE", 0x1B},   {"69", 69},       {"255", 255},     {"0x0d", 0x0D}, {"00", 0},
        {"300", 300},       {"-1", -1},       {"NUMPAD10", -1}, {"AB", -1},     {"0x10000", -1},
        {"65536", -1},      {"", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyByName(c.name), c.code) << c.name;
    }
}

// A scenario names a key as Larderwick.ini does: every name the plug-ins give a key, and the short
// forms a player writes, read to the same code by both readers.
TEST(ScenarioCommands, KeyNamesAreTheSettingsFileNames) {
    // Each code from 1 to 254 that KeyNameOfCode names must read back to the same code. Codes
    // shown only as "key N" are skipped, since those are not names.
    for (int code = 1; code <= 254; ++code) {
        const std::string name = KeyNameOfCode(code);
        if (name.rfind("key ", 0) != 0) { // a code with no name is shown as "key N"
            EXPECT_EQ(VirtualKeyByName(name), code) << name;
        }
    }
    // Short forms and aliases must map exactly as KeyCodeOfSetting maps them, so the scenario
    // reader and the settings reader never disagree.
    for (const char* name :
         {"ENTER", "return",     "BACKSPACE", "ESC",      "CTRL",  "LCTRL",    "RCTRL",
          "LALT",  "RALT",       "PAGEUP",    "PAGEDOWN", "SPACE", "VK_SPACE", "f5",
          "F24",   "vk_numpad5", "OEM_PLUS",  "0x20",     "32",    "e"}) {
        EXPECT_EQ(VirtualKeyByName(name), KeyCodeOfSetting(name)) << name;
    }
    // Refused names: F0 and F25 fall outside F1-F24, F05 has a leading zero, VK_ is a bare prefix,
    // and SPACEBAR and NONE are not names.
    for (const char* name : {"F0", "F25", "F05", "VK_", "SPACEBAR", "NONE"}) {
        EXPECT_EQ(VirtualKeyByName(name), -1) << name;
    }
}

TEST(ScenarioCommands, CharactersInAnyCaseAndNotContains) {
    // Character names for player and cash match in any case. PLAYER_ZERO is no character name, so
    // it is kept unchanged as a model name.
    const Scenario s = Parsed("player Franklin\n"
                              "cash TREVOR 5\n"
                              "player PLAYER_ZERO\n"
                              "expect files not contains \"Supperwell.ini\"\n");
    EXPECT_EQ(s.commands.at(0).word, "player_one");
    EXPECT_EQ(s.commands.at(1).number[0], 2);
    EXPECT_EQ(s.commands.at(2).word, "PLAYER_ZERO"); // a model name, as the game reads it
    EXPECT_EQ(s.commands.at(3).compare, Compare::NotContains);
    EXPECT_EQ(s.commands.at(3).value, "Supperwell.ini");
    // not is accepted only directly before contains, and contains must be followed by a value.
    for (const char* line :
         {"expect files not = 1", "expect files contains not 1", "expect files not contains"}) {
        EXPECT_FALSE(ParseError(line).reason.empty()) << line;
    }
}

TEST(ScenarioCommands, RunLengthsRoundUpToWholeFrames) {
    // RunFrames rounds up to whole frames. At 60 fps, 100 ms is exactly 6 frames, 101 ms is 6.06
    // and becomes 7, 1 ms becomes 1 and 0 stays 0. 500 ms at 7 fps is 3.5 frames, giving 4. 48 min
    // is 48 × 60 × 60 = 172800 frames.
    const struct {
        std::uint64_t numerator, denominator;
        RunUnit unit;
        int fps;
        std::uint64_t frames;
    } cases[] = {
        {7, 1, RunUnit::Frames, 60, 7},
        {100, 1, RunUnit::Milliseconds, 60, 6},
        {101, 1, RunUnit::Milliseconds, 60, 7},
        {1, 1, RunUnit::Milliseconds, 60, 1},
        {0, 1, RunUnit::Milliseconds, 60, 0},
        {1, 1, RunUnit::Seconds, 60, 60},
        {15, 10, RunUnit::Seconds, 30, 45},
        {1, 3, RunUnit::Seconds, 60, 20},
        {48, 1, RunUnit::Minutes, 60, 172800},
        {500, 1, RunUnit::Milliseconds, 7, 4},
        // The longest runs, at the highest frame rate: no overflow on the way.
        {10000000000, 1, RunUnit::Frames, 1000, 10000000000},
        {10000000, 1, RunUnit::Seconds, 1000, 10000000000},
        {166666666666, 1000000, RunUnit::Minutes, 1000, 10000000000},
        {9999999999999999, 1000000, RunUnit::Milliseconds, 1000, 10000000000},
        {9999999999999999, 1000000, RunUnit::Milliseconds, 60, 600000000},
    };
    // Traced for the last two cases: 9999999999999999/1000000 ms is 9999999999.999999 ms. At 1000
    // fps that is as many frames, rounded up to 10^10. At 60 fps it is 599999999.99999994, rounded
    // up to 600000000.
    for (const auto& c : cases) {
        EXPECT_EQ(RunFrames(RunLength{c.numerator, c.denominator, c.unit}, c.fps), c.frames)
            << c.numerator << "/" << c.denominator << " at " << c.fps;
    }
}

TEST(ScenarioErrors, BadLinesNameTheirLineAndReason) {
    // Each bad text must report its line, a reason containing the given words, and a message
    // starting "t.scn:LINE: ". Setup commands such as plugin, fps and boot are refused after the
    // first run. A file block with no end is reported at its file line, and a duplicate plug-in
    // names the line of its first load.
    const struct {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"\n\njump 3", 3, "unknown command \"jump\""},
        {"expect files.a = \"open", 1, "closing quote"},
        {"expect files.a = \"a\\q\"", 1, "unknown escape \\q"},
        {"expect files.a = \"a\"b", 1, "followed by a blank"},
        {"plugin La\"rder", 1, "quote inside a word"},
        {"plugin", 1, "plugin takes 1 argument, not 0"},
        {"plugin A B", 1, "not 2"},
        {"run 1 frames\nplugin Larderwick", 2, "before the first run"},
        {"plugin Larderwick\nplugin Supperwell\nplugin Larderwick", 3, "loaded already (line 1)"},
        {"run 1 frames\nfps 30", 2, "before the first run"},
        {"tap E\nboot 5", 2, "before the first run"},
        {"fps 0", 1, "frame rate"},
        {"at store 1 0 0", 1, "optional offset"},
        {"at store 1 0 0 x", 1, "offset must be three numbers"},
        {"at shop 1 2", 1, "\"shop\" is neither a place kind nor a coordinate"},
        {"cash lamar 5", 1, "michael, franklin or trevor"},
        {"cash michael 5.5", 1, "the cash must be a whole number"},
        {"clock 24:00", 1, "HH:MM"},
        {"clock 12", 1, "HH:MM"},
        {"date 2013-13-01", 1, "YYYY-MM-DD"},
        {"date 2013-00-01", 1, "YYYY-MM-DD"},
        {"wanted 6", 1, "wanted level"},
        {"vehicle yes", 1, "on or off"},
        {"readonly a.ini maybe", 1, "on or off"},
        {"assets soon", 1, "asset delay"},
        {"resolution 1280", 1, "resolution takes 2 arguments"},
        {"tap F25", 1,
         "unknown key \"F25\": a key is one of A-Z, 0-9, NUMPAD0-NUMPAD9, F1-F24, BACK"},
        {"run 5", 1, "run takes 2 arguments"},
        {"run 1.5 frames", 1, "frames come whole"},
        {"run -1 s", 1, "must be a number"},
        {"run 1 hours", 1, "frames, ms, s or min"},
        {"expect helth = 200", 1, "no state path \"helth\""},
        {"expect player..health = 200", 1, "empty part"},
        {"expect player.health == 200", 1, "unknown comparison \"==\""},
        {"expect player.model = player_one", 1, "\"string\", not player_one"},
        {"file a.ini\nx=1\n", 1, "file a.ini has no end line"},
        {"\"plugin\" Larderwick", 1, "unknown command"},
        // A plug-in comes from the --plugins folder only; pictures stay in --out.
        {"plugin ../x", 1, "bare name of a plug-in in the --plugins folder, not \"../x\""},
        {"plugin /lib/x", 1, "bare name"},
        {"plugin sub/Larderwick", 1, "bare name"},
        {"plugin ..", 1, "bare name"},
        {"plugin \"a\\\\b\"", 1, "bare name"},
        {"plugin C:x", 1, "bare name"},
        {"picture ../x", 1, "\"../x\" has a \"..\" part: names stay inside the --out folder"},
        {"map /x", 1, "\"/x\" must be relative to the --out folder"},
        {"picture shots/../../x", 1, "\"..\" part"},
        {"map \"a\\\\b\"", 1, "backslash"},
        // Sizes and dates a real game and screen can have, nothing beyond.
        {"date 2147483648-01-01", 1, "YYYY-MM-DD"},
        {"date 10000-01-01", 1, "the year from 1 to 9999 (what the game's clock shows)"},
        {"date 1000000000-01-01", 1, "the year from 1 to 9999"},
        {"date 0-01-01", 1, "the year from 1 to 9999"},
        {"resolution 16384 16384", 1, "the height must be a whole number from 240 to 8640"},
        {"resolution 16385 1080", 1, "the width must be a whole number from 320 to 16384"},
        {"resolution 16384 8640", 1, "a screen of 16384 x 8640 has more than 100000000 pixels"},
        {"resolution 319 240", 1, "the width must be a whole number from 320"},
        {"resolution 320 239", 1, "the height must be a whole number from 240"},
    };
    // rfind with position 0 only matches at the start, so a result of 0 means the message begins
    // with the file-and-line prefix.
    for (const auto& c : cases) {
        const ScenarioError error = ParseError(c.text);
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos)
            << c.text << "\n  reason: " << error.reason;
        EXPECT_EQ(error.Message().rfind("t.scn:" + std::to_string(c.line) + ": ", 0), 0u);
    }
}

// `at KIND N` takes the numbers of gamesim's own table, whatever its length: one past either
// end is refused with the range.
TEST(ScenarioErrors, PlaceNumbersFollowTheTable) {
    // For every place kind, both 0 and one past the table's count are refused. The reason quotes
    // the range 1 to count, which is built here from the same table.
    for (const char* kind : PlaceKinds) {
        const std::string range = "1 to " + std::to_string(TriggerPointCount(kind));
        for (int number : {0, TriggerPointCount(kind) + 1}) {
            const std::string line = std::string("at ") + kind + " " + std::to_string(number);
            const ScenarioError error = ParseError(line);
            EXPECT_EQ(error.line, 1) << line;
            EXPECT_NE(error.reason.find(std::string(kind) + " number must be a whole number from " +
                                        range),
                      std::string::npos)
                << line << "\n  reason: " << error.reason;
        }
    }
}

TEST(ScenarioReading, ByteOrderMarkNulAndFarYears) {
    // A UTF-8 byte-order mark at the top is skipped; anywhere else it is part of the line.
    EXPECT_EQ(Parsed("\xEF\xBB\xBFrun 1 frames\n").commands.at(0).op, Op::Run);
    // A mark on the second line stays part of its first word, which then is no known command.
    EXPECT_NE(ParseError("run 1 frames\n\xEF\xBB\xBFrun 1 frames\n").reason.find("unknown command"),
              std::string::npos);
    // The game reads a model name as a C string: a NUL would cut it short.
    const ScenarioError nul = ParseError(std::string("player \"a\0b\"", 12));
    EXPECT_NE(nul.reason.find("a model name holds a NUL character"), std::string::npos)
        << nul.reason;
    // The edges of what the game's clock shows and the largest screens are taken.
    EXPECT_EQ(Parsed("date 9999-12-31").commands.at(0).number[0], 9999);
    EXPECT_EQ(Parsed("date 0001-01-01").commands.at(0).number[0], 1);
    // 16384 × 6103 = 99991552 and 11574 × 8640 = 99999360 both stay at or under 100000000 pixels.
    // 16384 × 8640 = 141557760, refused in the earlier test, does not.
    EXPECT_EQ(Parsed("resolution 16384 6103").commands.at(0).number[1], 6103);
    EXPECT_EQ(Parsed("resolution 11574 8640").commands.at(0).number[0], 11574);
    EXPECT_EQ(Parsed("resolution 320 240").commands.at(0).number[0], 320);
    // Hyphens, digits, dots and underscores are allowed in names, and picture may name a subfolder
    // of --out.
    EXPECT_EQ(Parsed("picture shots/store-1\nmap 02-map\nplugin Larder-wick_2.x").commands.size(),
              3u);
}

// A plug-in named twice is found however far apart the lines are, and a long scenario (a soak's
// or a long recording) is read line by line without comparing each line with every earlier one.
TEST(ScenarioReading, PluginTwiceFarApart) {
    std::string text = "plugin Larderwick\nplugin Supperwell\n";
    for (int i = 0; i < 1000; ++i) {
        text += "wanted 1\n";
    }
    text += "plugin Supperwell\n";
    const ScenarioError error = ParseError(text);
    EXPECT_EQ(error.line, 1003);
    EXPECT_NE(error.reason.find("loaded already (line 2)"), std::string::npos) << error.reason;
}

TEST(ScenarioErrors, MissingFileIsReported) {
    // A file that cannot be read is reported under its own path with no line number, unlike the
    // "t.scn:LINE:" form of parse errors.
    Scenario scenario;
    ScenarioError error;
    EXPECT_FALSE(LoadScenario("/nonexistent/x.scn", &scenario, &error));
    EXPECT_EQ(error.Message(), "/nonexistent/x.scn: cannot read the file");
}

// `file` and `readonly` reach only the game folder and the folders below it, on Linux and on
// Windows alike; anything else is refused when the scenario is read.
TEST(ScenarioFileNames, StayInsideTheGameFolder) {
    const struct {
        const char* written; // as in a scenario: a word, or a string where it holds blanks
        const char* reason;
    } refused[] = {
        {"../outside.txt", "\"..\" part"},
        {"../../x", "\"..\" part"},
        {"sub/../../x", "\"..\" part"},
        {"sub/../a.ini", "\"..\" part"},
        {"..", "\"..\" part"},
        {"../", "\"..\" part"},
        {"/tmp/x", "relative to the game folder"},
        {"//server/share/x", "relative to the game folder"},
        {R"(..\outside.txt)", "backslash"},
        {R"(\Windows\x)", "backslash"},
        {R"(\\?\C:\x)", "backslash"},
        {"C:x", "colon"},
        {"C:/x", "colon"},
        {"a.ini:stream", "colon"},
        {"sub//a.ini", "empty or \".\" part"},
        {"sub/", "empty or \".\" part"},
        {"./a.ini", "empty or \".\" part"},
        {R"(".. /x")", "ending in a dot or a blank"},
        {"sub./a.ini", "ending in a dot or a blank"},
        {"a.ini.", "ending in a dot or a blank"},
        {R"("a.ini ")", "ending in a dot or a blank"},
        {"NUL", "device on Windows"},
        {"nul.ini", "device on Windows"},
        {"sub/Com1.txt", "device on Windows"},
        {"lpt9", "device on Windows"},
        {R"("con .ini")", "device on Windows"},
        {"CONOUT$", "device on Windows"},
        {R"("a\tb")", "control character"},
    };
    for (const auto& c : refused) {
        for (const std::string& line : {"file " + std::string(c.written) + "\nend\n",
                                        "readonly " + std::string(c.written) + " on\n"}) {
            const ScenarioError error = ParseError(line);
            EXPECT_EQ(error.line, 1) << line;
            EXPECT_NE(error.reason.find(c.reason), std::string::npos)
                << line << "\n  reason: " << error.reason;
        }
    }
    // A NUL byte would end the name where it reaches the system, leaving "..".
    const ScenarioError nul = ParseError(std::string("file ..\0x\nend\n", 14));
    EXPECT_NE(nul.reason.find("control character"), std::string::npos) << nul.reason;

    // Accepted names: dots that never form a whole ".." part, as in a..b.ini and ...a, and
    // near-misses of device names such as CONSOLE, nul2, COM10 and LPT.
    for (const char* name :
         {"Larderwick.ini", "sub/a.ini", "sub/deeper/a.ini", ".hidden", "a..b.ini", "...a",
          "with blank.ini", "CONSOLE.ini", "nul2", "COM10", "LPT", "sub.d/a"}) {
        // An empty file block and a readonly line give two commands, each keeping the name
        // unchanged in word.
        const Scenario s =
            Parsed(std::string("file \"") + name + "\"\nend\nreadonly \"" + name + "\" off\n");
        ASSERT_EQ(s.commands.size(), 2u) << name;
        EXPECT_EQ(s.commands[0].word, name);
        EXPECT_EQ(s.commands[1].word, name);
    }
}

// A run lasts at most 10^10 frames, or 10^10 ms of game time in ms, s or min: as many frames at
// 1000 fps. Longer amounts used to wrap around (`run 5124095576031 min` made 2,049 frames) or to
// run for ever; now they are refused, however many digits they have.
TEST(ScenarioErrors, RunsTooLongToPlay) {
    // The limit is 10^10 ms, checked at the edges. 166666.666666 min is 9999999999.96 ms and
    // passes, while 166666.666667 min is 10000000000.02 ms and is refused. 10000000 s is exactly
    // 10^10 ms.
    const struct {
        const char* length;
        bool accepted;
    } cases[] = {
        {"10000000000 frames", true},
        {"10000000001 frames", false},
        {"10000000000 ms", true},
        {"9999999999.999999 ms", true},
        {"10000000000.000001 ms", false},
        {"10000000 s", true},
        {"10000000.001 s", false},
        {"166666.666666 min", true},
        {"166666.666667 min", false},
        {"166667 min", false},
        {"5124095576031 min", false},
        {"10000000000000 ms", false},
        {"307445734561826 min", false}, // times 60000 passes 2^64 by 8384
        {"99999999999999999999999999999999 frames", false},
        {"99999999999999999999999999999999.5 s", false},
    };
    // An accepted length only needs to parse into one command. A refused one must give the "the
    // run is too long: " reason, however many digits it has.
    for (const auto& c : cases) {
        const std::string line = std::string("run ") + c.length;
        if (c.accepted) {
            EXPECT_EQ(Parsed(line).commands.size(), 1u) << line;
            continue;
        }
        const ScenarioError error = ParseError(line);
        EXPECT_NE(error.reason.find("the run is too long: "), std::string::npos)
            << line << "\n  reason: " << error.reason;
    }
}

TEST(ScenarioCommands, KeyCodesNamedForTheTimeline) {
    // ScenarioKeyName gives the empty string for a code with no scenario name, such as 0x88 or
    // 300. Every code it does name must read back to the same code through VirtualKeyByName.
    const struct {
        int code;
        const char* name;
    } cases[] = {{0x45, "E"},      {0x30, "0"},    {0x65, "NUMPAD5"}, {0x74, "F5"},
                 {0x0D, "RETURN"}, {0x08, "BACK"}, {0x20, "SPACE"},   {0xA2, "LCONTROL"},
                 {0x87, "F24"},    {0x88, ""},     {300, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScenarioKeyName(c.code), c.name) << c.code;
        if (c.name[0] != '\0') {
            EXPECT_EQ(VirtualKeyByName(c.name), c.code) << c.name;
        }
    }
}
