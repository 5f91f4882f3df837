// Reads every hand-edited INI file of the profile case table through GetPrivateProfileIntA
// exactly as the plug-ins call it (".\caseN.ini" in the current game folder) and prints one line
// per case: name, the value read, what Windows reads, what Wine reads (the same unless the table
// marks a known difference). Built in both trees: on Linux it runs our emulated profile
// functions, under Wine it runs Wine's kernel32; compare_profile_reads.cmake holds the two runs
// side by side. Each case is also read through GetPrivateProfileStringA, as the plug-ins read
// their [Keys]: a line "string", the name and the text in hexadecimal, which must be the same on
// both.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../script_frame/host.h"
#include "../unit/profile_cases.h"

#if !defined(_WIN32)
#include <unistd.h>

#include "game.h"
#endif

namespace fs = std::filesystem;

// The text GetPrivateProfileStringA reads, in hexadecimal so that any byte passes the comparison.
static void PrintStringRead(const char* name, const char* section, const char* key,
                            const char* path) {
    char buffer[64] = {};
    const DWORD length =
        GetPrivateProfileStringA(section, key, "(default)", buffer, sizeof buffer, path);
    std::printf("string\t%s\t%lu:", name, static_cast<unsigned long>(length));
    for (DWORD i = 0; i < length; ++i) {
        std::printf("%02x", static_cast<unsigned char>(buffer[i]));
    }
    std::printf("\n");
}

// What Wine reads for a case: the table's note starts with Wine's value.
static int WineValue(const ProfileReadCase& c) {
    return c.wineDiffers != nullptr ? std::atoi(c.wineDiffers) : c.expected;
}

int main() {
#if defined(_WIN32)
    const fs::path folder = fs::temp_directory_path() / "profile-probe";
#else
    const fs::path folder =
        fs::temp_directory_path() / ("profile-probe-" + std::to_string(getpid()));
    Game game; // our GetPrivateProfileIntA reads the current game's folder
    game.SetGameDirectory(folder.string());
#endif
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    const fs::path startedIn = fs::current_path();
    fs::current_path(folder); // where Windows looks for ".\name"

    int index = 0;
    for (const ProfileReadCase& c : profileReadCases) {
        // A file of its own per case: Wine caches the files it has read.
        const std::string name = "case" + std::to_string(index++) + ".ini";
        std::ofstream(folder / name, std::ios::binary) << c.fileText;
        const std::string path = ".\\" + name;
        const int value =
            static_cast<int>(GetPrivateProfileIntA(c.section, c.key, c.defaultValue, path.c_str()));
        std::printf("%s\t%d\t%d\t%d\n", c.name, value, c.expected, WineValue(c));
        PrintStringRead(c.name, c.section, c.key, path.c_str());
    }

    const struct {
        const char* name;
        const char* path;
    } missing[] = {{"missing file", ".\\nosuch.ini"}, {"missing folder", ".\\nosuch\\case0.ini"}};
    for (const auto& m : missing) {
        const int value = static_cast<int>(GetPrivateProfileIntA("PnQ", "Michael", 9, m.path));
        std::printf("%s\t%d\t9\t9\n", m.name, value);
        PrintStringRead(m.name, "PnQ", "Michael", m.path);
    }

    // Files Notepad saved as "Unicode": read, then a key added and one rewritten, the file's
    // bytes printed after the writes (a line "file", the name and the bytes in hexadecimal).
    const struct {
        const char* name;
        bool little;
    } unicodeFiles[] = {{"UTF-16 little-endian file", true}, {"UTF-16 big-endian file", false}};
    for (const auto& u : unicodeFiles) {
        const std::string name = "unicode" + std::to_string(index++) + ".ini";
        std::string bytes = u.little ? std::string("\xFF\xFE", 2) : std::string("\xFE\xFF", 2);
        for (const char c : std::string("; saved by Notepad\r\n[PnQ]\r\nMichael=6\r\n")) {
            bytes += u.little ? std::string{c, '\0'} : std::string{'\0', c};
        }
        std::ofstream(folder / name, std::ios::binary) << bytes;
        const std::string path = ".\\" + name;
        const int value =
            static_cast<int>(GetPrivateProfileIntA("PnQ", "Michael", 9, path.c_str()));
        std::printf("%s\t%d\t6\t6\n", u.name, value);
        PrintStringRead(u.name, "PnQ", "Michael", path.c_str());
        WritePrivateProfileStringA("PnQ", "Franklin", "4", path.c_str());
        WritePrivateProfileStringA("PnQ", "Michael", "7", path.c_str());
        std::ifstream in(folder / name, std::ios::binary);
        const std::string saved((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::printf("file\t%s\t", u.name);
        for (const char c : saved) {
            std::printf("%02x", static_cast<unsigned char>(c));
        }
        std::printf("\n");
    }

    fs::current_path(startedIn);
    fs::remove_all(folder, error);
    return 0;
}
