// What the sandbox page may send: the commands a player at the controls has, keys the keyboard
// has, nothing that names a file but the plug-ins' settings files, nothing oversized; and the texts
// the recording writes, which the scenario reader must read back as they were.
#include <gtest/gtest.h>

#include "sandbox/requests.h"

TEST(SandboxPageCommands, AcceptedAsTheScenarioReaderReadsThem) {
    const struct {
        const char* line;
        Op op;
        long long number;
    } cases[] = {
        {"at store 1", Op::AtPoint, 1},
        {"at 1.5 -2 3", Op::AtCoords, 0},
        {"player \"a model\"", Op::Player, 0},
        {"cash trevor -5", Op::Cash, 2},
        {"wanted 5", Op::Wanted, 5},
        {"clock 10:44:30", Op::Clock, 10},
        {"assets never", Op::Assets, -1},
        {"resolution 2560 1080", Op::Resolution, 2560},
        {"language 7", Op::Language, 7},
        {"readonly Larderwick.ini on", Op::ReadOnly, 0},
        // A single digit is that digit's key; the page writes other codes with two digits.
        {"down 08", Op::KeyDown, 8},
        {"down 8", Op::KeyDown, '8'},
        {"up 254", Op::KeyUp, 254},
        {"down 0x01", Op::KeyDown, 1},
    };
    for (const auto& c : cases) {
        Command command;
        const PageRefusal refusal = CheckPageCommand(c.line, &command);
        EXPECT_EQ(refusal.status, 0) << c.line << ": " << refusal.reason;
        EXPECT_EQ(command.op, c.op) << c.line;
        EXPECT_EQ(command.number[0], c.number) << c.line;
    }
}

TEST(SandboxPageCommands, RefusedWithA4xxAndTheReason) {
    const std::string longLine = "player " + std::string(MaxPageCommandLength, 'x');
    const struct {
        std::string line;
        int status;
        const char* reason; // a part of it
    } cases[] = {
        {"", 400, "no command"},
        {"# only a comment", 400, "no command"},
        {"jump 3", 400, "unknown command \"jump\""},
        {"at store 20", 400, "store number must be a whole number from 1 to 19"},
        {"wanted 6", 400, "from 0 to 5"},
        {"health 99999999999", 400, "from -2147483648 to 2147483647"},
        {"cash michael 2147483648", 400, "the cash"},
        {"clock 24:00", 400, "HH:MM"},
        {"date 2013-13-01", 400, "YYYY-MM-DD"},
        {"at nan 0 0", 400, "neither a place kind nor a coordinate"},
        {"player \"unclosed", 400, ""},
        {"at store 1\nwanted 5", 400, "one line"},
        {"at store 1\rwanted 5", 400, "one line"},
        {std::string("wanted 1\0", 9), 400, "control characters"},
        {longLine, 413, "at most"},
        {"down 00", 400, "unknown key code 0"},
        {"down 255", 400, "unknown key code 255"},
        {"up 0xFFFF", 400, "unknown key code 65535"},
        {"down 65536", 400, "unknown key"},
        {"down F13X", 400, "unknown key"},
        // Nothing but what a player at the controls does.
        {"plugin Larderwick", 403, "cannot send"},
        {"file Larderwick.ini", 400, "no end line"},
        {"run 1 s", 403, "cannot send"},
        {"tap E", 403, "cannot send"},
        {"expect frame = 1", 403, "cannot send"},
        {"picture shot", 403, "cannot send"},
        {"map world", 403, "cannot send"},
        {"fps 30", 403, "cannot send"},
        {"boot 0", 403, "cannot send"},
        {"repeat off", 403, "cannot send"},
        {"safezone 0.4", 400, "from 0.5 to 1.0"},
        {"language 13", 400, "from -1 to 12"},
        {"invariants on", 403, "cannot send"},
        // Files: Larderwick.ini, and no way out of the game folder.
        {"readonly Other.ini on", 403, "only Larderwick.ini"},
        {"readonly ../Larderwick.ini on", 400, "\"..\""},
        {"readonly /etc/passwd on", 400, "relative to the game folder"},
        {"readonly sub/../Larderwick.ini on", 400, "\"..\""},
        {"readonly C:Larderwick.ini on", 400, "colon"},
    };
    for (const auto& c : cases) {
        Command command;
        command.op = Op::Plugin;
        const PageRefusal refusal = CheckPageCommand(c.line, &command);
        EXPECT_EQ(refusal.status, c.status) << c.line;
        EXPECT_NE(refusal.reason.find(c.reason), std::string::npos)
            << c.line << ": " << refusal.reason;
        EXPECT_EQ(command.op, Op::Plugin) << c.line << ": a refused command fills nothing in";
    }
}

TEST(SandboxSettingsFile, BecomesTheFileCommandWithItsLines) {
    const struct {
        std::string name;
        std::string text;
        std::vector<std::string> body;
    } cases[] = {
        {"Larderwick.ini", "", {}},
        {"Larderwick.ini", "[Options]\nMenuButton=77\n", {"[Options]", "MenuButton=77"}},
        {"Larderwick.ini", "[Options]\r\nMenuButton=77\r\n", {"[Options]", "MenuButton=77"}},
        {"Larderwick.ini",
         "a\n\n  # kept\n;end\nendless",
         {"a", "", "  # kept", ";end", "endless"}},
        {"Supperwell.ini", "[Keys]\r\nInteract=F\r\n", {"[Keys]", "Interact=F"}},
    };
    for (const auto& c : cases) {
        Command command;
        const PageRefusal refusal = CheckSettingsFile(c.name, c.text, &command);
        ASSERT_EQ(refusal.status, 0) << c.text << ": " << refusal.reason;
        EXPECT_EQ(command.op, Op::File);
        EXPECT_EQ(command.word, c.name);
        EXPECT_EQ(command.body, c.body) << c.text;
    }
}

TEST(SandboxSettingsFile, RefusesWhatWouldEndTheBlockOrIsNoText) {
    const struct {
        std::string text;
        int status;
        std::string name = "Larderwick.ini";
    } cases[] = {
        // The rest would be read as commands.
        {"[PnQ]\nend\nwanted 5", 400},
        {"  end  ", 400},
        {"\tend\t", 400},
        {"a\nend\r\nb", 400},
        // The reader drops a carriage return before a line feed: "end\r" would read as "end",
        // and what followed would play as commands when the recording is replayed.
        {"[PnQ]\nend\r\rplugin ../../elsewhere/evil\n", 400},
        {"end\r", 400},
        {"a\rb", 400},
        {"a\r\r\n", 400},
        {std::string("a\0b", 3), 400},
        {"form\ffeed", 400},
        {"bell\a", 400},
        {std::string(MaxSettingsFileLength + 1, 'x'), 413},
        {"[Keys]\nend\nwanted 5", 400, "Supperwell.ini"},
        {std::string(MaxSettingsFileLength + 1, 'x'), 413, "Supperwell.ini"},
        // No other file of the game folder, nor a way out of it.
        {"[Keys]\n", 403, "Other.ini"},
        {"[Keys]\n", 403, "supperwell.ini"},
        {"[Keys]\n", 403, "Supperwell.log"},
        {"[Keys]\n", 403, "../Supperwell.ini"},
        {"[Keys]\n", 403, "sub/Larderwick.ini"},
        {"[Keys]\n", 403, ""},
    };
    for (const auto& c : cases) {
        Command command;
        EXPECT_EQ(CheckSettingsFile(c.name, c.text, &command).status, c.status)
            << c.name << ": " << c.text.substr(0, 40);
    }
}

// Every text the editor can send and the sandbox takes reads back, line for line, from the `file`
// block the recording writes: the block as the recording has it, read by the scenario reader.
TEST(SandboxSettingsFile, EveryAcceptedTextReadsBackFromTheRecording) {
    const std::string texts[] = {
        "[Options]\nMenuButton=77\n",
        "endless\n end of it\n\"end\"\n#end\n;end\n[end]\nend=1\n",
        "   leading\n\ttabbed\ntrailing   \n\n\n",
        "crlf\r\nlines\r\n",
        "no last line end",
        "quotes \" and \\ backslashes \\n\n",
        "unicode: \xC3\xA9t\xC3\xA9 \xE2\x80\xA8 \xEF\xBB\xBFmark\n",
        "file Larderwick.ini\nplugin ../x\n",
        "\n",
        "",
    };
    for (const std::string& text : texts) {
        Command command;
        const PageRefusal refusal = CheckSettingsFile("Larderwick.ini", text, &command);
        ASSERT_EQ(refusal.status, 0) << text << ": " << refusal.reason;
        std::string recorded = command.source + "\n";
        for (const std::string& line : command.body) {
            recorded += line + "\n";
        }
        recorded += "end\nwanted 1\n";
        Scenario scenario;
        ScenarioError error;
        ASSERT_TRUE(ParseScenario("r.scn", recorded, &scenario, &error)) << error.Message();
        ASSERT_EQ(scenario.commands.size(), 2u) << text;
        EXPECT_EQ(scenario.commands[0].body, command.body) << text;
    }
}

TEST(SandboxScenarioTexts, ReadBackAsWritten) {
    for (const std::string text :
         {"", "plain", "say \"hi\"", "back\\slash\\", "a\tb\r\nc", "# not a comment", "$1 & P's"}) {
        Scenario scenario;
        ScenarioError error;
        const std::string line = "expect files.a = " + QuotedScenarioString(text);
        ASSERT_TRUE(ParseScenario("t", line, &scenario, &error)) << error.Message();
        EXPECT_EQ(scenario.commands[0].value, text);
    }
    for (const std::string name :
         {"Larderwick", "a_c_chop", "mp_m_freemode_01", "two words", "quote\"d", "on"}) {
        Scenario scenario;
        ScenarioError error;
        ASSERT_TRUE(ParseScenario("t", "player " + ScenarioName(name), &scenario, &error))
            << error.Message();
        EXPECT_EQ(scenario.commands[0].word, name);
    }
}

// Sizes and dates beyond what a real game and screen can have: the scenario reader refuses the
// line (gamesim exits 2 naming it) and the page gets a 400 with the same reason, so the play's
// recording never holds one.
TEST(Bounds, SizesAndDatesBeyondARealGameAreRefusedByReaderAndPage) {
    const struct {
        const char* line;
        const char* reason; // a part of it
    } cases[] = {
        {"resolution 16384 16384", "the height must be a whole number from 240 to 8640"},
        {"resolution 16385 1080", "the width must be a whole number from 320 to 16384"},
        {"resolution 16384 8640", "has more than 100000000 pixels"},
        {"resolution 0 0", "the width must be a whole number from 320"},
        {"date 1000000000-01-01", "the year from 1 to 9999"},
        {"date 10000-01-01", "the year from 1 to 9999"},
        {"date 0-06-01", "the year from 1 to 9999"},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        ScenarioError error;
        EXPECT_FALSE(
            ParseScenario("t.scn", std::string("plugin none\n") + c.line, &scenario, &error))
            << c.line;
        EXPECT_EQ(error.line, 2) << c.line;
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.line << ": " << error.reason;
        Command command;
        const PageRefusal refusal = CheckPageCommand(c.line, &command);
        EXPECT_EQ(refusal.status, 400) << c.line;
        EXPECT_EQ(refusal.reason, error.reason) << c.line;
    }
    Command largest;
    EXPECT_EQ(CheckPageCommand("resolution 11574 8640", &largest).status, 0);
    EXPECT_EQ(CheckPageCommand("date 9999-12-31", &largest).status, 0);
}
