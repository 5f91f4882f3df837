// The words of a scenario line: blanks between words, double-quoted strings with their escapes,
// `#` comments; the numbers inside words; and a scenario's text cut into lines.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "scenario/syntax.h"

namespace scenario_syntax {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Walks the line once and appends to `tokens`. Blanks are only space and tab, and a `#` ends the
// line even straight after a word, so `go#x` gives the word `go`. `reason` is set only when false
// is returned.
bool Tokenize(const std::string& line, std::vector<Token>* tokens, std::string* reason) {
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
        // A quoted string keeps everything up to its closing quote, blanks and `#` included; `""`
        // gives an empty token that is still marked quoted.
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
                // A backslash as the last character leaves `closed` false, so the line fails as a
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
            // The closing quote must be followed by a blank, a `#` or the line's end, so `"a"b` is
            // refused rather than split into two tokens.
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                *reason = "a string must be followed by a blank";
                return false;
            }
        } else {
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                // A quote may only open a token, so `ab"c` fails here instead of starting a string
                // in the middle of a word.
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

bool ParseInteger(const std::string& text, long long low, long long high, long long* value) {
    if (text.empty()) {
        return false;
    }
    // Cleared first so that only an out-of-range error from this strtoll call is seen.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // `*end` must be the terminator, so "12x" fails; the range test then refuses, say, "300" for 0
    // to 255, and `value` is left untouched on any failure.
    if (errno != 0 || *end != '\0' || v < low || v > high) {
        return false;
    }
    *value = v;
    return true;
}

bool ParseFloat(const std::string& text, float* value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // Trailing characters fail as in ParseInteger, and an infinity or NaN is refused even when the
    // whole text was read.
    if (*end != '\0' || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    // Only spaces and tabs are trimmed; an all-blank text gives an empty string.
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    // getline yields no empty line after a final line end, so "a\n" gives one line and an empty
    // text none, while "a\n\nb" keeps the empty middle line.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace scenario_syntax
