// Recognises the playable characters by the model of a ped.
#include "characters.h"

#include "natives.h"

// Indexed by the Character enum, so the order must stay Michael, Franklin, Trevor.
static const char* const CharacterModels[CharacterCount] = {"player_zero", "player_one",
                                                            "player_two"};

// character must be 0 to CharacterCount - 1: unlike CharacterName, nothing here checks the range
// before indexing.
bool PedIsCharacter(Ped ped, int character) {
    return IS_PED_MODEL(ped, GET_HASH_KEY(CharacterModels[character]));
}

int PlayableCharacterOf(Ped ped) {
    int found = NoCharacter;
    for (int character = 0; character < CharacterCount; ++character) {
        if (PedIsCharacter(ped, character)) {
            found = character;
        }
    }
    return found;
}

const char* CharacterName(int character) {
    static const char* const Names[CharacterCount] = {"Michael", "Franklin", "Trevor"};
    // Any value outside 0-2, not only NoCharacter, gives "nobody".
    return character >= 0 && character < CharacterCount ? Names[character] : "nobody";
}
