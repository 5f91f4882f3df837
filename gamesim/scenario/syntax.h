// The pieces the scenario reader is built from, shared between its files (and the sandbox's checks
// of a settings file's lines): words and strings of a line, numbers, run amounts, the comparison
// names, and the table of commands with their argument parsers. The reader's public face is
// reader.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scenario/reader.h"

namespace scenario_syntax {

// --- words, strings and numbers (tokens.cpp) ----------------------------------------

struct Token {
    std::string text;
    bool quoted = false;
};

bool IsBlank(char c);

// Splits a line into words and double-quoted strings, up to a `#` outside a string. False with
// `reason` set for a line that cannot be split.
bool Tokenize(const std::string& line, std::vector<Token>* tokens, std::string* reason);

// The text without blanks at either end.
std::string Trimmed(const std::string& text);

// The lines of a text, a "\r" before each line end dropped.
std::vector<std::string> SplitLines(const std::string& text);

// A decimal whole number from `low` to `high`, nothing else in the text.
bool ParseInteger(const std::string& text, long long low, long long high, long long* value);

// A finite number, nothing else in the text.
bool ParseFloat(const std::string& text, float* value);

// --- values with rules of their own (values.cpp) -----------------------------------

// A non-negative amount with at most six decimals, kept as an exact fraction.
bool ParseAmount(const std::string& text, RunLength* length);

// The longest run: MaxRunFrames when written in frames, MaxRunMilliseconds of game time when
// written in ms, s or min (as many frames at the highest frame rate, 1000). Far more than any
// play-through or soak needs, it takes hours to play, and the frames it makes can be counted,
// turned into ticks and added up without overflow.
constexpr std::uint64_t MaxRunFrames = 10000000000ull;       // 10^10
constexpr std::uint64_t MaxRunMilliseconds = 10000000000ull; // 10^10, about 115 days

// The years `date` takes: those the game's clock shows, four digits at most. The emulated clock
// never runs past the last day of MaxYear (a night from 9999-12-31 stops there with a fault), so
// a sandbox restart or a recording can always set again the date a play ran the clock on to.
constexpr long long MinYear = 1;
constexpr long long MaxYear = 9999;
// The screens `resolution` takes: a real game's window or monitors, and a picture gamesim can
// draw in a moment (at most MaxScreenPixels).
constexpr long long MinScreenWidth = 320, MaxScreenWidth = 16384;
constexpr long long MinScreenHeight = 240, MaxScreenHeight = 8640;
constexpr long long MaxScreenPixels = 100000000;

// True for a run that is not too long; false with `reason` set.
bool CheckRunLength(const RunLength& length, std::string* reason);

// The comparisons' names, in the order of enum Compare.
extern const char* const CompareNames[];
extern const std::size_t CompareNameCount;

// --- names of files in the game folder (file_names.cpp) ---------------------------

// True for a name that `file` and `readonly` may use: relative, parts separated by "/", no part
// that leaves the folder or that Windows reads differently from Linux. False with `reason` set.
bool CheckGameFileName(const std::string& name, std::string* reason);
// The same for the name of a picture or map, in the --out folder.
bool CheckPictureName(const std::string& name, std::string* reason);
// True for a plug-in's bare name: no folder, nothing but a name in the --plugins folder.
bool CheckPluginName(const std::string& name, std::string* reason);

// --- commands (commands.cpp) -------------------------------------------------------

// Parsing one command: its words after the command name, the command to fill, and the reason
// when it fails.
struct Args {
    const std::vector<Token>& words;
    Command* command;
    std::string* reason;

    const std::string& operator[](std::size_t i) const { return words[i + 1].text; }
    std::size_t size() const { return words.size() - 1; }

    bool Fail(const std::string& why) const {
        *reason = why;
        return false;
    }
    bool Integer(std::size_t i, long long low, long long high, int slot, const char* what) const {
        if (!ParseInteger((*this)[i], low, high, &command->number[slot])) {
            return Fail(std::string(what) + " must be a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high) + ", not \"" + (*this)[i] + "\"");
        }
        return true;
    }
    bool OnOff(std::size_t i) const {
        if ((*this)[i] != "on" && (*this)[i] != "off") {
            return Fail("expected on or off, not \"" + (*this)[i] + "\"");
        }
        command->flag = (*this)[i] == "on";
        return true;
    }
};

struct CommandSyntax {
    const char* name;
    Op op;
    int least, most; // words after the name
    bool (*parse)(const Args&);
    bool beforeRunOnly;
};

// The command a line starts with; null for a word that is not one.
const CommandSyntax* FindCommand(const Token& word);

} // namespace scenario_syntax
