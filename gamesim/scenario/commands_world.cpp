// The parsers of the scenario commands that set the world up: the player, where they stand,
// cash, the clock and date, assets, the screen and the game's language and version.
#include <string>
#include <vector>

#include "scenario/characters.h"
#include "scenario/commands_world.h"
#include "scenario/trigger_points.h"

namespace scenario_syntax {

bool ParsePlayer(const Args& a) {
    // The game takes a model name as a C string: a NUL would cut it short there.
    if (a[0].find('\0') != std::string::npos) {
        return a.Fail("a model name holds a NUL character");
    }
    a.command->word = a[0];
    if (const int character = CharacterOfWord(a[0]); character >= 0) {
        a.command->word = Characters[character].model;
    }
    return !a[0].empty() || a.Fail("the model name is empty");
}

bool ParseAt(const Args& a) {
    Command* c = a.command;
    const int count = TriggerPointCount(a[0]);
    if (count > 0) {
        if (a.size() != 2 && a.size() != 5) {
            return a.Fail("at " + a[0] + " takes a number and an optional offset DX DY DZ");
        }
        c->op = Op::AtPoint;
        c->word = a[0];
        if (!a.Integer(1, 1, count, 0, (a[0] + " number").c_str())) {
            return false;
        }
        for (int i = 0; i < 3 && a.size() == 5; ++i) {
            if (!ParseFloat(a[2 + i], &c->offset[i])) {
                return a.Fail("the offset must be three numbers, not \"" + a[2 + i] + "\"");
            }
        }
        return true;
    }
    if (a.size() != 3) {
        return a.Fail("at takes store|restaurant|fridge|motel N [DX DY DZ] or X Y Z");
    }
    c->op = Op::AtCoords;
    for (int i = 0; i < 3; ++i) {
        if (!ParseFloat(a[i], &c->offset[i])) {
            return a.Fail("\"" + a[i] + "\" is neither a place kind nor a coordinate");
        }
    }
    return true;
}

bool ParseCash(const Args& a) {
    if (const int character = CharacterOfWord(a[0]); character >= 0) {
        a.command->number[0] = character;
        return a.Integer(1, -2147483648ll, 2147483647ll, 1, "the cash");
    }
    return a.Fail("cash is for michael, franklin or trevor, not \"" + a[0] + "\"");
}

// HH:MM[:SS] or YYYY-MM-DD: numbers split by one separator, each within its range.
static bool ParseFields(const Args& a, char separator, const long long (*ranges)[2], int least,
                        int most, const char* form) {
    std::vector<std::string> fields(1);
    for (char c : a[0]) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (static_cast<int>(fields.size()) < least || static_cast<int>(fields.size()) > most) {
        return a.Fail(std::string("expected ") + form + ", not \"" + a[0] + "\"");
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!ParseInteger(fields[i], ranges[i][0], ranges[i][1], &a.command->number[i])) {
            return a.Fail(std::string("expected ") + form + " with each part in range, not \"" +
                          a[0] + "\"");
        }
    }
    return true;
}

bool ParseClock(const Args& a) {
    static const long long ranges[][2] = {{0, 23}, {0, 59}, {0, 59}};
    return ParseFields(a, ':', ranges, 2, 3, "HH:MM or HH:MM:SS");
}

bool ParseDate(const Args& a) {
    static const long long ranges[][2] = {{MinYear, MaxYear}, {1, 12}, {1, 31}};
    if (!ParseFields(a, '-', ranges, 3, 3, "YYYY-MM-DD")) {
        return a.Fail("expected YYYY-MM-DD with the year from " + std::to_string(MinYear) + " to " +
                      std::to_string(MaxYear) +
                      " (what the game's clock shows), the month and day in range, not \"" + a[0] +
                      "\"");
    }
    return true;
}

bool ParseAssets(const Args& a) {
    if (a[0] == "never") {
        a.command->number[0] = -1;
        return true;
    }
    return a.Integer(0, 0, 100000, 0, "the asset delay");
}

bool ParseResolution(const Args& a) {
    if (!a.Integer(0, MinScreenWidth, MaxScreenWidth, 0, "the width") ||
        !a.Integer(1, MinScreenHeight, MaxScreenHeight, 1, "the height")) {
        return false;
    }
    if (a.command->number[0] * a.command->number[1] > MaxScreenPixels) {
        return a.Fail("a screen of " + a[0] + " x " + a[1] + " has more than " +
                      std::to_string(MaxScreenPixels) + " pixels");
    }
    return true;
}

// The safe-zone setting as the game reports it: 1.0 at its maximum, 0.9 at its minimum.
bool ParseSafeZone(const Args& a) {
    float size = 0;
    if (!ParseFloat(a[0], &size) || !(size >= 0.5f && size <= 1.0f)) {
        return a.Fail("the safe zone must be a number from 0.5 to 1.0, not \"" + a[0] + "\"");
    }
    a.command->offset[0] = size;
    return true;
}

// The game's language numbers: 0 American English up to 12 Simplified Chinese; -1 undefined.
bool ParseLanguage(const Args& a) {
    return a.Integer(0, -1, 12, 0, "the language");
}

// The builds ScriptHookV numbers: the legacy edition's from 0, the enhanced edition's from 1001;
// -1 is its answer for a build it does not know.
bool ParseGameVersion(const Args& a) {
    return a.Integer(0, -1, 65535, 0, "the game version");
}

} // namespace scenario_syntax
