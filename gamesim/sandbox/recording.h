// The play on the sandbox page kept as a scenario: the commands that opened the game, everything
// the page did, each at the frame it happened (the frames between two commands become one
// `run N frames`), and on download `expect` lines for where the play ended, so that `gamesim run`
// replays the file and passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "scenario/reader.h"

class Recording {
  public:
    // Starts the recording again, for a new game.
    void Clear();
    // Starts it again after a restart: the play so far, up to `frame`, stays in the text as
    // comments above the new game's, since a scenario cannot restart the plug-ins.
    void KeepAsEarlier(std::uint64_t frame);
    // A command performed after `frame` frames; a `file` command keeps its lines and end.
    void Add(const Command& command, std::uint64_t frame);
    std::size_t Commands() const { return commands_; }
    // The scenario up to now: the commands, the frames since the last one, and checks of the
    // game's cash, health, clock, status texts and saved Larderwick.ini as they stand.
    std::string Text(const Game& game) const;

  private:
    std::vector<std::string> earlier_; // the plays before each restart, as comment lines
    std::size_t restarts_ = 0;
    std::vector<std::string> lines_;
    std::uint64_t frame_ = 0;
    std::size_t commands_ = 0;
};

// What the scenario language can set of a game as `world` stands, as lines that set a new game up
// the same way: character, place, cash, health, wanted level, vehicle, dead, arrested, clock and
// date, and the screen's size, safe zone and language where they are not a new game's. A restart of the plug-ins opens its new game with them.
std::vector<std::string> WorldLines(const World& world);
