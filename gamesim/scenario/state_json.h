// The state document: everything a scenario can check and --state writes, built from the game
// as it stands between frames. Its layout is the one scenario paths name (player.health,
// screen.menu.Larderwick.lines.2, files.Larderwick.ini, ...).
#pragma once

#include "game.h"
#include "scenario/reader.h"

Json StateDocument(const Game& game);

// The part of the document a path (of an `expect`) can lead into, alone: a check then builds what
// it looks at and reads no file but those the path can name, rather than the whole document.
Json StateForPath(const Game& game, const std::string& path);

// Parts of the document on their own, for the sandbox page's stream of frames.
Json PlayerObject(const PlayerState& player);
Json CashObject(const World& world);
Json ClockObject(const GameClock& clock);
Json ScreenObject(const Game& game);
Json ControlsObject(const Game& game);
Json GameStatesObject(const World& world);
Json BlipsArray(const Game& game);
Json PropsArray(const Game& game);

// A 32-bit float as the shortest decimal that reads back as the same float, so 33.96f shows as
// 33.96 rather than 33.959999084472656.
double Shortest(float value);

// The plug-in's name for a plug-in index of the world's records, or null for none.
Json PluginName(const Game& game, int plugin);
