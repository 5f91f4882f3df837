// What the scenario commands that set up the world do to it beyond setting one value: a
// character's cash by its statistic, and a move to a place that leaves the player facing the way
// they went.
#include "scenario/world_setup.h"

#include <cmath>

#include "scenario/characters.h"

void SetCash(World& world, int character, int amount) {
    world.stats[GameHash(Characters[character].cashStat)] = amount;
}

void StandAt(PlayerState& player, const TriggerPoint& point, const float* offset) {
    const float x = point.x + offset[0];
    const float y = point.y + offset[1];
    // A move stands in for a walk, so the player ends facing the way they went; a step on the
    // spot (or up and down only) leaves them facing as they were.
    const double dx = static_cast<double>(x) - player.x;
    const double dy = static_cast<double>(y) - player.y;
    if (dx * dx + dy * dy >= 0.01) {
        // From 0 up to 360, due north being 0 rather than -0.
        const double heading = std::atan2(-dx, dy) * 180.0 / 3.14159265358979323846;
        const float wrapped = static_cast<float>(std::fmod(heading + 360.0, 360.0));
        player.heading = wrapped >= 360.0F ? 0.0F : wrapped;
    }
    player.x = x;
    player.y = y;
    player.z = point.z + offset[2];
}
