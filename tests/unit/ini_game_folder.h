// A test's own game folder holding one Larderwick.ini, used through the emulated profile
// functions with the kept copies of parsed files cleared before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "../../emulator/profile_cache.h"
#include "../../emulator/profile_files.h"

// Each test gets a fresh temporary game folder and an empty cache of parsed profiles.
class IniGameFolder : public ::testing::Test {
  protected:
    // This path is relative ".\" form and is resolved against gameDir by ProfileFileReadInt.
    static constexpr const char* ini = ".\\Larderwick.ini";

    // mkdtemp replaces XXXXXX in the string's own buffer, so the unique folder name is left in the
    // pattern.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "profile_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        gameDir = pattern;
        ClearProfileCache();
    }
    void TearDown() override {
        // The stamp grain is set back before the cache is cleared, so a test that changes it
        // leaves no trace.
        SetProfileStampGrain(2000000000);
        ClearProfileCache();
        std::error_code error;
        std::filesystem::remove_all(gameDir, error);
    }

    // Writes in binary and truncates, so the file holds exactly the given bytes with no
    // line-ending translation.
    void Put(const std::string& text) const {
        std::ofstream(std::filesystem::path(gameDir) / "Larderwick.ini",
                      std::ios::binary | std::ios::trunc)
            << text;
    }
    std::string OnDisk() const {
        std::ifstream in(std::filesystem::path(gameDir) / "Larderwick.ini", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The default is -1, so -1 means the section or key was not found.
    int Read(const char* section, const char* key) const {
        return ProfileFileReadInt(gameDir, section, key, -1, ini);
    }

    std::string gameDir;
};
