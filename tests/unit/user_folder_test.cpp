// The per-user file a game folder owns: one name per folder however Windows may spell its path,
// and another name for any other folder, so two installs on one account never share a save.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "user_folder.h"

namespace {

// One folder written with lower case, forward slashes, a trailing backslash, or upper case with a
// doubled trailing backslash must give the very same file name as the plain spelling.
TEST(GameFolderFileName, OneFolderSpelledAnyWayWindowsTakesItIsOneFile) {
    const std::string name = GameFolderFileName("Larderwick", "C:\\Games\\Grand Theft Auto V");
    for (const char* spelling :
         {"c:\\games\\grand theft auto v", "C:/Games/Grand Theft Auto V",
          "C:\\Games\\Grand Theft Auto V\\", "C:\\GAMES\\GRAND THEFT AUTO V\\\\"}) {
        EXPECT_EQ(GameFolderFileName("Larderwick", spelling), name) << spelling;
    }
}

// These paths differ only by drive letter, by a suffix on the last part ("GTAV2", "(modded)"), or
// by being a parent folder of another entry, so each pair tests a near miss.
TEST(GameFolderFileName, OtherFoldersAreOtherFiles) {
    const char* const folders[] = {
        "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Grand Theft Auto V",
        "C:\\Program Files\\Epic Games\\GTAV",
        "D:\\Program Files\\Epic Games\\GTAV",
        "C:\\Program Files\\Epic Games\\GTAV2",
        "C:\\Program Files\\Epic Games",
        "C:\\Games\\Grand Theft Auto V (modded)",
    };
    // Every ordered pair of distinct entries is compared, so each pair is checked both ways round.
    for (const char* a : folders) {
        for (const char* b : folders) {
            if (a != b) {
                EXPECT_NE(GameFolderFileName("Larderwick", a), GameFolderFileName("Larderwick", b))
                    << a << " and " << b;
            }
        }
    }
}

// The expected length is 11 + 16 + 4 = 31 characters, so the name is the plug-in's name, a hyphen,
// sixteen hex digits and ".ini".
TEST(GameFolderFileName, IsThePluginsNameSixteenHexDigitsAndIni) {
    const std::string name = GameFolderFileName("Larderwick", "E:\\GTA V");
    ASSERT_EQ(name.size(), std::string("Larderwick-").size() + 16 + 4) << name;
    EXPECT_EQ(name.rfind("Larderwick-", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".ini") << name;
    // Indices 11 to 26 are the sixteen digits after "Larderwick-", and letters among them must be
    // upper case.
    for (std::size_t i = 11; i < 27; ++i) {
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(name[i])) &&
                    !std::islower(static_cast<unsigned char>(name[i])))
            << name;
    }
}

} // namespace
