// Where the player stands, measured once a tick by PromptStep: the distance to every place and
// the nearest of each kind, the wanted level and the character in control. Owns placeDistance,
// nearestOfKind, wantedLevel and activeCharacter, which ActionStep reads a tick later.
#include "characters.h"
#include "natives.h"
#include "supperwell.h"

// Farther than any place in the world; also where distances start, before anything is measured.
constexpr int OutOfReach = 1000000;

int placeDistance[PlaceCount];
int wantedLevel = 0;
int activeCharacter = 0;
int nearestOfKind[PlaceKindCount];

void ForgetPlaceDistances() {
    for (int& distance : placeDistance) {
        distance = OutOfReach;
    }
    for (int& distance : nearestOfKind) {
        distance = OutOfReach;
    }
}

static int WholeMetres(float distance) {
    // Truncated toward zero; clamped so a far-off position cannot overflow the conversion.
    if (!(distance < static_cast<float>(OutOfReach))) {
        return OutOfReach;
    }
    return static_cast<int>(distance);
}

static void MeasurePlaceDistances(Ped ped) {
    const Vector3 position = GET_ENTITY_COORDS(ped, true);
    for (int& distance : nearestOfKind) {
        distance = OutOfReach;
    }
    for (int i = 0; i < PlaceCount; ++i) {
        const Place& place = PlaceTable[i];
        const int distance = WholeMetres(GET_DISTANCE_BETWEEN_COORDS(
            position.x, position.y, position.z, place.x, place.y, place.z, true));
        placeDistance[i] = distance;
        int& nearest = nearestOfKind[place.kind];
        nearest = distance < nearest ? distance : nearest;
    }
}

// Another model (an animal, say) leaves the last playable character in charge of the cash.
static void NoteActiveCharacter(Ped ped) {
    const int character = PlayableCharacterOf(ped);
    if (character != NoCharacter) {
        activeCharacter = character;
    }
}

void MeasureSurroundings(Ped ped, Player player) {
    MeasurePlaceDistances(ped);
    wantedLevel = GET_PLAYER_WANTED_LEVEL(player);
    NoteActiveCharacter(ped);
}
