// The INI reading and editing of the emulated profile functions, over the table of
// hand-edited files in profile_cases.h.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../emulator/profile_text.h"
#include "profile_cases.h"

namespace {

std::string Apply(const std::string& text, const ProfileWrite& write) {
    if (write.key == nullptr)
        return ProfileDeleteSection(text, write.section);
    if (write.value == nullptr)
        return ProfileDeleteKey(text, write.section, write.key);
    return ProfileWriteString(text, write.section, write.key, write.value);
}

TEST(ProfileText, ReadsHandEditedFilesAsWindowsDoes) {
    for (const ProfileReadCase& c : profileReadCases) {
        EXPECT_EQ(ProfileReadInt(c.fileText, c.section, c.key, c.defaultValue), c.expected)
            << c.name;
    }
}

TEST(ProfileText, WritesLeaveTheFileAsWindowsDoes) {
    for (const ProfileWriteCase& c : profileWriteCases) {
        std::string text = c.before;
        for (const ProfileWrite& write : c.writes)
            text = Apply(text, write);
        EXPECT_EQ(text, c.after) << c.name;
    }
}

// Whatever the file looked like, a key just written reads back as written, and a key just
// deleted no longer reads.
TEST(ProfileText, WrittenValuesReadBack) {
    for (const ProfileWriteCase& c : profileWriteCases) {
        std::string text = c.before;
        for (const ProfileWrite& write : c.writes) {
            text = Apply(text, write);
            if (write.key == nullptr)
                continue;
            int expected = write.value ? std::atoi(write.value) : -12345;
            EXPECT_EQ(ProfileReadInt(text, write.section, write.key, -12345), expected)
                << c.name << ": " << write.section << "/" << write.key;
        }
    }
}

TEST(ProfileText, DeletedSectionNoLongerReads) {
    std::string text = "[PnQ]\r\nMichael=1\r\n[Ego]\r\nMichael=2\r\n";
    text = ProfileDeleteSection(text, "PnQ");
    EXPECT_EQ(ProfileReadInt(text, "PnQ", "Michael", -1), -1);
    EXPECT_EQ(ProfileReadInt(text, "Ego", "Michael", -1), 2);
}

// The plug-in saves every count as "%d" and reads it back at the next start: the values at the
// edges of int must survive the trip through the file.
TEST(ProfileText, IntEdgesSurviveSaveAndLoad) {
    const int values[] = {0, 1, -1, 10, 2147483647, -2147483647 - 1};
    for (int value : values) {
        std::string text = ProfileWriteString("", "PnQ", "Michael", std::to_string(value));
        EXPECT_EQ(ProfileReadInt(text, "PnQ", "Michael", 12345), value) << text;
    }
}

} // namespace
