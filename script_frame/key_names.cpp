// Owns the table of key names a settings file may use and the reading of a key setting. The
// names are those of Windows' VK_ constants without the prefix, plus a few a player would write
// (ENTER, BACKSPACE, ALT, CTRL).
#include "key_names.h"

struct KeyName {
    const char* name;
    int code;
};

static const KeyName KeyNames[] = {
    {"NONE", KeyOff},    {"BACK", 0x08},      {"BACKSPACE", 0x08},  {"TAB", 0x09},
    {"RETURN", 0x0D},    {"ENTER", 0x0D},     {"SHIFT", 0x10},      {"CONTROL", 0x11},
    {"CTRL", 0x11},      {"MENU", 0x12},      {"ALT", 0x12},        {"PAUSE", 0x13},
    {"CAPITAL", 0x14},   {"ESCAPE", 0x1B},    {"ESC", 0x1B},        {"SPACE", 0x20},
    {"PRIOR", 0x21},     {"PAGEUP", 0x21},    {"NEXT", 0x22},       {"PAGEDOWN", 0x22},
    {"END", 0x23},       {"HOME", 0x24},      {"LEFT", 0x25},       {"UP", 0x26},
    {"RIGHT", 0x27},     {"DOWN", 0x28},      {"INSERT", 0x2D},     {"DELETE", 0x2E},
    {"MULTIPLY", 0x6A},  {"ADD", 0x6B},       {"SEPARATOR", 0x6C},  {"SUBTRACT", 0x6D},
    {"DECIMAL", 0x6E},   {"DIVIDE", 0x6F},    {"NUMLOCK", 0x90},    {"SCROLL", 0x91},
    {"LSHIFT", 0xA0},    {"RSHIFT", 0xA1},    {"LCONTROL", 0xA2},   {"LCTRL", 0xA2},
    {"RCONTROL", 0xA3},  {"RCTRL", 0xA3},     {"LMENU", 0xA4},      {"LALT", 0xA4},
    {"RMENU", 0xA5},     {"RALT", 0xA5},      {"OEM_1", 0xBA},      {"OEM_PLUS", 0xBB},
    {"OEM_COMMA", 0xBC}, {"OEM_MINUS", 0xBD}, {"OEM_PERIOD", 0xBE}, {"OEM_2", 0xBF},
    {"OEM_3", 0xC0},     {"OEM_4", 0xDB},     {"OEM_5", 0xDC},      {"OEM_6", 0xDD},
    {"OEM_7", 0xDE},
};

static char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

static bool SameName(std::string_view text, const char* name) {
    std::size_t i = 0;
    for (; i < text.size() && name[i] != '\0'; ++i) {
        if (Upper(text[i]) != name[i]) {
            return false;
        }
    }
    return i == text.size() && name[i] == '\0';
}

static int DigitValue(char c, int base) {
    const char u = Upper(c);
    int value = 99;
    if (u >= '0' && u <= '9') {
        value = u - '0';
    } else if (u >= 'A' && u <= 'F') {
        value = u - 'A' + 10;
    }
    return value < base ? value : -1;
}

// A code of 1-254, the range the key table records; anything past it is no key.
static int NumberCode(std::string_view digits, int base) {
    if (digits.empty() || digits.size() > 8) {
        return NoKeyCode;
    }
    int code = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return NoKeyCode;
        }
        code = code * base + digit;
    }
    return code >= 1 && code <= 254 ? code : NoKeyCode;
}

// F1-F24 are 0x70 on.
static int FunctionKeyCode(std::string_view text) {
    if (text.size() < 2 || text.size() > 3 || Upper(text[0]) != 'F' || text[1] == '0') {
        return NoKeyCode;
    }
    const int number = NumberCode(text.substr(1), 10);
    return number >= 1 && number <= 24 ? 0x6F + number : NoKeyCode;
}

// NUMPAD0-NUMPAD9 are 0x60 on.
static int NumpadCode(std::string_view text) {
    constexpr std::string_view Prefix = "NUMPAD";
    if (text.size() != Prefix.size() + 1 || !SameName(text.substr(0, Prefix.size()), "NUMPAD")) {
        return NoKeyCode;
    }
    const char digit = text.back();
    return digit >= '0' && digit <= '9' ? 0x60 + (digit - '0') : NoKeyCode;
}

// Names are put together by appending: GCC 12 warns of an overlap that cannot happen in
// "F" + std::to_string(n) at -O3.
std::string KeyNameOfCode(int code) {
    std::string name;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        name.push_back(static_cast<char>(code));
    } else if (code >= 0x60 && code <= 0x69) {
        name.append("NUMPAD").append(std::to_string(code - 0x60));
    } else if (code >= 0x70 && code <= 0x87) {
        name.append("F").append(std::to_string(code - 0x6F));
    } else {
        for (const KeyName& key : KeyNames) {
            if (key.code == code && code != KeyOff) {
                return key.name;
            }
        }
        name.append("key ").append(std::to_string(code));
    }
    return name;
}

int KeyCodeOfSetting(std::string_view text) {
    if (text.size() == 1) {
        const char c = Upper(text[0]);
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return letterOrDigit ? c : NoKeyCode; // a letter's or digit's code is its capital
    }
    if (text.size() > 2 && text[0] == '0' && Upper(text[1]) == 'X') {
        return NumberCode(text.substr(2), 16);
    }
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        return NumberCode(text, 10);
    }
    if (text.size() > 3 && SameName(text.substr(0, 3), "VK_")) {
        text.remove_prefix(3);
        if (text.size() == 1) {
            return KeyCodeOfSetting(text);
        }
    }
    for (const KeyName& key : KeyNames) {
        if (SameName(text, key.name)) {
            return key.code;
        }
    }
    const int numpad = NumpadCode(text);
    return numpad != NoKeyCode ? numpad : FunctionKeyCode(text);
}
