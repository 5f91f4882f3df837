// The three playable characters and how a ped is recognised as one of them: by its model
// (player_zero Michael, player_one Franklin, player_two Trevor).
#pragma once

#include "native_table.h"

enum Character { Michael, Franklin, Trevor, CharacterCount };
constexpr int NoCharacter = -1; // a ped that is none of the three playable models

bool PedIsCharacter(Ped ped, int character);
// Tests the three models in order, a later match overriding an earlier one; NoCharacter when
// none matches.
int PlayableCharacterOf(Ped ped);
// "Michael", "Franklin", "Trevor"; "nobody" for NoCharacter.
const char* CharacterName(int character);
