// A [Keys] value to the virtual-key code the plug-ins ask for: the names a player writes in any
// case, with or without VK_, codes in decimal and hexadecimal, and what names no key.
#include <gtest/gtest.h>

#include <string_view>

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

} // namespace
