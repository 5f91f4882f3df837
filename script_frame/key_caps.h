// A key as a player reads it on the screen: the word a keyboard prints on it, in the player's
// language where that language's keyboards print another word (Entrée, Strg, Échap). Pure: no
// host or Windows function.
#pragma once

#include <string>

#include "language.h"

// Appends the name of the key with that virtual-key code: a letter or digit as itself, F5,
// Num 0, Enter, Left Ctrl, Space, in `language`; a key no keyboard names alike by its settings
// name. Appending keeps the room the string has, so a prompt set every tick does not allocate.
void AppendKeyCapName(std::string& out, int code, Language language);
