// Plays out a scenario's `each` blocks before its lines are read as commands: the body once per
// row, each `{NAME}` replaced by the row's value. Everything else passes through as it stands.
#include "scenario/each.h"

#include <cctype>

#include "scenario/syntax.h"

using namespace scenario_syntax;

namespace {

bool IsName(const std::string& word) {
    if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_')) {
        return false;
    }
    for (const char c : word) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// The first word of a line, unquoted and without blanks around it: what marks `do`, `done`,
// `file` and `end`.
std::string FirstWord(const std::string& line) {
    const std::string trimmed = Trimmed(line);
    return trimmed.substr(0, trimmed.find_first_of(" \t"));
}

std::string Substituted(const std::string& text, const std::vector<std::string>& names,
                        const std::vector<Token>& values) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out.append(text, at);
            break;
        }
        out.append(text, at, open - at);
        const std::string name = text.substr(open + 1, close - open - 1);
        std::size_t n = 0;
        while (n < names.size() && names[n] != name) {
            ++n;
        }
        // A brace that names none of the block's names (an INI line's, say) stays as written.
        out += n < names.size() ? values[n].text : text.substr(open, close - open + 1);
        at = close + 1;
    }
    return out;
}

} // namespace

bool ExpandEachBlocks(const std::vector<std::string>& lines, std::vector<ExpandedLine>* expanded,
                      int* errorLine, std::string* reason) {
    expanded->clear();
    const auto fail = [&](std::size_t n, const std::string& why) {
        *errorLine = static_cast<int>(n) + 1;
        *reason = why;
        return false;
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::vector<Token> words;
        std::string why;
        if (FirstWord(lines[n]) != "each" || !Tokenize(lines[n], &words, &why) || words.empty() ||
            words[0].quoted) {
            // A line that does not tokenize is left for the reader to refuse with its reason.
            expanded->push_back({lines[n], static_cast<int>(n) + 1, 0});
            if (FirstWord(lines[n]) == "file") {
                // A file's lines are its own: none of them opens or closes a block.
                while (++n < lines.size() && Trimmed(lines[n]) != "end") {
                    expanded->push_back({lines[n], static_cast<int>(n) + 1, 0});
                }
                if (n < lines.size()) {
                    expanded->push_back({lines[n], static_cast<int>(n) + 1, 0});
                }
            }
            continue;
        }
        const std::size_t eachLine = n;
        std::vector<std::string> names;
        for (std::size_t w = 1; w < words.size(); ++w) {
            if (!IsName(words[w].text) || words[w].quoted) {
                return fail(n, "each takes names of letters, digits and _, not \"" + words[w].text +
                                   "\"");
            }
            names.push_back(words[w].text);
        }
        if (names.empty()) {
            return fail(n, "each takes one name or more");
        }
        // The rows, up to `do`.
        std::vector<std::pair<std::size_t, std::vector<Token>>> rows;
        while (++n < lines.size() && Trimmed(lines[n]) != "do") {
            std::vector<Token> values;
            if (!Tokenize(lines[n], &values, &why)) {
                return fail(n, why);
            }
            if (values.empty()) {
                continue;
            }
            if (values.size() != names.size()) {
                return fail(n, "a row of each needs " + std::to_string(names.size()) + " value" +
                                   (names.size() > 1 ? "s" : "") + ", not " +
                                   std::to_string(values.size()));
            }
            for (const Token& value : values) {
                // Put in place of a name inside quotes, such a character would end the string
                // or start an escape the row never meant.
                for (const char c : value.text) {
                    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
                        return fail(n, "a value of each holds no quote, backslash or control "
                                       "character");
                    }
                }
            }
            rows.emplace_back(n, std::move(values));
        }
        if (n == lines.size()) {
            return fail(eachLine, "each has no do line");
        }
        // The body, up to `done`; a file's lines are taken whole, whatever they hold.
        const std::size_t bodyStart = n + 1;
        while (++n < lines.size() && Trimmed(lines[n]) != "done") {
            const std::string first = FirstWord(lines[n]);
            if (first == "each") {
                return fail(n, "each inside each");
            }
            if (first == "file") {
                while (n + 1 < lines.size() && Trimmed(lines[n + 1]) != "end") {
                    ++n;
                }
                n += n + 1 < lines.size() ? 1 : 0;
            }
        }
        if (n == lines.size()) {
            return fail(eachLine, "each has no done line");
        }
        if (rows.size() * (n - bodyStart) > MostExpandedLines - expanded->size()) {
            return fail(eachLine, "each plays out to more than " +
                                      std::to_string(MostExpandedLines) + " lines");
        }
        for (const auto& [rowIndex, values] : rows) {
            for (std::size_t b = bodyStart; b < n; ++b) {
                expanded->push_back({Substituted(lines[b], names, values), static_cast<int>(b) + 1,
                                     static_cast<int>(rowIndex) + 1});
            }
        }
    }
    return true;
}
