// Reading scenario files: splitting a line into words and double-quoted strings, and checking
// every command's arguments, so that the runner only ever sees well-formed commands.
#include "scenario.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "trigger_points.h"

std::string ScenarioError::Message() const {
    if (line > 0) {
        return path + ":" + std::to_string(line) + ": " + reason;
    }
    return path + ": " + reason;
}

// --- words and strings ------------------------------------------------------------------------

struct Token {
    std::string text;
    // A quoted token never names a command, and expect reads it as a string whatever it holds, so
    // "5" stays text.
    bool quoted = false;
};

// Only space and tab separate words; every other character belongs to a word.
static bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits one line into tokens, stopping at a '#' outside a string, which begins a comment. A
// string keeps blanks and '#', takes only the escapes \t, \n, \r, \" and \\, and must be followed
// by a blank, a '#' or the line's end; a bare word may not hold a quote. Example: expect
// player.name = "a b" # seen gives four tokens, the last one quoted with the text a b. A blank or
// comment-only line gives none.
static bool Tokenize(const std::string& line, std::vector<Token>* tokens, std::string* reason) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            break;
        }
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    token.text += c;
                    continue;
                }
                // A backslash as the last character leaves closed false, so it is reported as a
                // string without its closing quote.
                if (i >= line.size()) {
                    break;
                }
                char e = line[i++];
                switch (e) {
                case 't':
                    token.text += '\t';
                    break;
                case 'n':
                    token.text += '\n';
                    break;
                case 'r': // files written by the game end their lines with \r\n
                    token.text += '\r';
                    break;
                case '"':
                    token.text += '"';
                    break;
                case '\\':
                    token.text += '\\';
                    break;
                default:
                    *reason = std::string("unknown escape \\") + e + " in a string";
                    return false;
                }
            }
            if (!closed) {
                *reason = "string without its closing quote";
                return false;
            }
            // "a"b is refused here, while "a"# note is a string followed by a comment.
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                *reason = "a string must be followed by a blank";
                return false;
            }
        } else {
            // A word ends at a blank or a '#', so tap A#x reads the key A.
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') {
                    *reason = "a quote inside a word";
                    return false;
                }
                token.text += line[i++];
            }
        }
        tokens->push_back(token);
    }
    return true;
}

// --- numbers ------------------------------------------------------------------------------------

static bool ParseInteger(const std::string& text, long long low, long long high, long long* value) {
    // errno is cleared first so that only this call's ERANGE counts. The whole text must be
    // consumed and the value must fall within low and high: "12x" fails on the trailing x, and
    // "-5" is read with its sign.
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) {
        return false;
    }
    *value = v;
    return true;
}

// Trailing text fails, and so do inf, nan and values too large for a float, which strtof gives as
// infinity.
static bool ParseFloat(const std::string& text, float* value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

// A non-negative amount with at most six decimals, kept as an exact fraction.
static bool ParseAmount(const std::string& text, RunLength* length) {
    // Digits build one integer and each digit after the point multiplies the denominator by ten:
    // "2.5" gives 25/10, "7" gives 7/1 and "1." gives 1/1. A second point, any other character, or
    // no digit at all, as in ".", fails.
    std::uint64_t numerator = 0, denominator = 1;
    bool digits = false, point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            // Checked before the digit is added: the numerator may not pass 10^12 before taking
            // its next digit, and a seventh decimal is refused because the denominator has reached
            // 10^6, so "0.0000001" fails.
            if (numerator > 1000000000000ull || (point && denominator >= 1000000)) {
                return false;
            }
            numerator = numerator * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) {
                denominator *= 10;
            }
        } else {
            return false;
        }
    }
    if (!digits) {
        return false;
    }
    length->numerator = numerator;
    length->denominator = denominator;
    return true;
}

// Frames are the whole amount, since ParseRun accepts only whole frames. A time is converted at
// fps frames a second and rounded up: 2.5 s at 30 fps gives 25*1000*30 = 750000 over 10*1000 =
// 10000, so 75 frames; 1 ms at 60 fps gives (60 + 999) / 1000 = 1, so any time above zero runs at
// least one frame, while 0 s runs none.
std::uint64_t RunFrames(const RunLength& length, int fps) {
    std::uint64_t unitMs = 0;
    switch (length.unit) {
    case RunUnit::Frames:
        return length.numerator / length.denominator;
    case RunUnit::Milliseconds:
        unitMs = 1;
        break;
    case RunUnit::Seconds:
        unitMs = 1000;
        break;
    case RunUnit::Minutes:
        unitMs = 60000;
        break;
    }
    const std::uint64_t top = length.numerator * unitMs * static_cast<std::uint64_t>(fps);
    const std::uint64_t bottom = length.denominator * 1000;
    return (top + bottom - 1) / bottom;
}

// --- keys -----------------------------------------------------------------------------------

struct NamedKey {
    const char* name;
    int code;
};

// Windows virtual-key codes for the keys named by a word; letters, digits and numpad digits are
// worked out in VirtualKeyByName.
static const NamedKey NamedKeys[] = {
    {"RETURN", 0x0D}, {"BACK", 0x08},  {"ALT", 0x12}, {"LCONTROL", 0xA2}, {"RCONTROL", 0xA3},
    {"LEFT", 0x25},   {"RIGHT", 0x27}, {"UP", 0x26},  {"DOWN", 0x28},     {"ESCAPE", 0x1B},
};

// Changes ASCII letters only, so key names match whatever their case.
static std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Tried in order: one letter or digit is its uppercase character code ("a" gives 0x41, "5" gives
// 0x35), NUMPAD0 to NUMPAD9 give 0x60 to 0x69, then the names in NamedKeys, then a 0x hex number,
// then a decimal one, both up to 0xFFFF. So "5" is the digit key but "05" and "13" are codes 5 and
// 13, and "0x0d" is 13 as well. Anything else gives -1.
int VirtualKeyByName(const std::string& name) {
    const std::string key = Upper(name);
    // One letter or one digit is that key; a longer number is a virtual-key code. Codes above
    // 255 are allowed: the game passes them on, and the plug-ins must ignore them.
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
        return key[0];
    }
    if (key.size() == 7 && key.compare(0, 6, "NUMPAD") == 0 && key[6] >= '0' && key[6] <= '9') {
        return 0x60 + (key[6] - '0');
    }
    for (const NamedKey& k : NamedKeys) {
        if (key == k.name) {
            return k.code;
        }
    }
    long long code = 0;
    if (key.size() > 2 && key.compare(0, 2, "0X") == 0) {
        char* end = nullptr;
        code = std::strtoll(key.c_str() + 2, &end, 16);
        // The hex digits must run to the end of the name: "0XG" or "0X1Z" gives -1.
        return (*end == '\0' && code >= 0 && code <= 0xFFFF) ? static_cast<int>(code) : -1;
    }
    return ParseInteger(key, 0, 0xFFFF, &code) ? static_cast<int>(code) : -1;
}

// In the order of enum Compare.
static const char* const CompareNames[] = {"=", "!=", "<", "<=", ">", ">=", "contains"};

// Indexes CompareNames by the enum's value, so the two must keep the same order.
const char* CompareText(Compare compare) {
    return CompareNames[static_cast<int>(compare)];
}

// --- commands -------------------------------------------------------------------------------

// Parsing one command: its words after the command name, the command to fill, and the reason
// when it fails.
struct Args {
    const std::vector<Token>& words;
    Command* command;
    std::string* reason;

    // Index 0 is the first argument, as words[0] is the command name; no bounds are checked, so
    // callers rely on the counts ParseScenario has already enforced.
    const std::string& operator[](std::size_t i) const { return words[i + 1].text; }
    std::size_t size() const { return words.size() - 1; }

    // Returns false so that a parser can end with return a.Fail(...).
    bool Fail(const std::string& why) const {
        *reason = why;
        return false;
    }
    // Stores into command->number[slot]; on failure the message names the value and its range, as
    // in: the wanted level must be a whole number from 0 to 5, not "6".
    bool Integer(std::size_t i, long long low, long long high, int slot, const char* what) const {
        if (!ParseInteger((*this)[i], low, high, &command->number[slot])) {
            return Fail(std::string(what) + " must be a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high) + ", not \"" + (*this)[i] + "\"");
        }
        return true;
    }
    // Only the lowercase words count; "On" or "1" fails. The answer goes into command->flag.
    bool OnOff(std::size_t i) const {
        if ((*this)[i] != "on" && (*this)[i] != "off") {
            return Fail("expected on or off, not \"" + (*this)[i] + "\"");
        }
        command->flag = (*this)[i] == "on";
        return true;
    }
};

// Only a quoted "" can give an empty argument, since a bare word has at least one character.
static bool ParseName(const Args& a) {
    if (a[0].empty()) {
        return a.Fail("the name is empty");
    }
    a.command->word = a[0];
    return true;
}

static bool ParseFps(const Args& a) {
    return a.Integer(0, 1, 1000, 0, "the frame rate");
}
static bool ParseBoot(const Args& a) {
    // The full range of an unsigned 32-bit value.
    return a.Integer(0, 0, 4294967295ll, 0, "the boot tick");
}
// Shared by health and maxhealth.
static bool ParseHealth(const Args& a) {
    return a.Integer(0, -1000000, 1000000, 0, "health");
}
static bool ParseWanted(const Args& a) {
    return a.Integer(0, 0, 5, 0, "the wanted level");
}
static bool ParseOnOff(const Args& a) {
    return a.OnOff(0);
}

// michael, franklin and trevor become their model names; any other word, including "Michael" with
// a capital, is kept as the model name itself.
static bool ParsePlayer(const Args& a) {
    static const char* const characters[][2] = {
        {"michael", "player_zero"}, {"franklin", "player_one"}, {"trevor", "player_two"}};
    a.command->word = a[0];
    for (const auto& c : characters) {
        if (a[0] == c[0]) {
            a.command->word = c[1];
        }
    }
    return !a[0].empty() || a.Fail("the model name is empty");
}

// When the first argument is a kind with points, the command becomes AtPoint: a number from 1 to
// that kind's count goes in number[0], and three offset floats are read when five arguments are
// given; with two, the offset is left as it was. Otherwise it stays AtCoords and the three
// arguments are the coordinates, kept in offset too.
static bool ParseAt(const Args& a) {
    Command* c = a.command;
    const int count = TriggerPointCount(a[0]);
    if (count > 0) {
        // The command table allows two to five arguments, so three or four are refused here.
        if (a.size() != 2 && a.size() != 5) {
            return a.Fail("at " + a[0] + " takes a number and an optional offset DX DY DZ");
        }
        c->op = Op::AtPoint;
        c->word = a[0];
        if (!a.Integer(1, 1, count, 0, (a[0] + " number").c_str())) {
            return false;
        }
        for (int i = 0; i < 3 && a.size() == 5; ++i) {
            if (!ParseFloat(a[2 + i], &c->offset[i])) {
                return a.Fail("the offset must be three numbers, not \"" + a[2 + i] + "\"");
            }
        }
        return true;
    }
    // Without a known kind only three arguments make sense; two, four or five end here.
    if (a.size() != 3) {
        return a.Fail("at takes store|restaurant|fridge|motel N [DX DY DZ] or X Y Z");
    }
    c->op = Op::AtCoords;
    for (int i = 0; i < 3; ++i) {
        if (!ParseFloat(a[i], &c->offset[i])) {
            return a.Fail("\"" + a[i] + "\" is neither a place kind nor a coordinate");
        }
    }
    return true;
}

// The character's index, 0 to 2, goes in number[0] and the amount, within the range of a 32-bit
// int, in number[1]: cash franklin 500 sets 1 and 500, while a name not in the list fails.
static bool ParseCash(const Args& a) {
    static const char* const characters[] = {"michael", "franklin", "trevor"};
    for (int i = 0; i < 3; ++i) {
        if (a[0] == characters[i]) {
            a.command->number[0] = i;
            return a.Integer(1, -2147483648ll, 2147483647ll, 1, "the cash");
        }
    }
    return a.Fail("cash is for michael, franklin or trevor, not \"" + a[0] + "\"");
}

// HH:MM[:SS] or YYYY-MM-DD: numbers split by one separator, each within its range.
static bool ParseFields(const Args& a, char separator, const long long (*ranges)[2], int least,
                        int most, const char* form) {
    // Splits at every separator and keeps empty fields, so "12::30" and "12:" fail on an empty
    // part. "07:05" gives 7 and 5 in number[0] and number[1] and leaves number[2] untouched; the
    // field count is checked before ranges[i] is read, so ranges needs as many rows as most.
    std::vector<std::string> fields(1);
    for (char c : a[0]) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (static_cast<int>(fields.size()) < least || static_cast<int>(fields.size()) > most) {
        return a.Fail(std::string("expected ") + form + ", not \"" + a[0] + "\"");
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!ParseInteger(fields[i], ranges[i][0], ranges[i][1], &a.command->number[i])) {
            return a.Fail(std::string("expected ") + form + " with each part in range, not \"" +
                          a[0] + "\"");
        }
    }
    return true;
}

static bool ParseClock(const Args& a) {
    static const long long ranges[][2] = {{0, 23}, {0, 59}, {0, 59}};
    return ParseFields(a, ':', ranges, 2, 3, "HH:MM or HH:MM:SS");
}

static bool ParseDate(const Args& a) {
    static const long long ranges[][2] = {{1, 9999}, {1, 12}, {1, 31}};
    return ParseFields(a, '-', ranges, 3, 3, "YYYY-MM-DD");
}

// "never" is kept as -1, a value the range 0 to 100000 cannot give.
static bool ParseAssets(const Args& a) {
    if (a[0] == "never") {
        a.command->number[0] = -1;
        return true;
    }
    return a.Integer(0, 0, 100000, 0, "the asset delay");
}

// Width in number[0], height in number[1]; && stops at the first bad value.
static bool ParseResolution(const Args& a) {
    return a.Integer(0, 1, 16384, 0, "the width") && a.Integer(1, 1, 16384, 1, "the height");
}

// The name goes into word, then on or off into flag.
static bool ParseReadOnly(const Args& a) {
    return ParseName(a) && a.OnOff(1);
}

static bool ParseKey(const Args& a) {
    const int code = VirtualKeyByName(a[0]);
    if (code < 0) {
        return a.Fail("unknown key \"" + a[0] + "\"");
    }
    a.command->number[0] = code;
    return true;
}

// The amount is read before the unit is known; "250 ms" gives 250/1 in milliseconds. Frames must
// be whole, judged by the denominator, so "1.5 frames" and even "2.0 frames" are refused.
static bool ParseRun(const Args& a) {
    static const struct {
        const char* name;
        RunUnit unit;
    } units[] = {{"frames", RunUnit::Frames},
                 {"frame", RunUnit::Frames},
                 {"ms", RunUnit::Milliseconds},
                 {"s", RunUnit::Seconds},
                 {"min", RunUnit::Minutes}};
    RunLength& length = a.command->run;
    if (!ParseAmount(a[0], &length)) {
        return a.Fail("the run length must be a number, not \"" + a[0] + "\"");
    }
    for (const auto& u : units) {
        if (a[1] == u.name) {
            length.unit = u.unit;
            if (u.unit == RunUnit::Frames && length.denominator != 1) {
                return a.Fail("frames come whole");
            }
            return true;
        }
    }
    return a.Fail("the run unit is frames, ms, s or min, not \"" + a[1] + "\"");
}

// The first element of every path the state document has.
static const char* const StateTopLevel[] = {"frame",  "tick_ms",   "player", "cash",
                                            "clock",  "screen",    "blips",  "props",
                                            "sounds", "particles", "files",  "faults"};

// The path must be a top-level name or start with one and a dot: "player.x" passes, "playerx" does
// not, nor do "player..x" and "player.". The comparison must match one of CompareNames exactly.
// The value is read as a string if quoted, then as true, false or null, then as a long long, then
// as a finite double: 120 is an integer, "120" a string, 1.5 and 1e3 doubles.
static bool ParseExpect(const Args& a) {
    Command* c = a.command;
    c->word = a[0];
    bool known = false;
    for (const char* top : StateTopLevel) {
        const std::string t = top;
        known = known || c->word == t || c->word.compare(0, t.size() + 1, t + ".") == 0;
    }
    if (!known) {
        return a.Fail("no state path \"" + c->word + "\"");
    }
    if (c->word.find("..") != std::string::npos || c->word.back() == '.') {
        return a.Fail("empty part in the path \"" + c->word + "\"");
    }
    bool compareFound = false;
    for (int i = 0; i < static_cast<int>(std::size(CompareNames)); ++i) {
        if (a[1] == CompareNames[i]) {
            c->compare = static_cast<Compare>(i);
            compareFound = true;
        }
    }
    if (!compareFound) {
        return a.Fail("unknown comparison \"" + a[1] + "\"");
    }
    // Read from words directly because the quoted flag is needed, which operator[] does not give;
    // index 3 is the value after the command name, path and comparison.
    const Token& value = a.words[3];
    long long integer = 0;
    char* end = nullptr;
    if (value.quoted) {
        c->value = value.text;
    } else if (value.text == "true" || value.text == "false") {
        c->value = value.text == "true";
    } else if (value.text == "null") {
        c->value = nullptr;
    } else if (ParseInteger(value.text, LLONG_MIN, LLONG_MAX, &integer)) {
        c->value = integer;
    } else if (double d = std::strtod(value.text.c_str(), &end);
               !value.text.empty() && *end == '\0' && std::isfinite(d)) {
        c->value = d;
    } else {
        return a.Fail("the value must be a number, true, false, null or a \"string\", not " +
                      value.text);
    }
    return true;
}

// least and most are checked by ParseScenario before parse runs; beforeRunOnly commands are
// refused once a run or a tap has come.
struct CommandSyntax {
    const char* name;
    Op op;
    int least, most; // words after the name
    bool (*parse)(const Args&);
    bool beforeRunOnly;
};

// at is listed with AtCoords; ParseAt switches it to AtPoint when its first argument is a place
// kind.
static const CommandSyntax Commands[] = {
    {"plugin", Op::Plugin, 1, 1, ParseName, true},
    {"file", Op::File, 1, 1, ParseName, false},
    {"fps", Op::Fps, 1, 1, ParseFps, true},
    {"boot", Op::Boot, 1, 1, ParseBoot, true},
    {"player", Op::Player, 1, 1, ParsePlayer, false},
    {"at", Op::AtCoords, 2, 5, ParseAt, false},
    {"cash", Op::Cash, 2, 2, ParseCash, false},
    {"health", Op::Health, 1, 1, ParseHealth, false},
    {"maxhealth", Op::MaxHealth, 1, 1, ParseHealth, false},
    {"wanted", Op::Wanted, 1, 1, ParseWanted, false},
    {"vehicle", Op::Vehicle, 1, 1, ParseOnOff, false},
    {"dead", Op::Dead, 1, 1, ParseOnOff, false},
    {"arrested", Op::Arrested, 1, 1, ParseOnOff, false},
    {"clock", Op::Clock, 1, 1, ParseClock, false},
    {"date", Op::Date, 1, 1, ParseDate, false},
    {"assets", Op::Assets, 1, 1, ParseAssets, false},
    {"repeat", Op::Repeat, 1, 1, ParseOnOff, false},
    {"resolution", Op::Resolution, 2, 2, ParseResolution, false},
    {"readonly", Op::ReadOnly, 2, 2, ParseReadOnly, false},
    {"down", Op::KeyDown, 1, 1, ParseKey, false},
    {"up", Op::KeyUp, 1, 1, ParseKey, false},
    {"tap", Op::KeyTap, 1, 1, ParseKey, false},
    {"run", Op::Run, 2, 2, ParseRun, false},
    {"expect", Op::Expect, 3, 3, ParseExpect, false},
    {"picture", Op::Picture, 1, 1, ParseName, false},
    {"map", Op::Map, 1, 1, ParseName, false},
    {"invariants", Op::Invariants, 1, 1, ParseOnOff, true},
};

// Takes off spaces and tabs only; used for each command's source and to spot a file block's end
// line.
static std::string Trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// Splits at '\n' and drops one '\r' at each line's end, so CRLF and LF files read alike. A last
// line without a line end is kept, a final line end adds no empty line, and empty text gives no
// lines.
static std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Reads line by line and stops at the first error, reporting its line number; the commands before
// it stay in scenario->commands. Each line is tokenized, blank and comment lines are skipped, the
// first word is looked up, the argument count and place are checked, the arguments parsed, and a
// file command's block taken in before repeated plugin commands are looked for.
bool ParseScenario(const std::string& path, const std::string& text, Scenario* scenario,
                   ScenarioError* error) {
    scenario->path = path;
    scenario->commands.clear();
    const std::vector<std::string> lines = SplitLines(text);
    bool ranAlready = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        std::vector<Token> words;
        std::string reason;
        const auto fail = [&](const std::string& why) {
            *error = ScenarioError{path, lineNumber, why};
            return false;
        };
        if (!Tokenize(lines[n], &words, &reason)) {
            return fail(reason);
        }
        if (words.empty()) {
            continue;
        }
        // The loop runs over the whole table; names are distinct, so at most one matches.
        const CommandSyntax* syntax = nullptr;
        for (const CommandSyntax& s : Commands) {
            if (!words[0].quoted && words[0].text == s.name) {
                syntax = &s;
            }
        }
        if (!syntax) {
            return fail("unknown command \"" + words[0].text + "\"");
        }
        const int count = static_cast<int>(words.size()) - 1;
        if (count < syntax->least || count > syntax->most) {
            // Gives messages such as: cash takes 2 arguments, not 1, or: at takes 2 to 5
            // arguments, not 1.
            return fail(std::string(syntax->name) + " takes " + std::to_string(syntax->least) +
                        (syntax->most > syntax->least ? " to " + std::to_string(syntax->most)
                                                      : std::string()) +
                        " argument" + (syntax->most > 1 ? "s" : "") + ", not " +
                        std::to_string(count));
        }
        // plugin, fps, boot and invariants are marked so, and must come before the first run or
        // tap.
        if (syntax->beforeRunOnly && ranAlready) {
            return fail(std::string(syntax->name) + " must come before the first run");
        }
        Command command;
        command.op = syntax->op;
        command.line = lineNumber;
        // The whole line, comment included, with its outer blanks taken off; the sandbox's
        // refusals quote it.
        command.source = Trimmed(lines[n]);
        if (!syntax->parse(Args{words, &command, &reason})) {
            return fail(reason);
        }
        // The block's lines are kept verbatim, blanks and '#' included, and the loop resumes after
        // the end line because n is set to it. For the lines file a.ini, x=1 and " end ", the body
        // is the single line x=1, and command.line stays the file line's number.
        if (command.op == Op::File) {
            // The file's lines are taken as they stand, up to a line holding only "end".
            std::size_t endLine = n + 1;
            while (endLine < lines.size() && Trimmed(lines[endLine]) != "end") {
                command.body.push_back(lines[endLine]);
                ++endLine;
            }
            // Running out of lines fails with the file command's own line number.
            if (endLine == lines.size()) {
                return fail("file " + command.word + " has no end line");
            }
            n = endLine;
        }
        // Only plugin commands are compared, by exact name; the message points at the earlier
        // line.
        for (const Command& earlier : scenario->commands) {
            if (command.op == Op::Plugin && earlier.op == Op::Plugin &&
                earlier.word == command.word) {
                return fail("plugin " + command.word + " is loaded already (line " +
                            std::to_string(earlier.line) + ")");
            }
        }
        // A tap lets a frame pass too, so it loads the plug-ins as a run does.
        ranAlready = ranAlready || command.op == Op::Run || command.op == Op::KeyTap;
        scenario->commands.push_back(std::move(command));
    }
    return true;
}

bool LoadScenario(const std::string& path, Scenario* scenario, ScenarioError* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = ScenarioError{path, 0, "cannot read the file"};
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(path, text.str(), scenario, error);
}
