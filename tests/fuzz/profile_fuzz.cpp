// libFuzzer target: the Linux GetPrivateProfileIntA, GetPrivateProfileStringA and
// WritePrivateProfileStringA on any file text, section, key and value, in a game folder of its
// own. The input is a file's first text, then a run of calls and of changes made by someone else
// (the file rewritten, made read-only or writable). After every call the kept, edited copy must
// agree with the file on disk read from scratch: a read answers what a fresh parse of the disk
// answers, a write leaves what a fresh edit of the text before it leaves. A plain integer written
// under a plain section and key must read back as written, which Windows guarantees too.
// The seeds in corpus/profile are INI texts followed by a backslash and one more byte (where a
// FuzzedDataProvider string ends), then bytes that pick the calls; their last two bytes say the
// text is laid down first and whether time stamps are trusted at once.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "profile_cache.h"
#include "profile_files.h"
#include "profile_text.h"

namespace fs = std::filesystem;

namespace {

const char* const names[] = {"PnQ", "Michael", "Options", "MenuButton", "pnq", " Trevor ", ""};

struct GameFolder {
    fs::path dir;
    GameFolder() {
        std::string pattern = (fs::temp_directory_path() / "profile_fuzz_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
    }
    ~GameFolder() {
        std::error_code error;
        fs::permissions(dir / "Larderwick.ini", fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(dir, error);
    }
};

GameFolder& Folder() {
    static GameFolder folder;
    return folder;
}

void Fail(const char* what) {
    std::fprintf(stderr, "profile_fuzz: %s\n", what);
    std::abort();
}

bool OnDisk(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// A name Windows reads back as written: printable, and none of the characters that make a line
// a header, a comment or split it at '='.
bool Plain(const std::string& name) {
    bool letters = false;
    for (char c : name) {
        if (c < ' ' || c > '~' || c == '[' || c == ']' || c == '=' || c == ';')
            return false;
        letters = letters || c != ' ';
    }
    return letters;
}

// What the functions see of a string: a C string ends at its first NUL.
std::string AsPassed(const std::string& text) {
    return text.c_str();
}

std::string Name(FuzzedDataProvider& in) {
    if (in.ConsumeBool())
        return names[in.ConsumeIntegralInRange<std::size_t>(0, std::size(names) - 1)];
    return AsPassed(in.ConsumeRandomLengthString(24));
}

// A change by another program. When the cache trusts time stamps at once, such a writer is
// given a modification time of its own, as a real change some time later would get.
void Rewrite(const fs::path& file, const std::string& text, bool stampsTrusted) {
    static std::int64_t seconds = 1000000000;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    if (stampsTrusted) {
        timespec times[2] = {{++seconds, 0}, {seconds, 0}};
        utimensat(AT_FDCWD, file.c_str(), times, 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const fs::path dir = Folder().dir;
    const fs::path file = dir / "Larderwick.ini";
    const std::string gameDir = dir.string();
    std::error_code error;
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove(file, error);
    ClearProfileCache();
    const bool stampsTrusted = in.ConsumeBool();
    SetProfileStampGrain(stampsTrusted ? 0 : 2000000000);
    if (in.ConsumeBool())
        Rewrite(file, in.ConsumeRandomLengthString(2048), stampsTrusted);

    for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
        std::string before;
        const bool existed = OnDisk(file, before);
        // Another spelling finds the same file when it exists (and would create another).
        const char* path = existed && in.ConsumeBool() ? ".\\LARDERWICK.INI" : ".\\Larderwick.ini";
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: { // read
            const std::string section = Name(in), key = Name(in);
            const int defaultValue = in.ConsumeIntegral<int>();
            const int value =
                ProfileFileReadInt(gameDir, section.c_str(), key.c_str(), defaultValue, path);
            const int fresh =
                existed ? ProfileReadInt(before, section, key, defaultValue) : defaultValue;
            if (value != fresh)
                Fail("a read differs from the file read anew");
            // The same key as GetPrivateProfileStringA reads it ([Keys] values).
            const std::string text =
                ProfileFileReadString(gameDir, section.c_str(), key.c_str(), "-", path);
            const std::string freshText =
                existed ? ProfileReadString(before, section, key, "-") : std::string("-");
            if (text != freshText)
                Fail("a string read differs from the file read anew");
            break;
        }
        case 1: { // write: a number as the plug-in writes one, or any text
            const std::string section = Name(in), key = Name(in);
            const bool number = in.ConsumeBool();
            const int written = in.ConsumeIntegral<int>();
            const std::string value =
                number ? std::to_string(written) : AsPassed(in.ConsumeRandomLengthString(24));
            std::string name;
            if (!ProfileFileWrite(gameDir, section.c_str(), key.c_str(), value.c_str(), path, name))
                break;
            std::string after;
            if (!OnDisk(file, after) ||
                after != ProfileWriteString(existed ? before : "", section, key, value))
                Fail("a write left other text than the same edit made anew");
            if (number && Plain(section) && Plain(key) &&
                ProfileFileReadInt(gameDir, section.c_str(), key.c_str(), ~written, path) !=
                    written)
                Fail("a number written does not read back");
            break;
        }
        case 2: { // a key deleted
            const std::string section = Name(in), key = Name(in);
            std::string name, after;
            const bool done =
                ProfileFileWrite(gameDir, section.c_str(), key.c_str(), nullptr, path, name);
            const bool there = OnDisk(file, after);
            if (done &&
                (existed ? !there || after != ProfileDeleteKey(before, section, key) : there))
                Fail("a key deletion left other text than the same deletion made anew");
            break;
        }
        case 3: { // a section deleted
            const std::string section = Name(in);
            std::string name, after;
            const bool done =
                ProfileFileWrite(gameDir, section.c_str(), nullptr, nullptr, path, name);
            const bool there = OnDisk(file, after);
            if (done &&
                (existed ? !there || after != ProfileDeleteSection(before, section) : there))
                Fail("a section deletion left other text than the same deletion made anew");
            break;
        }
        case 4: // rewritten by someone else
            Rewrite(file, in.ConsumeRandomLengthString(2048), stampsTrusted);
            break;
        case 5: { // read-only on or off: a read-only file is never written
            const bool readOnly = in.ConsumeBool();
            fs::permissions(file, fs::perms::owner_write,
                            readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
            std::string name, after;
            if (readOnly && existed &&
                (ProfileFileWrite(gameDir, "PnQ", "Michael", "1", path, name) ||
                 !OnDisk(file, after) || after != before))
                Fail("a read-only file was written");
            break;
        }
        }
    }
    return 0;
}
