// The three playable characters as gamesim names them: the scenario's word, the game's model,
// the cash statistic and the name Larderwick.ini and gamesim's messages use. In character order
// (0 Michael, 1 Franklin, 2 Trevor), the order of the plug-ins' own tables.
#pragma once

#include <string>
#include <string_view>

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

// The character whose model this is, or -1 for any other model. The game hashes a model's name
// with its letters in lower case, so "PLAYER_ZERO" is Michael too.
inline int CharacterOfModel(const std::string& model) {
    for (int c = 0; c < 3; ++c) {
        const std::string_view name = Characters[c].model;
        bool same = model.size() == name.size();
        for (std::size_t i = 0; same && i < name.size(); ++i) {
            const char letter =
                model[i] >= 'A' && model[i] <= 'Z' ? model[i] - 'A' + 'a' : model[i];
            same = letter == name[i];
        }
        if (same) {
            return c;
        }
    }
    return -1;
}
