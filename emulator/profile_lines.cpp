// Reads single INI lines the way Windows does with hand-edited files: which lines are section
// headers, which are keys, where names and values start and end, and how a value becomes a
// number. Every scan stops at the line's own break, so a file is read in one pass however its
// lines are shaped.
#include "profile_lines.h"

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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
std::uint32_t ParseProfileInteger(std::string_view text) {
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

void Trim(std::string_view text, std::size_t& begin, std::size_t& end) {
    while (begin < end && IsProfileBlank(text[begin]))
        ++begin;
    while (end > begin && IsProfileBlank(text[end - 1]))
        --end;
}

} // namespace

bool IsProfileBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string_view TrimProfileName(std::string_view name) {
    std::size_t begin = 0, end = name.size();
    Trim(name, begin, end);
    return name.substr(begin, end - begin);
}

// A header runs from '[' to the last ']' on the line, so "[PnQ] old" is still PnQ. A UTF-8
// byte-order mark is not a blank: Windows leaves it glued to the first line, which is then
// neither a header nor, without '=', a key. A ';' is a comment only where a line starts; later
// on a line it is part of the value.
ProfileLine ParseProfileLine(std::string_view text, std::size_t begin) {
    ProfileLine line;
    line.begin = begin;
    std::size_t end = begin;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    line.end = end;
    line.next = end;
    if (end < text.size()) {
        ++line.next;
        if (text[end] == '\r' && line.next < text.size() && text[line.next] == '\n')
            ++line.next;
    }
    std::size_t first = begin;
    while (first < end && IsProfileBlank(text[first]))
        ++first;
    if (first == end || text[first] == ';')
        return line;
    if (text[first] == '[') {
        std::size_t close = end;
        while (close > first + 1 && text[close - 1] != ']')
            --close;
        if (close > first + 1) {
            line.kind = ProfileLine::Section;
            line.nameBegin = first + 1;
            line.nameEnd = close - 1;
            Trim(text, line.nameBegin, line.nameEnd);
            return line;
        }
    }
    std::size_t equals = first;
    while (equals < end && text[equals] != '=')
        ++equals;
    if (equals == end)
        return line;
    line.kind = ProfileLine::Key;
    line.nameBegin = first;
    line.nameEnd = equals;
    Trim(text, line.nameBegin, line.nameEnd);
    line.valueBegin = equals + 1;
    line.valueEnd = end;
    Trim(text, line.valueBegin, line.valueEnd);
    return line;
}

bool ProfileNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::uint64_t ProfileNameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (char c : name) {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

// GetPrivateProfileIntA reads the value as a string into a 30-character buffer before converting
// it, so only the first 29 characters count: a long run of leading zeros reads 0. A quote that
// opens a value ending in the same quote is skipped; the closing one is cut off only when the
// rest fitted the buffer whole (a quoted value of exactly 29 characters so loses its last one).
int ProfileValueAsInt(std::string_view value, int defaultValue) {
    constexpr std::size_t BufferChars = 30;
    bool quoted = false;
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
        value.remove_prefix(1);
        quoted = true;
    }
    const std::size_t length = value.size();
    value = value.substr(0, BufferChars - 1);
    if (quoted && BufferChars >= length)
        value.remove_suffix(1);
    if (value.empty())
        return defaultValue;
    return static_cast<int>(ParseProfileInteger(value));
}
