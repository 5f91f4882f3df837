// A [Keys] value to the virtual-key code the plug-ins ask for: the names a player writes in any
// case, with or without VK_, codes in decimal and hexadecimal, and what names no key.
#include <gtest/gtest.h>

#include <string_view>

#include "key_caps.h"
#include "key_names.h"

namespace {

struct KeyCase {
    std::string_view text;
    int code;
};

const KeyCase KeyCases[] = {
    {"E", 0x45},
    {"e", 0x45},
    {"5", 0x35},
    {"NUMPAD5", 0x65},
    {"numpad0", 0x60},
    {"Return", 0x0D},
    {"enter", 0x0D},
    {"BACK", 0x08},
    {"LControl", 0xA2},
    {"RCONTROL", 0xA3},
    {"alt", 0x12},
    {"Left", 0x25},
    {"VK_RIGHT", 0x27},
    {"vk_f", 0x46},
    {"F1", 0x70},
    {"f12", 0x7B},
    {"F24", 0x87},
    {"69", 69},
    {"0x45", 0x45},
    {"0X4e", 0x4E},
    {"254", 254},
    {"01", 1},
    {"012", 12},
    {"NONE", KeyOff},
    {"none", KeyOff},
    {"", NoKeyCode},
    {"Ee", NoKeyCode},
    {"255", NoKeyCode},
    {"0x100", NoKeyCode},
    {"00", NoKeyCode},
    {"-5", NoKeyCode},
    {"F0", NoKeyCode},
    {"F25", NoKeyCode},
    {"NUMPAD10", NoKeyCode},
    {"VK_", NoKeyCode},
    {"0x", NoKeyCode},
    {"E ", NoKeyCode},
    {"!", NoKeyCode},
    {"123456789", NoKeyCode},
    {"0xfe", 0xFE},
    {"0x4g", NoKeyCode},
    {"0x4/", NoKeyCode},
    {"0x000000045", NoKeyCode},
    {"1a", NoKeyCode},
    {"~", NoKeyCode},
    {"{", NoKeyCode},
    {"F1x", NoKeyCode},
    {"G5", NoKeyCode},
    {"NUMPAD", NoKeyCode},
    {"NUMPAD:", NoKeyCode},
    {"NUMPAD/", NoKeyCode},
    {"NUMPEDS", NoKeyCode},
    {"SPACEBAR", NoKeyCode},
    {"VK_NUMPAD5", 0x65},
};

TEST(KeyNames, EachValueNamesItsKeyOrNone) {
    for (const KeyCase& c : KeyCases) {
        EXPECT_EQ(KeyCodeOfSetting(c.text), c.code) << '"' << c.text << '"';
    }
}

TEST(KeyNames, PromptsNameAKeyAsASettingWould) {
    const KeyCase names[] = {
        {"F", 0x46},      {"7", 0x37},    {"SPACE", 0x20},    {"NUMPAD5", 0x65}, {"F5", 0x74},
        {"RETURN", 0x0D}, {"BACK", 0x08}, {"LCONTROL", 0xA2}, {"key 7", 7},      {"0", 0x30},
        {"9", 0x39},      {"A", 0x41},    {"Z", 0x5A},        {"NUMPAD0", 0x60}, {"NUMPAD9", 0x69},
        {"F1", 0x70},     {"F24", 0x87},  {"key 91", 0x5B},   {"key 47", 0x2F},  {"MULTIPLY", 0x6A},
        {"key 136", 0x88}};
    for (const KeyCase& c : names) {
        EXPECT_EQ(KeyNameOfCode(c.code), c.text) << c.code;
        if (!c.text.starts_with("key ")) { // a code with no name reads back as none
            EXPECT_EQ(KeyCodeOfSetting(KeyNameOfCode(c.code)), c.code) << c.code;
        }
    }
}

// What a prompt or a button shows for a key: the word the player's keyboard prints on it, in
// the player's language where the keyboards of that language print another one; the keys that
// carry no word by the name its players use; a key no keyboard names alike by its settings name.
struct KeyCapCase {
    int code;
    Language language;
    std::string_view shown;
};

const KeyCapCase KeyCapCases[] = {
    {'E', English, "E"},
    {'E', Russian, "E"},
    {'7', French, "7"},
    {0x60, English, "Num 0"},
    {0x65, German, "Num 5"},
    {0x69, Polish, "Num 9"},
    {0x70, English, "F1"},
    {0x74, French, "F5"},
    {0x87, Italian, "F24"},
    {0x0D, English, "Enter"},
    {0x0D, French, "Entrée"},
    {0x0D, German, "Eingabe"},
    {0x0D, Italian, "Invio"},
    {0x0D, Spanish, "Intro"},
    {0x0D, MexicanSpanish, "Enter"},
    {0x0D, BrazilianPortuguese, "Enter"},
    {0x0D, Russian, "Enter"},
    {0x08, English, "Backspace"},
    {0x08, German, "Backspace"},
    {0xA2, English, "Left Ctrl"},
    {0xA2, French, "Ctrl gauche"},
    {0xA2, German, "Strg links"},
    {0xA2, Polish, "Lewy Ctrl"},
    {0xA2, Russian, "Левый Ctrl"},
    {0xA3, Italian, "Ctrl destro"},
    {0x11, German, "Strg"},
    {0x11, Spanish, "Ctrl"},
    {0x12, French, "Alt"},
    {0xA5, English, "Right Alt"},
    {0xA5, French, "Alt Gr"},
    {0xA4, German, "Alt"},
    {0x1B, English, "Esc"},
    {0x1B, French, "Échap"},
    {0x20, English, "Space"},
    {0x20, French, "Espace"},
    {0x20, Russian, "Пробел"},
    {0x20, Japanese, "スペース"},
    {0x26, Korean, "위쪽 화살표"},
    {0x28, SimplifiedChinese, "下箭头"},
    {0x0D, TraditionalChinese, "Enter"},
    {0x25, English, "Left Arrow"},
    {0x27, Spanish, "Flecha derecha"},
    {0x2E, English, "Delete"},
    {0x2E, German, "Entf"},
    {0x2E, MexicanSpanish, "Supr"},
    {0x24, German, "Pos1"},
    {0x24, French, "Home"},
    {0x6B, English, "Num +"},
    {0xBB, French, "+"},
    {0xBA, English, "OEM_1"},
    {0x5B, English, "key 91"},
    {0x5B, LanguageCount, "key 91"},
    {0x0D, LanguageCount, "Enter"},
};

TEST(KeyCaps, EachKeyAsThePlayersKeyboardNamesIt) {
    for (const KeyCapCase& c : KeyCapCases) {
        std::string shown = "Press ";
        AppendKeyCapName(shown, c.code, c.language);
        EXPECT_EQ(shown, "Press " + std::string(c.shown)) << c.code << " in " << c.language;
    }
}

// Every key a settings file can name has a name a prompt can show in every language, none of
// them empty and none a settings name in capitals (NUMPAD5, LCONTROL, RETURN).
TEST(KeyCaps, NoKeyShowsItsSettingsName) {
    for (int code = 1; code <= 254; ++code) {
        const std::string setting = KeyNameOfCode(code);
        if (setting.size() < 2 || setting.starts_with("key ") || setting.starts_with("OEM_")) {
            continue; // a letter or digit shows as itself; a code with no name as "key N"
        }
        for (int language = 0; language < LanguageCount; ++language) {
            std::string shown;
            AppendKeyCapName(shown, code, static_cast<Language>(language));
            EXPECT_FALSE(shown.empty()) << code;
            if (setting.size() > 3) {
                EXPECT_NE(shown, setting) << code << " in " << language;
            }
        }
    }
}

} // namespace
