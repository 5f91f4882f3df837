// Values of the scenario language with rules of their own: run amounts and the frames a run
// lasts, key names and codes, and the comparisons' names.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "scenario/syntax.h"

// --- run lengths --------------------------------------------------------------------------

namespace scenario_syntax {

bool ParseAmount(const std::string& text, RunLength* length) {
    // Past this the numerator stays put: the amount is then far beyond any run allowed, and it
    // is refused as too long rather than as not a number.
    constexpr std::uint64_t Saturated = 1000000000000000000ull;
    std::uint64_t numerator = 0, denominator = 1;
    bool digits = false, point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point && denominator >= 1000000) {
                return false;
            }
            numerator = numerator >= Saturated / 10
                            ? Saturated
                            : numerator * 10 + static_cast<std::uint64_t>(c - '0');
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

// Milliseconds in one of `unit`; 0 for frames, which are no time unit.
static std::uint64_t UnitMilliseconds(RunUnit unit) {
    switch (unit) {
    case RunUnit::Frames:
        break;
    case RunUnit::Milliseconds:
        return 1;
    case RunUnit::Seconds:
        return 1000;
    case RunUnit::Minutes:
        return 60000;
    }
    return 0;
}

bool CheckRunLength(const RunLength& length, std::string* reason) {
    const std::uint64_t unitMs = UnitMilliseconds(length.unit);
    if (unitMs == 0) {
        if (length.numerator / length.denominator > MaxRunFrames) {
            *reason = "the run is too long: a run lasts at most " + std::to_string(MaxRunFrames) +
                      " frames";
            return false;
        }
        return true;
    }
    // numerator / denominator * unitMs <= MaxRunMilliseconds, without multiplying the numerator,
    // which may be as large as ParseAmount leaves it. MaxRunMilliseconds times the largest
    // denominator, 10^6, fits easily.
    if (length.numerator > MaxRunMilliseconds * length.denominator / unitMs) {
        *reason = "the run is too long: in ms, s or min a run lasts at most " +
                  std::to_string(MaxRunMilliseconds) + " ms (" +
                  std::to_string(MaxRunMilliseconds / 1000) + " s, about " +
                  std::to_string(MaxRunMilliseconds / 86400000) + " days) of game time";
        return false;
    }
    return true;
}

} // namespace scenario_syntax

std::uint64_t RunFrames(const RunLength& length, int fps) {
    const std::uint64_t unitMs = scenario_syntax::UnitMilliseconds(length.unit);
    if (unitMs == 0) {
        return length.numerator / length.denominator;
    }
    // A length CheckRunLength accepted has numerator * unitMs <= 10^10 * denominator <= 10^16,
    // so with fps <= 1000 this stays below 2^64.
    const std::uint64_t top = length.numerator * unitMs * static_cast<std::uint64_t>(fps);
    const std::uint64_t bottom = length.denominator * 1000;
    return (top + bottom - 1) / bottom;
}

// --- keys -----------------------------------------------------------------------------------

struct NamedKey {
    const char* name;
    int code;
};

// The names a settings file takes for a key (the Windows VK_ constants without the prefix, and
// the short forms a player writes), so that a scenario names a key as Larderwick.ini does. Kept
// here, apart from the plug-ins' own table, and checked against it by the tests.
static const NamedKey NamedKeys[] = {
    {"BACK", 0x08},      {"BACKSPACE", 0x08},  {"TAB", 0x09},      {"RETURN", 0x0D},
    {"ENTER", 0x0D},     {"SHIFT", 0x10},      {"CONTROL", 0x11},  {"CTRL", 0x11},
    {"MENU", 0x12},      {"ALT", 0x12},        {"PAUSE", 0x13},    {"CAPITAL", 0x14},
    {"ESCAPE", 0x1B},    {"ESC", 0x1B},        {"SPACE", 0x20},    {"PRIOR", 0x21},
    {"PAGEUP", 0x21},    {"NEXT", 0x22},       {"PAGEDOWN", 0x22}, {"END", 0x23},
    {"HOME", 0x24},      {"LEFT", 0x25},       {"UP", 0x26},       {"RIGHT", 0x27},
    {"DOWN", 0x28},      {"INSERT", 0x2D},     {"DELETE", 0x2E},   {"MULTIPLY", 0x6A},
    {"ADD", 0x6B},       {"SEPARATOR", 0x6C},  {"SUBTRACT", 0x6D}, {"DECIMAL", 0x6E},
    {"DIVIDE", 0x6F},    {"NUMLOCK", 0x90},    {"SCROLL", 0x91},   {"LSHIFT", 0xA0},
    {"RSHIFT", 0xA1},    {"LCONTROL", 0xA2},   {"LCTRL", 0xA2},    {"RCONTROL", 0xA3},
    {"RCTRL", 0xA3},     {"LMENU", 0xA4},      {"LALT", 0xA4},     {"RMENU", 0xA5},
    {"RALT", 0xA5},      {"OEM_1", 0xBA},      {"OEM_PLUS", 0xBB}, {"OEM_COMMA", 0xBC},
    {"OEM_MINUS", 0xBD}, {"OEM_PERIOD", 0xBE}, {"OEM_2", 0xBF},    {"OEM_3", 0xC0},
    {"OEM_4", 0xDB},     {"OEM_5", 0xDC},      {"OEM_6", 0xDD},    {"OEM_7", 0xDE},
};

static std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

int VirtualKeyByName(const std::string& name) {
    std::string key = Upper(name);
    if (key.size() > 3 && key.compare(0, 3, "VK_") == 0) {
        key.erase(0, 3);
    }
    // One letter or one digit is that key; a longer number is a virtual-key code. Codes above
    // 255 are allowed: the game passes them on, and the plug-ins must ignore them.
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
        return key[0];
    }
    if (key.size() == 7 && key.compare(0, 6, "NUMPAD") == 0 && key[6] >= '0' && key[6] <= '9') {
        return 0x60 + (key[6] - '0');
    }
    // F1-F24 are 0x70 on.
    long long code = 0;
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' &&
        scenario_syntax::ParseInteger(key.substr(1), 1, 24, &code) && key[1] != '0') {
        return 0x70 + static_cast<int>(code) - 1;
    }
    for (const NamedKey& k : NamedKeys) {
        if (key == k.name) {
            return k.code;
        }
    }
    if (key.size() > 2 && key.compare(0, 2, "0X") == 0) {
        char* end = nullptr;
        code = std::strtoll(key.c_str() + 2, &end, 16);
        return (*end == '\0' && code >= 0 && code <= 0xFFFF) ? static_cast<int>(code) : -1;
    }
    return scenario_syntax::ParseInteger(key, 0, 0xFFFF, &code) ? static_cast<int>(code) : -1;
}

// --- comparisons ----------------------------------------------------------------------------

namespace scenario_syntax {

const char* const CompareNames[] = {"=", "!=", "<", "<=", ">", ">=", "contains", "not contains"};
const std::size_t CompareNameCount = std::size(CompareNames);

} // namespace scenario_syntax

const char* CompareText(Compare compare) {
    return scenario_syntax::CompareNames[static_cast<int>(compare)];
}

std::string KeyNameList() {
    std::string list = "A-Z, 0-9, NUMPAD0-NUMPAD9, F1-F24";
    for (const NamedKey& k : NamedKeys) {
        list += std::string(", ") + k.name;
    }
    return list + " (any case, with or without VK_), or a code as a number of two or more digits "
                  "or in hexadecimal (0x45)";
}

std::string ScenarioKeyName(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        return std::string(1, static_cast<char>(code));
    }
    if (code >= 0x60 && code <= 0x69) {
        return "NUMPAD" + std::to_string(code - 0x60);
    }
    if (code >= 0x70 && code <= 0x87) {
        return "F" + std::to_string(code - 0x6F);
    }
    for (const NamedKey& k : NamedKeys) {
        if (k.code == code) {
            return k.name;
        }
    }
    return std::string();
}
