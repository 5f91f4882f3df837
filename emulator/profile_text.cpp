// Splits INI text into lines (section headers, key lines, everything else) and makes the
// reads and edits of the emulated profile functions on it. Reads follow what Windows does
// with hand-edited files; edits touch only the lines they must, so comments, blank lines and
// the file's own line endings survive a save.
#include "profile_text.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

const char* const lineBreak = "\r\n"; // what every written line ends in
const std::size_t none = static_cast<std::size_t>(-1);

struct ProfileLine {
    enum Kind { Other, Section, Key } kind = Other;
    std::size_t begin = 0; // first byte of the line
    std::size_t end = 0;   // its line break (or the end of the text)
    std::size_t next = 0;  // first byte of the next line
    std::string name;      // section or key name, trimmed
    std::string value;     // key value, trimmed
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string Trim(const std::string& text, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string Trim(const std::string& text) {
    return Trim(text, 0, text.size());
}

// A header runs from '[' to the last ']' on the line, so "[PnQ] old" is still PnQ. A UTF-8
// byte-order mark is not a blank: Windows leaves it glued to the first line, which is then
// neither a header nor, without '=', a key. A ';' is a comment only where a line starts; later
// on a line it is part of the value.
ProfileLine ParseLine(const std::string& text, std::size_t begin, std::size_t end,
                      std::size_t next) {
    ProfileLine line;
    line.begin = begin;
    line.end = end;
    line.next = next;
    std::size_t first = begin;
    while (first < end && IsBlank(text[first]))
        ++first;
    if (first == end || text[first] == ';')
        return line;
    if (text[first] == '[') {
        std::size_t close = text.rfind(']', end - 1);
        if (close != std::string::npos && close > first) {
            line.kind = ProfileLine::Section;
            line.name = Trim(text, first + 1, close);
            return line;
        }
    }
    std::size_t equals = text.find('=', first);
    if (equals == std::string::npos || equals >= end)
        return line;
    line.kind = ProfileLine::Key;
    line.name = Trim(text, first, equals);
    line.value = Trim(text, equals + 1, end);
    return line;
}

// CRLF, LF and a lone CR all end a line.
std::vector<ProfileLine> SplitLines(const std::string& text) {
    std::vector<ProfileLine> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t next = text.size();
        if (end == std::string::npos) {
            end = text.size();
        } else {
            next = end + 1;
            if (text[end] == '\r' && next < text.size() && text[next] == '\n')
                ++next;
        }
        lines.push_back(ParseLine(text, pos, end, next));
        pos = next;
    }
    return lines;
}

// The lines of a file and where a section and a key in it are. Only the first section of a
// name is searched, and the first key of a name in it wins, as on Windows.
struct ProfileLocation {
    std::vector<ProfileLine> lines;
    std::size_t header = none;     // index of the section's header line
    std::size_t sectionEnd = none; // index of the next header, or lines.size()
    std::size_t key = none;        // index of the key's line
};

ProfileLocation Locate(const std::string& fileText, const std::string& section,
                       const std::string& key) {
    ProfileLocation at;
    at.lines = SplitLines(fileText);
    std::string sectionName = Trim(section);
    std::string keyName = Trim(key);
    for (std::size_t i = 0; i < at.lines.size() && at.header == none; ++i) {
        if (at.lines[i].kind == ProfileLine::Section &&
            ProfileNamesEqual(at.lines[i].name, sectionName))
            at.header = i;
    }
    if (at.header == none)
        return at;
    at.sectionEnd = at.header + 1;
    while (at.sectionEnd < at.lines.size() && at.lines[at.sectionEnd].kind != ProfileLine::Section)
        ++at.sectionEnd;
    for (std::size_t i = at.header + 1; i < at.sectionEnd && at.key == none; ++i) {
        if (at.lines[i].kind == ProfileLine::Key && ProfileNamesEqual(at.lines[i].name, keyName))
            at.key = i;
    }
    return at;
}

// Windows drops one pair of matching single or double quotes around a value.
std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

unsigned DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned>(c - 'A' + 10);
    return 99;
}

// The value is converted the way Windows' own string-to-integer routine does in automatic-base
// mode, which is the most likely reading (Wine's kernel32 reads every hand-edited case here
// alike): leading control characters and blanks skipped, one sign, then a lower-case "0x",
// "0o" or "0b" picks hexadecimal, octal or binary (a leading 0 alone stays decimal, unlike C),
// and digits are taken up to the first one that does not fit. Nothing checks for overflow, so
// the result is the number modulo 2^32.
std::uint32_t ParseProfileInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        char prefix = text[i + 1];
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    std::uint32_t result = 0;
    for (; i < text.size(); ++i) {
        unsigned digit = DigitValue(text[i]);
        if (digit >= base)
            break;
        result = result * base + digit;
    }
    return negative ? 0u - result : result;
}

std::string Replace(const std::string& text, std::size_t begin, std::size_t end,
                    const std::string& with) {
    return text.substr(0, begin) + with + text.substr(end);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool ProfileNamesEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

int ProfileReadInt(const std::string& fileText, const std::string& section, const std::string& key,
                   int defaultValue) {
    ProfileLocation at = Locate(fileText, section, key);
    if (at.key == none)
        return defaultValue;
    std::string value = Unquote(at.lines[at.key].value);
    if (value.empty())
        return defaultValue;
    return static_cast<int>(ParseProfileInteger(value));
}

std::string ProfileWriteString(const std::string& fileText, const std::string& section,
                               const std::string& key, const std::string& value) {
    ProfileLocation at = Locate(fileText, section, key);
    std::string newLine = Trim(key) + "=" + value + lineBreak;
    if (at.header == none) {
        std::string text = fileText;
        if (!text.empty() && text.back() != '\n' && text.back() != '\r')
            text += lineBreak;
        return text + "[" + Trim(section) + "]" + lineBreak + newLine;
    }
    if (at.key != none) {
        const ProfileLine& line = at.lines[at.key];
        return Replace(fileText, line.begin, line.next, line.name + "=" + value + lineBreak);
    }
    std::size_t after = at.header;
    for (std::size_t i = at.header + 1; i < at.sectionEnd; ++i) {
        if (at.lines[i].kind == ProfileLine::Key)
            after = i;
    }
    const ProfileLine& line = at.lines[after];
    if (line.next == line.end) // the file's last line, with no line break of its own
        return fileText + lineBreak + newLine;
    return Replace(fileText, line.next, line.next, newLine);
}

std::string ProfileDeleteKey(const std::string& fileText, const std::string& section,
                             const std::string& key) {
    ProfileLocation at = Locate(fileText, section, key);
    if (at.key == none)
        return fileText;
    return Replace(fileText, at.lines[at.key].begin, at.lines[at.key].next, "");
}

std::string ProfileDeleteSection(const std::string& fileText, const std::string& section) {
    ProfileLocation at = Locate(fileText, section, "");
    if (at.header == none)
        return fileText;
    std::size_t end =
        at.sectionEnd < at.lines.size() ? at.lines[at.sectionEnd].begin : fileText.size();
    return Replace(fileText, at.lines[at.header].begin, end, "");
}
