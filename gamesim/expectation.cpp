// Path look-up and comparison for `expect`. Numbers compare by value whatever their JSON type
// (200 equals 200.0); the state document writes floats in their shortest form, so a position
// written as 33.96 in a scenario equals the 32-bit float the game holds.
#include "expectation.h"

#include <vector>

// Splits on every '.', so "player.x" gives {"player", "x"}; an empty path gives one empty part,
// and "a..b" an empty middle part.
static std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts(1);
    for (char c : path) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

static bool ParseIndex(const std::string& text, std::size_t* index) {
    // At most nine digits, so the value stays below 10^9 and cannot overflow; "007" reads as 7,
    // while "", "-1" and "1e3" are refused.
    if (text.empty() || text.size() > 9) {
        return false;
    }
    std::size_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    *index = v;
    return true;
}

// Rejoins parts[from, to) with dots; the caller keeps from < to, since parts[from] is always read.
static std::string Joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to) {
    std::string text = parts[from];
    for (std::size_t i = from + 1; i < to; ++i) {
        text += "." + parts[i];
    }
    return text;
}

// Walks the parts from the root. An object tries joined keys, then "length", then a missing file;
// an array or string answers "length"; an array takes a numeric index. Any other step fails with
// the path walked so far in `why`.
bool LookUpPath(const Json& state, const std::string& path, Json* value, std::string* why) {
    const std::vector<std::string> parts = SplitPath(path);
    const Json* node = &state;
    std::size_t i = 0;
    while (i < parts.size()) {
        const std::string where = i == 0 ? std::string("the state") : Joined(parts, 0, i);
        const bool last = i + 1 == parts.size();
        if (node->is_object()) {
            // Longest key first, so "files.Larderwick.ini" finds the file "Larderwick.ini".
            std::size_t to = parts.size();
            // Tries the longest run of parts first, shrinking one at a time: at i = 1 in
            // "files.Larderwick.ini", the key "Larderwick.ini" (parts 1 to 3) matches before
            // "Larderwick" is tried.
            while (to > i && !node->contains(Joined(parts, i, to))) {
                --to;
            }
            if (to > i) {
                node = &(*node)[Joined(parts, i, to)];
                i = to;
                continue;
            }
            // Only when the object has no key "length" of its own, which the loop above would have
            // taken first.
            if (last && parts[i] == "length") {
                *value = node->size();
                return true;
            }
            // An absent file under "files" reads as null, so an expectation can test that a file
            // does not exist.
            if (i == 1 && parts[0] == "files") {
                *value = nullptr; // a file the game directory does not hold
                return true;
            }
            *why = where + " has no \"" + parts[i] + "\"";
            return false;
        }
        // Length of a string counts bytes, not characters.
        if ((node->is_array() || node->is_string()) && last && parts[i] == "length") {
            *value = node->is_array() ? node->size() : node->get<std::string>().size();
            return true;
        }
        std::size_t index = 0;
        if (node->is_array() && ParseIndex(parts[i], &index)) {
            if (index >= node->size()) {
                *why = where + " has only " + std::to_string(node->size()) + " elements";
                return false;
            }
            node = &(*node)[index];
            ++i;
            continue;
        }
        *why = where + " is " + node->dump(-1, ' ', false, Json::error_handler_t::replace) +
               ", which has no \"" + parts[i] + "\"";
        return false;
    }
    *value = *node;
    return true;
}

// Any two numbers compare as doubles, so 200 equals 200.0; everything else uses JSON equality.
static bool SameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        return a.get<double>() == b.get<double>();
    }
    return a == b;
}

// -1, 0 or 1 for two numbers or two strings; false when they cannot be ordered.
static bool Order(const Json& a, const Json& b, int* order) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        *order = x < y ? -1 : (x > y ? 1 : 0);
        return true;
    }
    // Strings order by byte-wise compare, so "B" comes before "a".
    if (a.is_string() && b.is_string()) {
        const int c = a.get<std::string>().compare(b.get<std::string>());
        *order = c < 0 ? -1 : (c > 0 ? 1 : 0);
        return true;
    }
    return false;
}

// A string contains a substring; an array contains an element equal by SameValue; an object
// contains a key. Any other pair gives false.
static bool Contains(const Json& actual, const Json& wanted) {
    if (actual.is_string() && wanted.is_string()) {
        return actual.get<std::string>().find(wanted.get<std::string>()) != std::string::npos;
    }
    if (actual.is_array()) {
        for (const Json& element : actual) {
            if (SameValue(element, wanted)) {
                return true;
            }
        }
        return false;
    }
    if (actual.is_object() && wanted.is_string()) {
        return actual.contains(wanted.get<std::string>());
    }
    return false;
}

bool CheckExpectation(const Json& state, const Command& expect, std::string* actual) {
    Json found;
    std::string why;
    // On a failed look-up, `actual` carries the reason instead of a value, and the expectation
    // fails whatever its comparison.
    if (!LookUpPath(state, expect.word, &found, &why)) {
        *actual = "(nothing: " + why + ")";
        return false;
    }
    *actual = found.dump(-1, ' ', false, Json::error_handler_t::replace);
    int order = 0;
    switch (expect.compare) {
    case Compare::Equal:
        return SameValue(found, expect.value);
    case Compare::NotEqual:
        return !SameValue(found, expect.value);
    case Compare::Less:
        // Mixed types, such as a number against a string, cannot be ordered, so every ordering
        // comparison on them is false.
        return Order(found, expect.value, &order) && order < 0;
    case Compare::LessOrEqual:
        return Order(found, expect.value, &order) && order <= 0;
    case Compare::Greater:
        return Order(found, expect.value, &order) && order > 0;
    case Compare::GreaterOrEqual:
        return Order(found, expect.value, &order) && order >= 0;
    case Compare::Contains:
        return Contains(found, expect.value);
    }
    return false;
}
