// The parsed INI files the emulated profile functions keep between calls: an unchanged file is
// neither read nor parsed again, the functions' own writes leave the kept copy right, and any
// other change on disk (rewritten at once with the same size, replaced, made read-only,
// deleted) is seen at the next call.
#include "ini_game_folder.h"

namespace fs = std::filesystem;

namespace {

class ProfileCache : public IniGameFolder {
  protected:
    bool Write(const char* section, const char* key, const char* text) {
        std::string written;
        return ProfileFileWrite(gameDir, section, key, text, ini, written);
    }
    // Reads and parses since the last call.
    ProfileCacheCounts Since() {
        ProfileCacheCounts now = ProfileCacheCountsSoFar();
        ProfileCacheCounts delta{now.reads - last.reads, now.parses - last.parses};
        last = now;
        return delta;
    }
    void ExpectSince(std::uint64_t reads, std::uint64_t parses, const char* after) {
        ProfileCacheCounts delta = Since();
        EXPECT_EQ(delta.reads, reads) << after;
        EXPECT_EQ(delta.parses, parses) << after;
    }

    ProfileCacheCounts last = ProfileCacheCountsSoFar();
};

// Larderwick's start-up and save: 20 reads and 18 writes parse the file once.
TEST_F(ProfileCache, StartUpAndSaveParseTheFileOnce) {
    SetProfileStampGrain(0);
    Put("[Options]\r\nMenuButton=114\r\n[PnQ]\r\nMichael=2\r\n");
    Since();
    const char* const sections[] = {"PnQ", "Ego", "Met", "Eco", "Smo", "Pis"};
    const char* const characters[] = {"Michael", "Franklin", "Trevor"};
    for (const char* section : sections) {
        for (const char* character : characters)
            Read(section, character);
    }
    EXPECT_EQ(Read("Options", "MenuButton"), 114);
    EXPECT_EQ(Read("PnQ", "Michael"), 2);
    ExpectSince(1, 1, "twenty reads");
    for (const char* section : sections) {
        for (const char* character : characters)
            ASSERT_TRUE(Write(section, character, "7"));
    }
    ExpectSince(0, 0, "eighteen writes");
    EXPECT_EQ(Read("Smo", "Trevor"), 7);
    EXPECT_EQ(Read("Options", "MenuButton"), 114);
    ExpectSince(0, 0, "reads after the save");
    std::string expected = "[Options]\r\nMenuButton=114\r\n";
    for (const char* section : sections)
        expected += std::string("[") + section + "]\r\nMichael=7\r\nFranklin=7\r\nTrevor=7\r\n";
    EXPECT_EQ(OnDisk(), expected);
}

// A file changed within the time stamps' grain may keep every stamp; its bytes are compared.
TEST_F(ProfileCache, RecentFileIsComparedButNotParsedAgain) {
    SetProfileStampGrain(3600000000000); // however slow the machine, everything here is recent
    Put("[PnQ]\r\nMichael=2\r\n");
    Since();
    EXPECT_EQ(Read("PnQ", "Michael"), 2);
    ExpectSince(1, 1, "first read");
    EXPECT_EQ(Read("PnQ", "Michael"), 2);
    ExpectSince(1, 0, "second read of the same bytes");
    Put("[PnQ]\r\nMichael=5\r\n"); // same size, at once
    EXPECT_EQ(Read("PnQ", "Michael"), 5);
    ExpectSince(2, 1, "read after a rewrite of the same size"); // compared, then read whole
}

TEST_F(ProfileCache, OwnWriteKeepsTheCopyRightAndOtherWritesAreSeen) {
    SetProfileStampGrain(0);
    Put("[PnQ]\r\nMichael=2\r\n");
    EXPECT_EQ(Read("PnQ", "Michael"), 2);
    ASSERT_TRUE(Write("PnQ", "Trevor", "3"));
    EXPECT_EQ(OnDisk(), "[PnQ]\r\nMichael=2\r\nTrevor=3\r\n");
    Since();
    EXPECT_EQ(Read("PnQ", "Trevor"), 3);
    ExpectSince(0, 0, "read after an own write");

    Put("; replaced\r\n[PnQ]\r\nMichael=9\r\n"); // another size: seen by its stamps
    EXPECT_EQ(Read("PnQ", "Trevor"), -1);
    EXPECT_EQ(Read("PnQ", "Michael"), 9);
    ExpectSince(1, 1, "read after another writer");
    ASSERT_TRUE(Write("PnQ", "Franklin", "4"));
    EXPECT_EQ(OnDisk(), "; replaced\r\n[PnQ]\r\nMichael=9\r\nFranklin=4\r\n");
}

TEST_F(ProfileCache, ReplacedDeletedAndReadOnlyFilesAreSeen) {
    SetProfileStampGrain(0);
    const fs::path file = fs::path(gameDir) / "Larderwick.ini";
    Put("[PnQ]\r\nMichael=2\r\n");
    EXPECT_EQ(Read("PnQ", "Michael"), 2);

    // Another file renamed into place, with the same size and modification time.
    const fs::path other = fs::path(gameDir) / "other.ini";
    std::ofstream(other, std::ios::binary) << "[PnQ]\r\nMichael=8\r\n";
    fs::last_write_time(other, fs::last_write_time(file));
    fs::rename(other, file);
    EXPECT_EQ(Read("PnQ", "Michael"), 8);

    // Read-only on, then off again: writes refused, then made.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(Read("PnQ", "Michael"), 8);
    EXPECT_FALSE(Write("PnQ", "Michael", "1"));
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(Write("PnQ", "Michael", "1"));
    EXPECT_EQ(Read("PnQ", "Michael"), 1);
    EXPECT_EQ(OnDisk(), "[PnQ]\r\nMichael=1\r\n");

    fs::remove(file);
    EXPECT_EQ(Read("PnQ", "Michael"), -1);
    Put("[PnQ]\r\nMichael=3\r\n");
    EXPECT_EQ(Read("PnQ", "Michael"), 3);
}

} // namespace
