// Letters in either case, as Windows compares file, section and key names and as the scenario
// language and the page's headers take names: ASCII letters only, every other byte as it is.
// The one case fold of gamesim's tools.
#pragma once

#include <string>
#include <string_view>

inline char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string LowerLetters(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = LowerLetter(c);
    }
    return lower;
}

inline bool SameInAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerLetter(a[i]) != LowerLetter(b[i])) {
            return false;
        }
    }
    return true;
}
