// Key settings as a player writes them in an INI file: a Windows virtual-key code or a key's
// name, turned into the code the key queries take. Pure: no host or Windows function.
#pragma once

#include <string>
#include <string_view>

// The code a setting names, or NoKeyCode when it names none. A single letter or digit is that
// key; a number of two or more digits (decimal, or hexadecimal after 0x) is a code of 1-254; any
// other word is a key's name in any case, with or without the VK_ its Windows constant carries
// (E, NUMPAD5, RETURN, LCONTROL, F5, ...). "NONE" is KeyOff: the key is switched off.
constexpr int NoKeyCode = -1;
constexpr int KeyOff = 0;
int KeyCodeOfSetting(std::string_view text);

// The name a prompt shows for a key: a letter or digit as itself, any other key by the first name
// of it in the table (SPACE, NUMPAD5, F5), or its code.
std::string KeyNameOfCode(int code);
