// The world set-up the scenario runner does through more than one value (world_setup.cpp).
#pragma once

#include "scenario/trigger_points.h"
#include "world.h"

void SetCash(World& world, int character, int amount);
void StandAt(PlayerState& player, const TriggerPoint& point, const float* offset);
