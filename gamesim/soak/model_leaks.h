// The invariant that no plug-in leaves a prop model asked for: kept apart from the inventory's
// checks in invariants.cpp, since it needs only the world.
#pragma once

#include <string>

struct World;

// What is wrong, or empty: a model Larderwick asked the game to load and has not released by the
// time nothing is being consumed, or any model Supperwell has not released.
std::string ModelLeftRequested(const World& world, int larderwick, int supperwell, bool consuming);
