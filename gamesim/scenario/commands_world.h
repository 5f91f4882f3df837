// The parsers of the scenario commands that set the world up, for the commands' table.
#pragma once

#include "scenario/syntax.h"

namespace scenario_syntax {

bool ParsePlayer(const Args& a);
bool ParseAt(const Args& a);
bool ParseCash(const Args& a);
bool ParseClock(const Args& a);
bool ParseDate(const Args& a);
bool ParseAssets(const Args& a);
bool ParseResolution(const Args& a);
bool ParseSafeZone(const Args& a);
bool ParseLanguage(const Args& a);
bool ParseGameVersion(const Args& a);

} // namespace scenario_syntax
