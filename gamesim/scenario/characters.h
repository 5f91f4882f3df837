// The three playable characters as gamesim names them: the scenario's word, the game's model,
// the cash statistic and the name Larderwick.ini and gamesim's messages use. In character order
// (0 Michael, 1 Franklin, 2 Trevor), the order of the plug-ins' own tables.
#pragma once

#include <string>

#include "scenario/letters.h"

struct CharacterNames {
    const char* word;     // in scenarios and the state document: "michael"
    const char* model;    // "player_zero"
    const char* cashStat; // "SP0_TOTAL_CASH"
    const char* title;    // the key in Larderwick.ini: "Michael"
};

inline constexpr CharacterNames Characters[3] = {
    {"michael", "player_zero", "SP0_TOTAL_CASH", "Michael"},
    {"franklin", "player_one", "SP1_TOTAL_CASH", "Franklin"},
    {"trevor", "player_two", "SP2_TOTAL_CASH", "Trevor"},
};
inline constexpr int CharacterCount = sizeof(Characters) / sizeof(Characters[0]);

// The character whose model this is, or -1 for any other model. The game hashes a model's name
// with its letters in lower case, so "PLAYER_ZERO" is Michael too.
inline int CharacterOfModel(const std::string& model) {
    for (int c = 0; c < CharacterCount; ++c) {
        if (SameInAnyCase(model, Characters[c].model)) {
            return c;
        }
    }
    return -1;
}

// The character a scenario's word names, in any case ("Franklin", "franklin"), or -1.
inline int CharacterOfWord(const std::string& word) {
    for (int c = 0; c < CharacterCount; ++c) {
        if (SameInAnyCase(word, Characters[c].word)) {
            return c;
        }
    }
    return -1;
}
