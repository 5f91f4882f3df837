// Hand-edited INI files and what Windows' GetPrivateProfileIntA reads from them, and edits
// and the file text WritePrivateProfileStringA leaves. Plain data, so the unit test of the
// emulated functions and a check against another implementation of the same API can share it.
#pragma once

#include <vector>

// Each case is one GetPrivateProfileIntA call on fileText, and expected is the Windows answer to
// it. When wineDiffers is set, the text before its colon is Wine's answer and the rest says why,
// as in "9: Wine keeps the bare name...". Most cases pass 9 as the default, so a missing key (9
// back) can be told apart from a value that converts to 0.
struct ProfileReadCase {
    const char* name;
    // The file's bytes exactly as on disk. Lines may end in CRLF, LF or a lone CR, and the last
    // line may have no line break. A UTF-8 byte-order mark counts as ordinary text on the first
    // line. "" is an empty file, which, like a missing section, yields the default.
    const char* fileText;
    // Section and key are matched ignoring case and the blanks or tabs around them, both in the
    // file and in these arguments: " PnQ " finds [PnQ], "pnq" finds [PnQ], and "PnQ" finds [PNQ].
    const char* section;
    const char* key;
    // Returned when the section or key is missing, or when the value is empty, blank or empty
    // quotes. A value that is present but does not start with a number, such as "abc", "--5", "-
    // 5" or "0X1F", gives 0 instead of the default.
    int defaultValue;
    // Overflow wraps modulo 2^32 instead of saturating: 2147483648 reads as -2147483648,
    // 4294967297 (2^32 + 1) as 1, and 0xFFFFFFFF as -1. The most negative int is written
    // -2147483647 - 1 because 2147483648 alone is no int literal.
    int expected; // Windows' UINT result seen as int
    // nullptr when Wine's kernel32 reads the same; otherwise what Wine answers and why.
    const char* wineDiffers;
};

// An INI file as a player might keep it: options, comments, blank lines, inventory.
#define PROFILE_PLAYER_FILE                                                                        \
    "; Larderwick settings\r\n"                                                                    \
    "[Options]\r\n"                                                                                \
    "MenuButton = 114 ; F3\r\n"                                                                    \
    "ScreenType=0\r\n"                                                                             \
    "\r\n"                                                                                         \
    "[PnQ]\r\n"                                                                                    \
    "Michael=2\r\n"                                                                                \
    "Franklin=0\r\n"                                                                               \
    "\r\n"                                                                                         \
    "; beer\r\n"                                                                                   \
    "[Pis]\r\n"                                                                                    \
    "Trevor=7\r\n"

// A number is an optional sign, then either lower-case 0x, 0b or 0o with digits of that base, or
// decimal digits, and it stops at the first other character: "0x1fG" gives 31, "12abc" gives 12,
// "010" gives 10. A line starting with ';' is a comment, and one starting with '#' is not. The
// first matching section and key win, and later duplicates are never searched. A header's name
// runs to its last ']', so "[PnQ] ; [old]" is no [PnQ]. Only the value's first 29 characters are
// converted, or 28 inside quotes.
inline const ProfileReadCase profileReadCases[] = {
    // name, file, section, key, default, expected, Wine differs
    {"CRLF lines", "[PnQ]\r\nMichael=3\r\nFranklin=4\r\n", "PnQ", "Franklin", 0, 4, nullptr},
    {"LF lines", "[PnQ]\nMichael=3\nFranklin=4\n", "PnQ", "Franklin", 0, 4, nullptr},
    {"lone CR lines", "[PnQ]\rMichael=3\rFranklin=4\r", "PnQ", "Franklin", 0, 4, nullptr},
    {"no line break at the end", "[PnQ]\r\nMichael=3", "PnQ", "Michael", 0, 3, nullptr},
    {"empty file", "", "PnQ", "Michael", 9, 9, nullptr},
    {"negative", "[PnQ]\r\nMichael=-1\r\n", "PnQ", "Michael", 0, -1, nullptr},
    {"most negative int", "[PnQ]\r\nMichael=-2147483648\r\n", "PnQ", "Michael", 0, -2147483647 - 1,
     nullptr},
    {"2^31 wraps negative", "[PnQ]\r\nMichael=2147483648\r\n", "PnQ", "Michael", 0, -2147483647 - 1,
     nullptr},
    {"2^32 + 1 wraps to 1", "[PnQ]\r\nMichael=4294967297\r\n", "PnQ", "Michael", 9, 1, nullptr},
    {"-(2^32 + 1) wraps to -1", "[PnQ]\r\nMichael=-4294967297\r\n", "PnQ", "Michael", 9, -1,
     nullptr},
    {"twenty nines", "[PnQ]\r\nMichael=99999999999999999999\r\n", "PnQ", "Michael", 9, 1661992959,
     nullptr},
    {"plus sign", "[PnQ]\r\nMichael=+7\r\n", "PnQ", "Michael", 0, 7, nullptr},
    {"two signs", "[PnQ]\r\nMichael=--5\r\n", "PnQ", "Michael", 9, 0, nullptr},
    {"blank after the sign", "[PnQ]\r\nMichael=- 5\r\n", "PnQ", "Michael", 9, 0, nullptr},
    {"hexadecimal", "[PnQ]\r\nMichael=0x1F\r\n", "PnQ", "Michael", 0, 31, nullptr},
    {"hexadecimal then junk", "[PnQ]\r\nMichael=0x1fG\r\n", "PnQ", "Michael", 0, 31, nullptr},
    {"negative hexadecimal", "[PnQ]\r\nMichael=-0x10\r\n", "PnQ", "Michael", 0, -16, nullptr},
    {"0xFFFFFFFF", "[PnQ]\r\nMichael=0xFFFFFFFF\r\n", "PnQ", "Michael", 0, -1, nullptr},
    {"upper-case 0X is no prefix", "[PnQ]\r\nMichael=0X1F\r\n", "PnQ", "Michael", 9, 0, nullptr},
    {"leading zero stays decimal", "[PnQ]\r\nMichael=010\r\n", "PnQ", "Michael", 0, 10, nullptr},
    {"0b binary", "[PnQ]\r\nMichael=0b101\r\n", "PnQ", "Michael", 0, 5, nullptr},
    {"0o octal", "[PnQ]\r\nMichael=0o17\r\n", "PnQ", "Michael", 0, 15, nullptr},
    {"digits then letters", "[PnQ]\r\nMichael=12abc\r\n", "PnQ", "Michael", 9, 12, nullptr},
    {"letters only", "[PnQ]\r\nMichael=abc\r\n", "PnQ", "Michael", 9, 0, nullptr},
    {"empty value", "[PnQ]\r\nMichael=\r\nFranklin=1\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"blank value", "[PnQ]\r\nMichael=   \t\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"semicolon after a value", "[PnQ]\r\nMichael=5 ; five\r\n", "PnQ", "Michael", 9, 5, nullptr},
    {"blanks around names and =", "  [ PnQ ]  \r\n  Michael  =  6  \r\n", "PnQ", "Michael", 9, 6,
     nullptr},
    {"tabs around names and =", "[\tPnQ\t]\r\n\tMichael\t=\t6\t\r\n", "PnQ", "Michael", 9, 6,
     nullptr},
    {"blanks in the caller's names", "[PnQ]\r\nMichael=6\r\n", " PnQ ", " Michael ", 9, 6, nullptr},
    {"upper-case names in the file", "[PNQ]\r\nMICHAEL=5\r\n", "PnQ", "Michael", 9, 5, nullptr},
    {"lower-case names asked", "[PnQ]\r\nMichael=5\r\n", "pnq", "michael", 9, 5, nullptr},
    {"quoted value", "[PnQ]\r\nMichael=\"5\"\r\n", "PnQ", "Michael", 9, 5, nullptr},
    {"single-quoted value", "[PnQ]\r\nMichael='5'\r\n", "PnQ", "Michael", 9, 5, nullptr},
    {"empty quotes", "[PnQ]\r\nMichael=\"\"\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"unmatched quote", "[PnQ]\r\nMichael=\"5\r\n", "PnQ", "Michael", 9, 0, nullptr},
    {"= inside the value", "[PnQ]\r\nMichael=5=6\r\n", "PnQ", "Michael", 9, 5, nullptr},
    {"commented-out key", "[PnQ]\r\n;Michael=5\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"comment above the key", "[PnQ]\r\n;Michael=5\r\nMichael=2\r\n", "PnQ", "Michael", 9, 2,
     nullptr},
    {"# is no comment", "[PnQ]\r\n#Michael=5\r\nMichael=2\r\n", "PnQ", "Michael", 9, 2, nullptr},
    {"first of duplicate keys", "[PnQ]\r\nMichael=6\r\nmichael=7\r\n", "PnQ", "Michael", 9, 6,
     nullptr},
    {"duplicate section not searched", "[PnQ]\r\nMichael=6\r\n[Ego]\r\n[pnq]\r\nFranklin=7\r\n",
     "PnQ", "Franklin", 9, 9, nullptr},
    {"first of duplicate sections", "[PnQ]\r\nMichael=6\r\n[Ego]\r\n[PnQ]\r\nMichael=7\r\n", "PnQ",
     "Michael", 9, 6, nullptr},
    {"line without =", "[PnQ]\r\nMichael 5\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"line without = before the key", "[PnQ]\r\nMichael\r\nMichael=7\r\n", "PnQ", "Michael", 9, 7,
     "9: Wine keeps the bare name as a key without a value, and it comes first"},
    {"missing section", "[Ego]\r\nMichael=5\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"key only in another section", "[Ego]\r\nMichael=5\r\n[PnQ]\r\nFranklin=1\r\n", "PnQ",
     "Michael", 9, 9, nullptr},
    {"key before any section", "Michael=5\r\n[PnQ]\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"header without ]", "[PnQ\r\nMichael=6\r\n", "PnQ", "Michael", 9, 9, nullptr},
    {"header runs to the last ]", "[PnQ] ; [old]\r\nMichael=6\r\n", "PnQ", "Michael", 9, 9,
     nullptr},
    {"text after the header", "[PnQ] old\r\nMichael=6\r\n", "PnQ", "Michael", 9, 6, nullptr},
    {"byte-order mark hides the first section", "\xEF\xBB\xBF[PnQ]\r\nMichael=6\r\n", "PnQ",
     "Michael", 9, 9, "6: Wine recognises the UTF-8 byte-order mark"},
    {"byte-order mark on a comment line", "\xEF\xBB\xBF; saved\r\n[PnQ]\r\nMichael=6\r\n", "PnQ",
     "Michael", 9, 6, nullptr},
    // The value goes through a 30-character buffer: only its first 29 characters are converted.
    {"thirty-nine digit value", "[PnQ]\r\nMichael=000000000000000000000000000000000000005\r\n",
     "PnQ", "Michael", 9, 0, nullptr},
    {"29 characters are read whole", "[PnQ]\r\nMichael=00000000000000000000000000007\r\n", "PnQ",
     "Michael", 9, 7, nullptr},
    {"the 30th character is cut", "[PnQ]\r\nMichael=000000000000000000000000000007\r\n", "PnQ",
     "Michael", 9, 0, nullptr},
    {"plus sign, zeros past 29", "[PnQ]\r\nMichael=+000000000000000000000000000003\r\n", "PnQ",
     "Michael", 9, 0, nullptr},
    {"0x, zeros past 29", "[PnQ]\r\nMichael=0x00000000000000000000000000004\r\n", "PnQ", "Michael",
     9, 0, nullptr},
    {"quoted, zeros past 29", "[PnQ]\r\nMichael=\"0000000000000000000000000000002\"\r\n", "PnQ",
     "Michael", 9, 0, nullptr},
    {"quoted, 28 characters inside", "[PnQ]\r\nMichael=\"0000000000000000000000000007\"\r\n", "PnQ",
     "Michael", 9, 7, nullptr},
    {"quoted, 29 characters inside", "[PnQ]\r\nMichael=\"00000000000000000000000000007\"\r\n",
     "PnQ", "Michael", 9, 0, nullptr},
    {"player's file: option with a comment", PROFILE_PLAYER_FILE, "Options", "MenuButton", 78, 114,
     nullptr},
    {"player's file: key after a blank line", PROFILE_PLAYER_FILE, "Pis", "Trevor", 0, 7, nullptr},
    {"player's file: missing key", PROFILE_PLAYER_FILE, "PnQ", "Trevor", 0, 0, nullptr},
};

// One WritePrivateProfileStringA call: a null value deletes the key, a null key the section.
struct ProfileWrite {
    // Section to write into, found the way reads find it, with the first match winning. When no
    // section matches, a new one is appended at the end of the file. A null section fails the call
    // unless key and value are null too, in which case the file stays unchanged.
    const char* section;
    // Key to set. When null, the whole section is deleted: its header and every line up to the
    // next header or the end of the file, comments and blank lines included. Deleting a missing
    // section changes nothing.
    const char* key;
    // New value. A replaced line is rewritten as key=value, with the key spelled as in the file;
    // its blanks and trailing comment are dropped, and it ends in CRLF even in an LF file. When
    // null, the key's line is removed, and a missing key leaves the file as it was.
    const char* value;
};

// Each case applies its writes in order to the text in before and expects exactly the bytes in
// after, so the order of the writes decides where new sections land.
struct ProfileWriteCase {
    const char* name;
    // A last line without a line break gets CRLF before anything is added after it, as the cases
    // for a last key and for a header ending the file show.
    const char* before; // "" for a new file
    std::vector<ProfileWrite> writes;
    // Windows' file text afterwards. Wine rewrites the whole file in its own layout, so a check
    // against Wine can compare only what reads back.
    const char* after;
};

// A new key goes right after the section's last key line, ahead of any blank lines and comments
// that follow it; a section without keys gets it right under its header. A comment holding '=' is
// not a key line, and a commented-out key is not replaced but added anew. Lines already in the
// file keep their own line breaks; only written lines use CRLF. A byte-order mark hides the first
// header, so writing to that section appends a second [PnQ].
inline const ProfileWriteCase profileWriteCases[] = {
    {"new file", "", {{"PnQ", "Michael", "1"}}, "[PnQ]\r\nMichael=1\r\n"},
    {"sections in the order first written",
     "",
     {{"PnQ", "Michael", "1"},
      {"PnQ", "Franklin", "2"},
      {"Ego", "Michael", "3"},
      {"Eco", "Trevor", "4"}},
     "[PnQ]\r\nMichael=1\r\nFranklin=2\r\n[Ego]\r\nMichael=3\r\n[Eco]\r\nTrevor=4\r\n"},
    {"section appended after a last line without line break",
     "[Options]\r\nMenuButton=78",
     {{"Ego", "Trevor", "2"}},
     "[Options]\r\nMenuButton=78\r\n[Ego]\r\nTrevor=2\r\n"},
    {"LF file keeps its lines, new ones get CRLF",
     "[Options]\nMenuButton=78\n",
     {{"PnQ", "Michael", "1"}},
     "[Options]\nMenuButton=78\n[PnQ]\r\nMichael=1\r\n"},
    {"key added after the section's last key",
     "[PnQ]\r\nMichael=1\r\n\r\n; Ego next\r\n[Ego]\r\nMichael=2\r\n",
     {{"PnQ", "Trevor", "3"}},
     "[PnQ]\r\nMichael=1\r\nTrevor=3\r\n\r\n; Ego next\r\n[Ego]\r\nMichael=2\r\n"},
    {"key added to an empty section",
     "[PnQ]\r\n\r\n[Ego]\r\n",
     {{"PnQ", "Michael", "1"}},
     "[PnQ]\r\nMichael=1\r\n\r\n[Ego]\r\n"},
    {"key added under a header ending the file",
     "[PnQ]",
     {{"PnQ", "Michael", "1"}},
     "[PnQ]\r\nMichael=1\r\n"},
    {"key added after a last key without line break",
     "[PnQ]\r\nMichael=1",
     {{"PnQ", "Franklin", "2"}},
     "[PnQ]\r\nMichael=1\r\nFranklin=2\r\n"},
    {"value replaced in place, file's spelling kept",
     "[pnq]\r\n  MICHAEL = 4 ; four\r\nFranklin=2\r\n",
     {{"PnQ", "Michael", "5"}},
     "[pnq]\r\nMICHAEL=5\r\nFranklin=2\r\n"},
    {"replaced LF line gets CRLF, the others keep LF",
     "[PnQ]\nMichael=4\nFranklin=2\n",
     {{"PnQ", "Michael", "-3"}},
     "[PnQ]\nMichael=-3\r\nFranklin=2\n"},
    {"first of duplicate keys replaced",
     "[PnQ]\r\nMichael=1\r\nMichael=2\r\n",
     {{"PnQ", "Michael", "9"}},
     "[PnQ]\r\nMichael=9\r\nMichael=2\r\n"},
    {"first of duplicate sections written",
     "[PnQ]\r\nMichael=1\r\n[Ego]\r\nMichael=2\r\n[PnQ]\r\nFranklin=3\r\n",
     {{"PnQ", "Franklin", "4"}},
     "[PnQ]\r\nMichael=1\r\nFranklin=4\r\n[Ego]\r\nMichael=2\r\n[PnQ]\r\nFranklin=3\r\n"},
    {"commented-out key left alone",
     "[PnQ]\r\n;Michael=7\r\nFranklin=1\r\n",
     {{"PnQ", "Michael", "2"}},
     "[PnQ]\r\n;Michael=7\r\nFranklin=1\r\nMichael=2\r\n"},
    {"comment with = is no key line",
     "[PnQ]\r\nMichael=1\r\n; Trevor=5 once\r\n[Ego]\r\n",
     {{"PnQ", "Trevor", "2"}},
     "[PnQ]\r\nMichael=1\r\nTrevor=2\r\n; Trevor=5 once\r\n[Ego]\r\n"},
    {"section behind a byte-order mark is not found",
     "\xEF\xBB\xBF[PnQ]\r\nMichael=1\r\n",
     {{"PnQ", "Michael", "2"}},
     "\xEF\xBB\xBF[PnQ]\r\nMichael=1\r\n[PnQ]\r\nMichael=2\r\n"},
    {"save into the player's file keeps options and comments",
     PROFILE_PLAYER_FILE,
     {{"PnQ", "Michael", "3"},
      {"PnQ", "Trevor", "1"},
      {"Ego", "Michael", "0"},
      {"Pis", "Trevor", "6"}},
     "; Larderwick settings\r\n"
     "[Options]\r\n"
     "MenuButton = 114 ; F3\r\n"
     "ScreenType=0\r\n"
     "\r\n"
     "[PnQ]\r\n"
     "Michael=3\r\n"
     "Franklin=0\r\n"
     "Trevor=1\r\n"
     "\r\n"
     "; beer\r\n"
     "[Pis]\r\n"
     "Trevor=6\r\n"
     "[Ego]\r\n"
     "Michael=0\r\n"},
    {"key deleted",
     "[PnQ]\r\nMichael=1\r\nFranklin=2\r\n",
     {{"PnQ", "Michael", nullptr}},
     "[PnQ]\r\nFranklin=2\r\n"},
    {"missing key deleted: nothing changes",
     "[PnQ]\r\nMichael=1\r\n",
     {{"PnQ", "Trevor", nullptr}, {"Ego", "Trevor", nullptr}},
     "[PnQ]\r\nMichael=1\r\n"},
    {"section deleted with its comments",
     "[Options]\r\nMenuButton=78\r\n[PnQ]\r\nMichael=1\r\n; old\r\n\r\n[Ego]\r\nTrevor=2\r\n",
     {{"pnq", nullptr, nullptr}},
     "[Options]\r\nMenuButton=78\r\n[Ego]\r\nTrevor=2\r\n"},
    {"last section deleted",
     "[Options]\r\nMenuButton=78\r\n[PnQ]\r\nMichael=1",
     {{"PnQ", nullptr, nullptr}},
     "[Options]\r\nMenuButton=78\r\n"},
};
