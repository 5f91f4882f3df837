// The settings check on texts no scenario file can hold: Windows line ends and lone carriage
// returns, a last line with no end, a byte-order mark alone, headers that never close before any
// section, and count values with control characters or in the bases Windows reads. Each case is
// the log lines the check writes, read back from the log file in an emulated game folder. Then
// the line a key is found at, by which a key's mistake is logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "log.h"
#include "settings_check.h"

namespace {

namespace fs = std::filesystem;

const char* const Options[] = {"Controller", "AutoSave"};
const char* const Sections[] = {"PnQ"};
const SettingsShape Shape{Options, 2, Sections, 1};

struct CheckCase {
    const char* name;
    std::string text;
    std::vector<std::string> logged; // after "Probe.ini line "
    int pastRange;
};

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The case's name in `ctest -N` and in a failure, rather than its bytes.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SettingsCheckTest, LogsEachMistakeByLine) {
    std::string folder = (fs::temp_directory_path() / "settings_check_XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    {
        Game game;
        game.SetGameDirectory(folder);
        StartLog("Probe");
        const std::size_t start = ReadWhole(fs::path(folder) / "Probe.log").size();
        const std::vector<CountPastRange> past =
            CheckSettingsText(GetParam().text, "Probe.ini", Shape);
        EXPECT_EQ(static_cast<int>(past.size()), GetParam().pastRange);
        std::istringstream log(ReadWhole(fs::path(folder) / "Probe.log").substr(start));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            ASSERT_EQ(line.rfind("Probe.ini line ", 0), 0u) << line;
            ASSERT_EQ(line.back(), '\r');
            lines.push_back(line.substr(15, line.size() - 16));
        }
        EXPECT_EQ(lines, GetParam().logged);
    }
    fs::remove_all(folder);
}

const CheckCase Cases[] = {
    {"WindowsLineEnds",
     "[Options]\r\nController=1\r\nAutoSave=maybe\r\n[PnQ]\r\nMichael=x\r\n;end\r",
     {"3: [Options] AutoSave=maybe is neither on nor off: off",
      "5: [PnQ] Michael=x is not a whole number: read as 0"},
     0},
    {"LoneCarriageReturnsAndNoLastLineEnd",
     "[PnQ]\rMichael=99999999999\rTrevor=-1.5",
     {"2: [PnQ] Michael=99999999999 is out of range: taken as 10",
      "3: [PnQ] Trevor=-1.5 is not a whole number: read as -1"},
     1},
    {"ByteOrderMarkAlone",
     "\xEF\xBB\xBF[PnQ]",
     {"1: the file starts with a UTF-8 byte-order mark, "
      "which Windows reads as part of line 1: that "
      "line is not read (save the file as ANSI)"},
     0},
    {"HeadersThatNeverClose",
     "[Options\n[]\n[Keys=E\n[PnQ]\n[Smo\nMichael=1\n",
     {"1: \"[Options\" has no closing ]: it is no section, and the lines below it count as no "
      "section's",
      "2: \"[]\" has no closing ]: it is no section, and the lines below it count as no "
      "section's",
      "5: \"[Smo\" has no closing ]: it is no section, and the lines below it count as [PnQ]'s"},
     0},
    {"SectionsNobodyReads",
     "[Other]\nMichael=abc\n[Keys]\nMenuUp=2\n[Options]\nController=\n",
     {},
     0},
    {"CountsInEveryBase",
     "[PnQ]\nMichael=0o17\nFranklin=0b101\nTrevor=0xfg\n[pnq]\n",
     {"2: [PnQ] Michael=0o17 is not a whole number: read as 15",
      "3: [PnQ] Franklin=0b101 is not a whole number: read as 5",
      "4: [PnQ] Trevor=0xfg is not a whole number: read as 15",
      "5: a second [pnq], the first at line 1: Windows reads only the first, so the keys below "
      "are not read"},
     0},
    {"ControlCharactersBeforeACount",
     "[PnQ]\nMichael=\x01\x02"
     "7\nFranklin=\x01\n",
     {"2: [PnQ] Michael=\x01\x02"
      "7 is not a whole number: read as 7",
      "3: [PnQ] Franklin=\x01 is not a whole number: read as 0"},
     0},
};

INSTANTIATE_TEST_SUITE_P(Texts, SettingsCheckTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line a key's mistake is logged at is the one Windows reads the key from: the first of its
// name in the first section of its name, whatever the case, line ends or comments around it.
struct LineCase {
    const char* name;
    std::string text;
    int line; // 0: Windows reads no such key
};

class SettingLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingLineTest, IsTheLineWindowsReads) {
    EXPECT_EQ(SettingLineInText(GetParam().text, "Keys", "Interact"), GetParam().line);
}

const LineCase LineCases[] = {
    {"AfterItsHeader", "[Options]\nController=1\n[Keys]\nBlips=B\nInteract=Ee\n", 5},
    {"AnyCaseAndBlanks", "[KEYS]\n;Interact=E\n  interact = Ee\n", 3},
    {"FirstOfTwo", "[Keys]\nInteract=Ee\nInteract=F\n", 2},
    {"OnlyInASecondSection", "[Keys]\nBlips=B\n[Other]\n[keys]\nInteract=Ee\n", 0},
    {"BeforeAnySection", "Interact=Ee\n[Keys]\n", 0},
    {"HeaderBehindAByteOrderMark", "\xEF\xBB\xBF[Keys]\nInteract=Ee\n", 0},
    {"WindowsAndLoneLineEnds", "[Options]\r\nController=1\r[Keys]\r\nInteract=Ee", 4},
    {"NotThere", "[Keys]\nBlips=B\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Texts, SettingLineTest, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
