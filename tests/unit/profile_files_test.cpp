// The emulated profile functions on disk: which file a Windows path names in the game
// directory, creating and updating it, and the writes Windows refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "../../emulator/profile_encoding.h"
#include "../../emulator/profile_files.h"

namespace fs = std::filesystem;

namespace {

// One path an INI function might be given, and the file ProfileFileName picks for it, relative to
// the game directory with '/' between folders.
struct PathCase {
    const char* path;
    const char* name; // "" when the path names no file in the game directory
};

// Only paths inside the game directory name a file. ".\" and "./" prefixes, repeated ".\" and
// doubled backslashes all collapse, and a name with no folder goes under WINDOWS. Any "..", even
// one that lands back inside, gives "". So do a drive letter, a leading slash or backslash, a UNC
// path, and a path ending in a folder.
const PathCase pathCases[] = {
    {".\\Larderwick.ini", "Larderwick.ini"},
    {"./Larderwick.ini", "Larderwick.ini"},
    {".\\.\\Larderwick.ini", "Larderwick.ini"},
    {".\\saves\\Larderwick.ini", "saves/Larderwick.ini"},
    {"saves\\Larderwick.ini", "saves/Larderwick.ini"},
    {"saves\\\\Larderwick.ini", "saves/Larderwick.ini"},
    {"Larderwick.ini", "WINDOWS/Larderwick.ini"},
    {"..\\Larderwick.ini", ""},
    {".\\saves\\..\\..\\Larderwick.ini", ""},
    {".\\saves\\..\\Larderwick.ini", ""},
    {"..", ""},
    {"C:\\Larderwick.ini", ""},
    {"\\Larderwick.ini", ""},
    {"/etc/Larderwick.ini", ""},
    {"\\\\server\\share\\Larderwick.ini", ""},
    {".\\", ""},
    {".\\saves\\", ""},
    {".", ""},
    {"", ""},
};

TEST(ProfileFiles, PathsNameFilesInsideTheGameDirectoryOnly) {
    for (const PathCase& c : pathCases)
        EXPECT_EQ(ProfileFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ProfileFileName(nullptr), "");
}

// Each test works in a fresh directory made by mkdtemp. gameDir is its "game" subfolder, so root,
// the parent, lies outside the game directory and can hold files that ".." paths or absolute paths
// would reach.
class ProfileFilesOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "profile_files_XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in the buffer it is given, so pattern then holds the created
        // directory's name. On a null return no directory exists and the test stops.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        gameDir = (root / "game").string();
        fs::create_directory(gameDir);
    }
    void TearDown() override {
        std::error_code error;
        // Write permission is added back to root before removal. The error_code overloads keep
        // teardown from throwing when either step fails.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(root, error);
    }

    // Binary mode here and in Put keeps "\r\n" as two bytes, so file text can be compared byte for
    // byte.
    std::string Read(const std::string& name) const {
        std::ifstream in(fs::path(gameDir) / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(fs::path(gameDir) / name, std::ios::binary) << text;
    }
    // ProfileFileWrite reports in written the game-relative name of the file it changed. The tests
    // expect "" there when it wrote nothing.
    bool Write(const char* section, const char* key, const char* text, const char* path) {
        return ProfileFileWrite(gameDir, section, key, text, path, written);
    }
    int ReadInt(const char* section, const char* key, int defaultValue, const char* path) const {
        return ProfileFileReadInt(gameDir, section, key, defaultValue, path);
    }

    fs::path root;
    std::string gameDir;
    std::string written;
};

TEST_F(ProfileFilesOnDisk, WriteCreatesAndUpdatesTheFile) {
    // A missing file reads as the default. The first write then creates the file, and written
    // names it.
    EXPECT_EQ(ReadInt("PnQ", "Michael", 7, ".\\Larderwick.ini"), 7);
    ASSERT_TRUE(Write("PnQ", "Michael", "3", ".\\Larderwick.ini"));
    EXPECT_EQ(written, "Larderwick.ini");
    EXPECT_EQ(Read("Larderwick.ini"), "[PnQ]\r\nMichael=3\r\n");
    // Both separators name the same file, so this write extends it instead of making a second one.
    ASSERT_TRUE(Write("PnQ", "Franklin", "4", "./Larderwick.ini"));
    EXPECT_EQ(Read("Larderwick.ini"), "[PnQ]\r\nMichael=3\r\nFranklin=4\r\n");
    EXPECT_EQ(ReadInt("PnQ", "Franklin", 0, ".\\Larderwick.ini"), 4);
}

TEST_F(ProfileFilesOnDisk, BareNameLivesInTheWindowsFolder) {
    // A name with no folder maps to WINDOWS/Larderwick.ini. While that folder is missing the write
    // fails, and it creates neither the folder nor a file in the game directory itself.
    EXPECT_FALSE(Write("PnQ", "Michael", "3", "Larderwick.ini"));
    EXPECT_FALSE(fs::exists(fs::path(gameDir) / "WINDOWS"));
    EXPECT_FALSE(fs::exists(fs::path(gameDir) / "Larderwick.ini"));
    fs::create_directory(fs::path(gameDir) / "WINDOWS");
    ASSERT_TRUE(Write("PnQ", "Michael", "3", "Larderwick.ini"));
    EXPECT_EQ(written, "WINDOWS/Larderwick.ini");
    EXPECT_EQ(ReadInt("PnQ", "Michael", 0, "Larderwick.ini"), 3);
    // The ".\" path names a different file, which does not exist, so the default 0 comes back.
    EXPECT_EQ(ReadInt("PnQ", "Michael", 0, ".\\Larderwick.ini"), 0);
}

TEST_F(ProfileFilesOnDisk, MissingFolderFailsWithoutCreatingIt) {
    // A missing folder in the path is never created; the write fails until the folder exists.
    EXPECT_FALSE(Write("PnQ", "Michael", "3", ".\\saves\\Larderwick.ini"));
    EXPECT_FALSE(fs::exists(fs::path(gameDir) / "saves"));
    fs::create_directory(fs::path(gameDir) / "saves");
    EXPECT_TRUE(Write("PnQ", "Michael", "3", ".\\saves\\Larderwick.ini"));
    EXPECT_EQ(written, "saves/Larderwick.ini");
}

TEST_F(ProfileFilesOnDisk, ReadOnlyFileIsNotWritten) {
    const std::string before = "[PnQ]\r\nMichael=1\r\n";
    Put("Larderwick.ini", before);
    fs::permissions(fs::path(gameDir) / "Larderwick.ini",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // written starts non-empty so the test can see a refused write clear it.
    written = "unchanged";
    EXPECT_FALSE(Write("PnQ", "Michael", "2", ".\\Larderwick.ini"));
    EXPECT_EQ(written, "");
    EXPECT_EQ(Read("Larderwick.ini"), before);
    // Reads still give the old value 1, so the refused write left nothing behind for reads either.
    EXPECT_EQ(ReadInt("PnQ", "Michael", 0, ".\\Larderwick.ini"), 1);
}

TEST_F(ProfileFilesOnDisk, PathsLeavingTheGameDirectoryTouchNothing) {
    // root is gameDir's parent, so "..\outside.ini" names this file. Reads must give the default 9
    // instead of its 5 and writes must fail. At the end the file is unchanged and new.ini was
    // never made.
    std::ofstream(root / "outside.ini", std::ios::binary) << "[PnQ]\r\nMichael=5\r\n";
    EXPECT_EQ(ReadInt("PnQ", "Michael", 9, "..\\outside.ini"), 9);
    EXPECT_FALSE(Write("PnQ", "Michael", "1", "..\\outside.ini"));
    EXPECT_FALSE(Write("PnQ", "Michael", "1", "..\\new.ini"));
    const std::string absolute = (root / "outside.ini").string();
    EXPECT_EQ(ReadInt("PnQ", "Michael", 9, absolute.c_str()), 9);
    EXPECT_FALSE(Write("PnQ", "Michael", "1", absolute.c_str()));
    std::ifstream in(root / "outside.ini", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[PnQ]\r\nMichael=5\r\n");
    EXPECT_FALSE(fs::exists(root / "new.ini"));
}

// Windows file names ignore case: a file the player named in lower case is the same file.
TEST_F(ProfileFilesOnDisk, FileNameCaseIsIgnored) {
    // The file on disk has a lower-case name. A mixed-case read and an upper-case write both reach
    // it, and the write keeps its name instead of creating a second file, which a case-sensitive
    // file system would allow.
    Put("larderwick.ini", "[PnQ]\r\nMichael=1\r\n");
    EXPECT_EQ(ReadInt("PnQ", "Michael", 0, ".\\Larderwick.ini"), 1);
    ASSERT_TRUE(Write("PnQ", "Michael", "2", ".\\LARDERWICK.INI"));
    EXPECT_EQ(written, "larderwick.ini");
    EXPECT_EQ(Read("larderwick.ini"), "[PnQ]\r\nMichael=2\r\n");
    EXPECT_FALSE(fs::exists(fs::path(gameDir) / "LARDERWICK.INI"));
}

TEST_F(ProfileFilesOnDisk, DeletingFromAMissingFileCreatesNothing) {
    // Deleting a key or a section from a missing file succeeds yet creates nothing, so written
    // stays empty.
    EXPECT_TRUE(Write("PnQ", "Michael", nullptr, ".\\Larderwick.ini"));
    EXPECT_TRUE(Write("PnQ", nullptr, nullptr, ".\\Larderwick.ini"));
    EXPECT_EQ(written, "");
    EXPECT_FALSE(fs::exists(fs::path(gameDir) / "Larderwick.ini"));
}

TEST_F(ProfileFilesOnDisk, DeleteForms) {
    Put("Larderwick.ini", "[Options]\r\nMenuButton=78\r\n[PnQ]\r\nMichael=1\r\nTrevor=2\r\n");
    ASSERT_TRUE(Write("PnQ", "Michael", nullptr, ".\\Larderwick.ini"));
    EXPECT_EQ(Read("Larderwick.ini"), "[Options]\r\nMenuButton=78\r\n[PnQ]\r\nTrevor=2\r\n");
    ASSERT_TRUE(Write("Options", nullptr, nullptr, ".\\Larderwick.ini"));
    EXPECT_EQ(Read("Larderwick.ini"), "[PnQ]\r\nTrevor=2\r\n");
    EXPECT_EQ(written, "Larderwick.ini");
}

TEST_F(ProfileFilesOnDisk, NullArguments) {
    Put("Larderwick.ini", "[PnQ]\r\nMichael=1\r\n");
    // Any null name on a read gives the default. A write fails with a null section or a null path;
    // with section, key and value all null it succeeds and leaves the file as it was.
    EXPECT_EQ(ReadInt(nullptr, "Michael", 9, ".\\Larderwick.ini"), 9);
    EXPECT_EQ(ReadInt("PnQ", nullptr, 9, ".\\Larderwick.ini"), 9);
    EXPECT_EQ(ReadInt("PnQ", "Michael", 9, nullptr), 9);
    EXPECT_FALSE(Write(nullptr, "Michael", "2", ".\\Larderwick.ini"));
    EXPECT_FALSE(Write("PnQ", "Michael", "2", nullptr));
    EXPECT_TRUE(Write(nullptr, nullptr, nullptr, ".\\Larderwick.ini")); // only a cache flush
    EXPECT_EQ(Read("Larderwick.ini"), "[PnQ]\r\nMichael=1\r\n");
}

TEST_F(ProfileFilesOnDisk, FolderInPlaceOfTheFile) {
    // A folder where the file should be reads as a missing file and cannot be written.
    fs::create_directory(fs::path(gameDir) / "Larderwick.ini");
    EXPECT_EQ(ReadInt("PnQ", "Michael", 9, ".\\Larderwick.ini"), 9);
    EXPECT_FALSE(Write("PnQ", "Michael", "1", ".\\Larderwick.ini"));
}

// A file Notepad saved as "Unicode" (or "Unicode big endian"): read through the ANSI functions
// as code-page text, and saved again in its own encoding, its mark first.
std::string Utf16(const std::string& ascii, bool little) {
    // FF FE marks little-endian and FE FF big-endian. Each character becomes one 16-bit unit with
    // a zero high byte, placed after the character in little-endian and before it in big-endian.
    std::string bytes = little ? std::string("\xFF\xFE", 2) : std::string("\xFE\xFF", 2);
    for (const char c : ascii) {
        bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// The same steps run for both byte orders. Reads find values past the mark, and the replaced value
// and the new key land where they would in a code-page file. The saved file keeps its mark and
// byte order.
TEST_F(ProfileFilesOnDisk, Utf16FilesAreReadAndSavedInTheirOwnEncoding) {
    for (const bool little : {true, false}) {
        SCOPED_TRACE(little ? "little-endian" : "big-endian");
        const std::string name = little ? "le.ini" : "be.ini";
        const std::string path = ".\\" + name;
        Put(name, Utf16("[Options]\r\nMenuButton=114\r\n[PnQ]\r\nMichael=6\r\n", little));
        EXPECT_EQ(ReadInt("PnQ", "Michael", 9, path.c_str()), 6);
        EXPECT_EQ(ProfileFileReadString(gameDir, "Options", "MenuButton", "", path.c_str()), "114");
        ASSERT_TRUE(Write("PnQ", "Franklin", "4", path.c_str()));
        ASSERT_TRUE(Write("PnQ", "Michael", "7", path.c_str()));
        EXPECT_EQ(
            Read(name),
            Utf16("[Options]\r\nMenuButton=114\r\n[PnQ]\r\nMichael=7\r\nFranklin=4\r\n", little));
        EXPECT_EQ(ReadInt("PnQ", "Franklin", 0, path.c_str()), 4);
    }
}

// The trip back to UTF-16 uses only the three characters that have code-page bytes, since each '?'
// replacement cannot be undone.
TEST(ProfileEncoding, CodePageCharactersAndTheRestBetweenUtf16AndText) {
    // "é" (U+00E9), "€" (U+20AC, 0x80 in the code page), "ł" (U+0142, none: '?'), and U+1F600
    // as a surrogate pair: one '?'.
    const std::string file("\xFF\xFE"
                           "a\0\xE9\0\xAC\x20\x42\x01\x3D\xD8\x00\xDE"
                           "b\0",
                           16);
    EXPECT_EQ(ProfileEncodingOf(file), ProfileEncoding::Utf16Le);
    EXPECT_EQ(ProfileTextFromFile(file, ProfileEncoding::Utf16Le), "a\xE9\x80??b");
    EXPECT_EQ(ProfileFileFromText("a\xE9\x80", ProfileEncoding::Utf16Le),
              std::string("\xFF\xFE"
                          "a\0\xE9\0\xAC\x20",
                          8));
    // Only the two UTF-16 marks select UTF-16. A UTF-8 byte-order mark stays code-page text, and
    // so does a lone FF byte, which is too short to be a mark.
    EXPECT_EQ(ProfileEncodingOf("\xEF\xBB\xBF[PnQ]"), ProfileEncoding::CodePage);
    EXPECT_EQ(ProfileEncodingOf("\xFF"), ProfileEncoding::CodePage);
    // A lone last byte is no character.
    EXPECT_EQ(ProfileTextFromFile(std::string("\xFE\xFF\0a\0", 5), ProfileEncoding::Utf16Be), "a");
}

} // namespace
