// Files shaped to hurt a reader that scans past a line's end or parses the whole file per call:
// thousands of unclosed headers, lines of a lone '=', lines without '=', a last line of a
// megabyte with no line break, thousands of sections edited in the middle. Read and written
// through the emulated profile functions, with the plug-in's pattern of many calls on one file;
// each answer and the final text are what the file plainly says.
#include "ini_game_folder.h"
#include "../../emulator/profile_document.h"

namespace {

std::string Times(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

class HostileFile : public IniGameFolder {
  protected:
    void Write(const char* section, const char* key, const char* text) {
        std::string written;
        ASSERT_TRUE(ProfileFileWrite(gameDir, section, key, text, ini, written));
    }
};

TEST_F(HostileFile, FortyThousandUnclosedHeaders) {
    const std::string unclosed = Times(40000, "[PnQ\r\n") + Times(40000, "[Michael=9\r\n");
    Put(unclosed + "[PnQ]\r\nMichael=6\r\n" + unclosed);
    EXPECT_EQ(Read("PnQ", "Michael"), 6);
    EXPECT_EQ(Read("PnQ", "[Michael"), 9); // an unclosed header with '=' is a key
    EXPECT_EQ(Read("PnQ", "Franklin"), -1);
    Write("PnQ", "Franklin", "3");
    Write("Ego", "Trevor", "1");
    EXPECT_EQ(Read("PnQ", "Franklin"), 3);
    EXPECT_EQ(OnDisk(), unclosed + "[PnQ]\r\nMichael=6\r\n" + Times(40000, "[PnQ\r\n") +
                            Times(40000, "[Michael=9\r\n") + "Franklin=3\r\n[Ego]\r\nTrevor=1\r\n");
}

TEST_F(HostileFile, LinesOfALoneEquals) {
    const std::string equals = Times(100000, "=\r\n");
    Put(equals + "[PnQ]\r\n" + equals + "Michael=4\r\n" + equals);
    EXPECT_EQ(Read("PnQ", "Michael"), 4);
    EXPECT_EQ(Read("PnQ", ""), -1); // a key with no name and an empty value
    Write("PnQ", "Trevor", "2");    // after the last key, itself the last '=' line
    Write("PnQ", "", "7");          // the first nameless key rewritten
    EXPECT_EQ(Read("PnQ", ""), 7);
    EXPECT_EQ(Read("PnQ", "Trevor"), 2);
    EXPECT_EQ(OnDisk(), equals + "[PnQ]\r\n=7\r\n" + Times(99999, "=\r\n") + "Michael=4\r\n" +
                            equals + "Trevor=2\r\n");
}

TEST_F(HostileFile, LinesWithoutEquals) {
    const std::string bare = Times(100000, "Michael\r\n");
    Put("[PnQ]\r\n" + bare + "Michael=3\r\n" + bare + "[Ego]\r\n" + bare);
    EXPECT_EQ(Read("PnQ", "Michael"), 3);
    EXPECT_EQ(Read("Ego", "Michael"), -1);
    Write("PnQ", "Michael", "5");
    Write("Ego", "Michael", "1"); // no key in Ego: right under its header
    EXPECT_EQ(Read("PnQ", "Michael"), 5);
    EXPECT_EQ(Read("Ego", "Michael"), 1);
    EXPECT_EQ(OnDisk(),
              "[PnQ]\r\n" + bare + "Michael=5\r\n" + bare + "[Ego]\r\nMichael=1\r\n" + bare);
}

TEST_F(HostileFile, MegabyteLastLineWithoutLineBreak) {
    const std::string lastLine = "[" + std::string(1 << 20, 'x'); // neither header nor key
    Put("[PnQ]\r\n" + lastLine);
    Write("PnQ", "Michael", "2");
    Write("Ego", "Michael", "3");
    EXPECT_EQ(Read("PnQ", "Michael"), 2);
    EXPECT_EQ(Read("Ego", "Michael"), 3);
    EXPECT_EQ(OnDisk(), "[PnQ]\r\nMichael=2\r\n" + lastLine + "\r\n[Ego]\r\nMichael=3\r\n");
}

// Edits in the middle move every section and key after them; each must still be found.
TEST_F(HostileFile, ThousandsOfSectionsEditedInTheMiddle) {
    const int count = 20000;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    Put(text + "[S0]\r\nk=-5\r\n");
    EXPECT_EQ(Read("S19999", "k"), 19999);
    EXPECT_EQ(Read("S15000", "k"), 15000); // indexed before the edits below
    Write("S10000", "k", "1234567");
    Write("S5000", "added", "8");
    Write("s12000", "K", ""); // an empty value: the key reads as missing
    for (int i = 0; i < count; i += 250) {
        const std::string section = "S" + std::to_string(i);
        const int expected = i == 10000 ? 1234567 : i == 12000 ? -1 : i;
        EXPECT_EQ(Read(section.c_str(), "k"), expected) << section;
    }
    EXPECT_EQ(Read("S5000", "added"), 8);
    EXPECT_EQ(Read("S15000", "k"), 15000);
    std::string expected;
    for (int i = 0; i < count; ++i) {
        const std::string value = i == 10000 ? "1234567" : i == 12000 ? "" : std::to_string(i);
        expected += "[S" + std::to_string(i) + "]\r\nk=" + value + "\r\n";
        if (i == 5000)
            expected += "added=8\r\n";
    }
    EXPECT_EQ(OnDisk(), expected + "[S0]\r\nk=-5\r\n");
}

// Names and values that change the file's structure when written: the kept copy must read as
// the written text parsed anew.
TEST(ProfileDocumentEdits, StructureChangingWritesReadAsTheirText) {
    struct Edit {
        const char* section;
        const char* key;
        const char* value;
    };
    const Edit edits[] = {
        {"PnQ", "Michael", "1\r\n[Ego]\r\nTrevor=4"}, // a value that opens a section
        {"Ego", "[Eco]", "]"},                        // a key line that is a header
        {"Met\r\nTrevor=6", "Michael", "2"},          // a section name with a key in it
        {"PnQ", ";Franklin", "3"},                    // a key written as a comment
        {"PnQ", "a=b", "5"},                          // a key named by what precedes '='
        {"Eco", "x", "0\r\n[Pis]"},
    };
    ProfileDocument kept("[PnQ]\r\nMichael=0\r\n");
    for (const Edit& edit : edits) {
        kept.WriteString(edit.section, edit.key, edit.value);
        ProfileDocument fresh(kept.Text());
        const char* const sections[] = {"PnQ", "Ego", "Eco", "Met", "Pis", "Met\r\nTrevor=6"};
        const char* const keys[] = {"Michael", "Trevor", "Franklin", ";Franklin", "a",
                                    "a=b",     "[Eco]",  "x",        ""};
        for (const char* section : sections) {
            for (const char* key : keys) {
                EXPECT_EQ(kept.ReadInt(section, key, -1), fresh.ReadInt(section, key, -1))
                    << "after " << edit.key << "=" << edit.value << ": " << section << "/" << key;
            }
        }
    }
    EXPECT_EQ(kept.Text(),
              "[PnQ]\r\nMichael=1\r\na=b=5\r\n;Franklin=3\r\n[Ego]\r\nTrevor=4\r\n"
              "[Eco]=]\r\n[Met\r\nTrevor=6]\r\nMichael=2\r\n[Eco]\r\nx=0\r\n[Pis]\r\n");
}

} // namespace
