// Path look-up and comparison for `expect`. Numbers compare by value whatever their JSON type
// (200 equals 200.0); the state document writes floats in their shortest form, so a position
// written as 33.96 in a scenario equals the 32-bit float the game holds.
#include "scenario/expectation.h"

#include <cstdlib>
#include <string>

#include "scenario/letters.h"

static bool ParseIndex(const std::string& text, std::size_t* index) {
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

// The longest key of `object` that the path spells from `at` up to a dot or its end, or null.
// Each key is compared once where it stands in the path, so the work is the keys' length, however
// long the path: building every joined candidate instead made a path of many parts quadratic.
static const Json* LongestKeyAt(const Json& object, const std::string& path, std::size_t at,
                                std::size_t* keyLength) {
    const Json* found = nullptr;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const std::string& key = entry.key();
        const std::size_t end = at + key.size();
        if (end > path.size() || (end < path.size() && path[end] != '.') ||
            path.compare(at, key.size(), key) != 0) {
            continue;
        }
        if (!found || key.size() > *keyLength) {
            found = &entry.value();
            *keyLength = key.size();
        }
    }
    return found;
}

// The lines of an INI text's first section named `name` (in any case, blanks around it ignored,
// as Windows finds one), exactly as written from the line after its header up to the next
// header; null when it has none.
static Json SectionText(const std::string& text, const std::string& name) {
    const auto trimmed = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t");
        const std::size_t last = s.find_last_not_of(" \t");
        return first == std::string_view::npos ? std::string_view()
                                               : s.substr(first, last - first + 1);
    };
    // The header's name on a line, or false for a line that is no header.
    const auto header = [&](std::string_view line, std::string_view* found) {
        line = trimmed(line.substr(0, line.find_first_of("\r\n")));
        const std::size_t close = line.find(']');
        if (line.empty() || line[0] != '[' || close == std::string_view::npos) {
            return false;
        }
        *found = trimmed(line.substr(1, close - 1));
        return true;
    };
    std::size_t begin = std::string::npos;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = text.find('\n', at);
        next = next == std::string::npos ? text.size() : next + 1;
        std::string_view line(text.data() + at, next - at);
        std::string_view found;
        if (header(line, &found)) {
            if (begin != std::string::npos) {
                return text.substr(begin, at - begin);
            }
            if (SameInAnyCase(found, name)) {
                begin = next;
            }
        }
        at = next;
    }
    return begin == std::string::npos ? Json(nullptr) : Json(text.substr(begin));
}

// Whether an element's value, written as a scenario writes a value (a string without its quotes,
// a number in its shortest form, true, false, null), is `wanted`.
static bool WrittenAs(const Json& value, const std::string& wanted) {
    if (value.is_string()) {
        return value.get<std::string>() == wanted;
    }
    if (value.is_number() && !wanted.empty()) {
        char* end = nullptr;
        const double number = std::strtod(wanted.c_str(), &end);
        return *end == '\0' && value.get<double>() == number;
    }
    return value.dump() == wanted;
}

// The first element of an array whose KEY is VALUE, for a part "{KEY=VALUE}", or null.
static const Json* FirstWhere(const Json& array, const std::string& selector) {
    const std::size_t equals = selector.find('=');
    const std::string key = selector.substr(0, equals);
    const std::string wanted = selector.substr(equals + 1);
    for (const Json& element : array) {
        if (element.is_object() && element.contains(key) && WrittenAs(element[key], wanted)) {
            return &element;
        }
    }
    return nullptr;
}

bool LookUpPath(const Json& state, const std::string& path, Json* value, std::string* why) {
    const Json* node = &state;
    // The part being looked up starts at `at`; past the end of the path, all have been found.
    std::size_t at = 0;
    // The parts found so far, for the answer when the next one is not there.
    const auto where = [&] { return at == 0 ? std::string("the state") : path.substr(0, at - 1); };
    while (at <= path.size()) {
        const std::size_t dot = path.find('.', at);
        const bool last = dot == std::string::npos;
        const std::size_t partEnd = last ? path.size() : dot;
        const std::string part = path.substr(at, partEnd - at);
        if (node->is_object()) {
            // Longest key first, so "files.Larderwick.ini" finds the file "Larderwick.ini".
            std::size_t keyLength = 0;
            if (const Json* child = LongestKeyAt(*node, path, at, &keyLength)) {
                node = child;
                at += keyLength + 1;
                continue;
            }
            if (last && part == "length") {
                *value = node->size();
                return true;
            }
            if (where() == "files") {
                *value = nullptr; // a file the game directory does not hold
                return true;
            }
            *why = where() + " has no \"" + part + "\"";
            return false;
        }
        // A file's section, "files.Larderwick.ini.[PnQ]": the part runs to its closing bracket,
        // dots and all, and is the path's last.
        if (node->is_string() && part.size() > 1 && part[0] == '[' && path.back() == ']' &&
            where().rfind("files.", 0) == 0) {
            *value =
                SectionText(node->get<std::string>(), path.substr(at + 1, path.size() - at - 2));
            return true;
        }
        if ((node->is_array() || node->is_string()) && last && part == "length") {
            *value = node->is_array() ? node->size() : node->get<std::string>().size();
            return true;
        }
        // An element found by what it holds, "screen.texts.{text=Snacks saved.}": the part runs
        // to its closing brace, dots and all.
        const bool braced = node->is_array() && !part.empty() && part[0] == '{';
        const std::size_t close = braced ? path.find('}', at) : std::string::npos;
        if (close != std::string::npos && (close + 1 == path.size() || path[close + 1] == '.') &&
            path.find('=', at) < close) {
            static const Json None = nullptr; // no such element: null, as a file not there
            const Json* found = FirstWhere(*node, path.substr(at + 1, close - at - 1));
            node = found ? found : &None;
            at = close + 2;
            continue;
        }
        std::size_t index = 0;
        if (node->is_array() && ParseIndex(part, &index)) {
            if (index >= node->size()) {
                *why = where() + " has only " + std::to_string(node->size()) + " elements";
                return false;
            }
            node = &(*node)[index];
            at = partEnd + 1;
            continue;
        }
        *why = where() + " is " + node->dump(-1, ' ', false, Json::error_handler_t::replace) +
               ", which has no \"" + part + "\"";
        return false;
    }
    *value = *node;
    return true;
}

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
    if (a.is_string() && b.is_string()) {
        const int c = a.get<std::string>().compare(b.get<std::string>());
        *order = c < 0 ? -1 : (c > 0 ? 1 : 0);
        return true;
    }
    return false;
}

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
        return Order(found, expect.value, &order) && order < 0;
    case Compare::LessOrEqual:
        return Order(found, expect.value, &order) && order <= 0;
    case Compare::Greater:
        return Order(found, expect.value, &order) && order > 0;
    case Compare::GreaterOrEqual:
        return Order(found, expect.value, &order) && order >= 0;
    case Compare::Contains:
        return Contains(found, expect.value);
    case Compare::NotContains:
        return !Contains(found, expect.value);
    }
    return false;
}
