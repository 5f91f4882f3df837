// Owns the line-by-line check of a settings file. The file is read whole through the Windows
// file functions and parsed as the profile functions parse it: blanks trimmed, a ';' comment only
// at a line's start, a header from '[' to the last ']', only the first of a section's name and
// the first of a key's name in it read.
#include "settings_check.h"

#include <cstdint>
#include <map>

#include "host.h"
#include "key_settings.h"
#include "log.h"

namespace {

// Only space and tab count as blanks; other control characters stay part of a name or value.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Strips blanks from both ends; an all-blank text gives "", because `end` stops when it meets
// `begin`.
std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Folds only ASCII A–Z, so bytes above 127 keep their case; this is what makes the map keys and
// SameSettingName case-blind.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower;
}

// True when any of the first `count` names matches in either ASCII case; a count of 0 or a null
// list with count 0 gives false.
bool InList(const std::string& name, const char* const* list, int count) {
    for (int i = 0; i < count; ++i) {
        if (SameSettingName(name, list[i])) {
            return true;
        }
    }
    return false;
}

// What GetPrivateProfileIntA makes of a value, which Windows reads in its automatic base:
// control characters and blanks skipped, one sign, then a lower-case "0x", "0o" or "0b" for
// hexadecimal, octal or binary (an upper-case X, or a leading 0 alone, stays decimal), digits up
// to the first that does not fit the base, the result taken modulo 2^32.
int WindowsIntOf(const std::string& value) {
    std::size_t at = 0;
    while (at < value.size() && static_cast<unsigned char>(value[at]) <= ' ') {
        ++at;
    }
    bool negative = false;
    if (at < value.size() && (value[at] == '-' || value[at] == '+')) {
        negative = value[at] == '-';
        ++at;
    }
    unsigned base = 10;
    // The prefix is looked at only when a character follows the '0', so a lone "0" is read as the
    // digit. For example, "0x1F" is base 16 with two characters skipped, giving 31, while "0X1F"
    // stays decimal and stops at 'X', giving 0.
    if (at + 1 < value.size() && value[at] == '0') {
        const char prefix = value[at + 1];
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        at += base == 10 ? 0 : 2;
    }
    std::uint32_t result = 0;
    for (; at < value.size(); ++at) {
        const char c = value[at];
        // 99 fits no base, so any character that is not a hex digit ends the number.
        unsigned digit = 99;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        }
        if (digit >= base) {
            break;
        }
        // Wraps in 32 unsigned bits, which is the modulo 2^32 the comment above describes.
        result = result * base + digit;
    }
    // Negates in unsigned arithmetic before the cast, so "-5" gives 0u - 5, read back as -5.
    return static_cast<int>(negative ? 0u - result : result);
}

// A count is a plain int, a whole number beyond the int range, or not a whole number at all.
enum CountText { PlainCount, CountPastIntRange, NoWholeNumber };

// The caller must pass a non-empty value, since value[0] is read; Count does this. Only one sign
// and decimal digits are allowed, so "-" alone, " 5" or "5a" are NoWholeNumber.
CountText KindOfCount(const std::string& value) {
    std::size_t at = value[0] == '-' || value[0] == '+' ? 1 : 0;
    if (at == value.size()) {
        return NoWholeNumber;
    }
    std::int64_t magnitude = 0;
    for (; at < value.size(); ++at) {
        if (value[at] < '0' || value[at] > '9') {
            return NoWholeNumber;
        }
        magnitude = magnitude * 10 + (value[at] - '0');
        // Pins the magnitude just above both limits once it passes 2^31, so a forty-digit count
        // stays within int64.
        if (magnitude > 2147483648LL) {
            magnitude = 2147483649LL; // past the range whatever follows; never overflows
        }
    }
    // "-2147483648" is a plain count, but "2147483648" is past the range.
    const std::int64_t limit = value[0] == '-' ? 2147483648LL : 2147483647LL;
    return magnitude > limit ? CountPastIntRange : PlainCount;
}

// Carries one pass's state from line to line: the current section, whether its keys are read, the
// first line of each section and key name, and the counts past the range.
struct Checker {
    const char* file; // null: nothing is logged, only the lines of keys noted
    const SettingsShape& shape;
    std::vector<CountPastRange> pastRange;
    std::map<std::string, int> sectionLines;
    // For example "options/controller", so that "[OPTIONS] Controller" and "[options] controller"
    // meet.
    std::map<std::string, int> keyLines; // "section/key", lower case
    std::string section;                 // as written; "" before the first header
    bool sectionRead = true;             // not a later section of a name seen before

    void Log(int line, const std::string& text) {
        if (file != nullptr) {
            LogLine(std::string(file) + " line " + std::to_string(line) + ": " + text);
        }
    }

    // Called only for text that starts with '['. A close below 2 also covers "[]", whose empty
    // name is handled like a missing ']' and leaves the current section unchanged.
    void Header(int line, const std::string& text) {
        const std::size_t close = text.rfind(']');
        if (close == std::string::npos || close < 2) {
            Log(line, "\"" + text +
                          "\" has no closing ]: it is no section, and the lines below it " +
                          "count as " + (section.empty() ? "no section's" : "[" + section + "]'s"));
            return;
        }
        // The name lies between '[' and the last ']', trimmed, so "[ Options ]" gives "Options".
        section = Trimmed(text.substr(1, close - 1));
        // emplace keeps the first line for a name; a repeat turns sectionRead off until the next
        // new header.
        const auto [first, isNew] = sectionLines.emplace(Lower(section), line);
        sectionRead = isNew;
        if (!isNew) {
            Log(line, "a second [" + section + "], the first at line " +
                          std::to_string(first->second) + ": Windows reads only the first, so " +
                          "the keys below are not read");
        }
    }

    // Keys before any header, or under a repeated section, are dropped without a log, since
    // Windows never reads them.
    void Key(int line, const std::string& name, const std::string& value) {
        if (!sectionRead || section.empty()) {
            return;
        }
        const auto [first, isNew] = keyLines.emplace(Lower(section) + "/" + Lower(name), line);
        if (!isNew) {
            Log(line, "a second " + name + " in [" + section + "], the first at line " +
                          std::to_string(first->second) + ": not read");
            return;
        }
        // Controller and AutoSave values other than "0", "1" or empty are logged with how
        // SwitchOfSetting reads them.
        if (SameSettingName(section, "Options")) {
            if (!InList(name, shape.options, shape.optionCount)) {
                Log(line, "[Options] " + name + " is no setting: ignored");
            } else if ((SameSettingName(name, "Controller") || SameSettingName(name, "AutoSave")) &&
                       value != "0" && value != "1" && !value.empty()) {
                const SwitchSetting setting = SwitchOfSetting(value);
                Log(line, "[Options] " + name + "=" + value +
                              (setting == SwitchOn    ? " read as on"
                               : setting == SwitchOff ? " read as off"
                                                      : " is neither on nor off: off"));
            }
        } else if (SameSettingName(section, "Keys")) {
            const KeyOwner owner = KeySettingOwner(name);
            if (owner == NoKeySetting) {
                Log(line, "[Keys] " + name + " is no key setting: ignored");
            } else if (owner == LarderwickKey && !shape.larderwickKeys) {
                Log(line, "[Keys] " + name +
                              " is Larderwick's key, read from .\\Larderwick.ini: ignored here");
            }
        } else if (InList(section, shape.countSections, shape.countSectionCount)) {
            Count(line, name, value);
        }
    }

    void Count(int line, const std::string& name, const std::string& value) {
        // A plain count gets no log. An empty value is NoWholeNumber and logs WindowsIntOf(""),
        // which is 0.
        static const char* const Characters[] = {"Michael", "Franklin", "Trevor"};
        const std::string entry = "[" + section + "] " + name + "=" + value;
        if (!InList(name, Characters, 3)) {
            Log(line,
                entry + ": " + name + " is no character (Michael, Franklin, Trevor): ignored");
            return;
        }
        const CountText kind = value.empty() ? NoWholeNumber : KindOfCount(value);
        if (kind == CountPastIntRange) {
            // value is non-empty here, because an empty one is classed NoWholeNumber.
            const bool negative = value[0] == '-';
            pastRange.push_back({section, name, negative});
            Log(line, entry + " is out of range: taken as " + (negative ? "0" : "10"));
        } else if (kind == NoWholeNumber) {
            Log(line,
                entry + " is not a whole number: read as " + std::to_string(WindowsIntOf(value)));
        }
    }
};

} // namespace

bool SameSettingName(const std::string& a, const char* b) {
    return Lower(a) == Lower(b);
}

// Goes through the text line by line as Windows reads it, the checker noting and logging.
static void CheckLines(const std::string& text, Checker& checker) {
    std::size_t at = 0;
    const bool byteOrderMark = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (byteOrderMark) {
        checker.Log(1, "the file starts with a UTF-8 byte-order mark, which Windows reads as part "
                       "of line 1: that line is not read (save the file as ANSI)");
        at = text.find_first_of("\r\n");
        at = at == std::string::npos ? text.size() : at;
    }
    // "\r\n" counts as one break; a lone '\r' or '\n' counts as one each.
    for (int line = 1; at < text.size(); ++line) {
        std::size_t end = text.find_first_of("\r\n", at);
        end = end == std::string::npos ? text.size() : end;
        const std::string content = Trimmed(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        if (at < text.size()) {
            ++at;
        }
        // Trimming comes first, so a ';' after leading blanks still starts a comment; a ';' later
        // on the line stays in the value.
        if (content.empty() || content[0] == ';' || (line == 1 && byteOrderMark)) {
            continue;
        }
        const std::size_t equals = content.find('=');
        // A '[' line is a header when it has a ']' anywhere or no '=' at all. "[a=b", with no ']',
        // is a key named "[a". Lines with neither form are passed over.
        if (content[0] == '[' &&
            (content.rfind(']') != std::string::npos || equals == std::string::npos)) {
            checker.Header(line, content);
        } else if (equals != std::string::npos) {
            checker.Key(line, Trimmed(content.substr(0, equals)),
                        Trimmed(content.substr(equals + 1)));
        }
    }
}

// A fresh checker each call, so nothing is carried from one file to the next.
std::vector<CountPastRange> CheckSettingsText(const std::string& text, const char* shownName,
                                              const SettingsShape& shape) {
    Checker checker{shownName, shape, {}, {}, {}, "", true};
    CheckLines(text, checker);
    return checker.pastRange;
}

int SettingLineInText(const std::string& text, const char* section, const char* key) {
    // Uses an empty shape and a null file, so nothing is logged and no name is a known setting.
    // Only keyLines matters, and Key records a name only on its first showing in a section's first
    // header.
    const SettingsShape nothing{nullptr, 0, nullptr, 0};
    Checker checker{nullptr, nothing, {}, {}, {}, "", true};
    CheckLines(text, checker);
    const auto found = checker.keyLines.find(Lower(section) + "/" + Lower(key));
    // 0 is free to mean "none", because line numbers start at 1.
    return found == checker.keyLines.end() ? 0 : found->second;
}

// The file's text through the Windows file functions; false when it cannot be opened.
static bool ReadSettingsFile(const char* path, std::string* text) {
    // These are the Windows values of GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING and
    // FILE_ATTRIBUTE_NORMAL; other readers may keep the file open meanwhile.
    constexpr DWORD GenericRead = 0x80000000, ShareRead = 0x1, OpenExisting = 3, Normal = 0x80;
    const FileHandle file =
        CreateFileA(path, GenericRead, ShareRead, nullptr, OpenExisting, Normal, nullptr);
    if (file == InvalidFileHandle) {
        return false;
    }
    // The size is checked before each read, so the text may end up to 4095 bytes past one
    // megabyte.
    char block[4096];
    DWORD read = 0;
    // A settings file is small; one that is not is checked no further than its first megabyte.
    while (text->size() < (1u << 20) && ReadFile(file, block, sizeof block, &read, nullptr) != 0 &&
           read > 0) {
        text->append(block, read);
    }
    // A read that fails partway still returns true, with the text read until then.
    CloseHandle(file);
    return true;
}

// A file that cannot be opened gives no counts and no log line.
std::vector<CountPastRange> CheckSettingsFile(const char* path, const SettingsShape& shape) {
    std::string text;
    if (!ReadSettingsFile(path, &text)) {
        return {};
    }
    return CheckSettingsText(text, path, shape);
}

std::string SettingPlace(const char* path, const char* section, const char* key) {
    std::string text;
    const int line = ReadSettingsFile(path, &text) ? SettingLineInText(text, section, key) : 0;
    return line == 0 ? std::string(path) : std::string(path) + " line " + std::to_string(line);
}
