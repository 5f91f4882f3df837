// One line of INI text as the Windows profile functions see it (section header, key line or
// anything else), the comparison and hashing of names, and the reading of a value as a number.
// Everything works on offsets into the file's text, so no line is copied to be looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ProfileLine {
    enum Kind { Other, Section, Key } kind = Other;
    std::size_t begin = 0;     // first byte of the line
    std::size_t end = 0;       // its line break (or the end of the text)
    std::size_t next = 0;      // first byte of the next line
    std::size_t nameBegin = 0; // section or key name, trimmed
    std::size_t nameEnd = 0;
    std::size_t valueBegin = 0; // key value, trimmed
    std::size_t valueEnd = 0;
};

// The line that starts at `begin`. CRLF, LF and a lone CR all end a line. Looks at no byte past
// the line's break.
ProfileLine ParseProfileLine(std::string_view text, std::size_t begin);

bool IsProfileBlank(char c);
std::string_view TrimProfileName(std::string_view name);

// Section, key and file names compare as on Windows: ASCII letters in either case.
bool ProfileNamesEqual(std::string_view a, std::string_view b);
// A hash equal for names ProfileNamesEqual calls equal.
std::uint64_t ProfileNameHash(std::string_view name);

// The value as GetPrivateProfileIntA returns it (Windows' UINT seen as int): its first 29
// characters once one pair of quotes is dropped, or defaultValue when that leaves nothing.
int ProfileValueAsInt(std::string_view value, int defaultValue);
