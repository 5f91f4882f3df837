// The commands that set up the game and the world before or between runs: frame rate, boot time,
// the character, where they stand, cash, health, wanted level, vehicle, death, arrest, what the
// game is busy with and what the ped does, clock and date, asset delays, key repeat, the game's
// version and the screen. A character's cash goes by its statistic, and a move to a place leaves
// the player facing the way they went.
#include <cmath>
#include <cstdint>

#include "game.h"
#include "text_metrics.h"
#include "scenario/characters.h"
#include "scenario/play.h"
#include "scenario/syntax.h"
#include "scenario/trigger_points.h"

namespace {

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

// The game taking the player's control is the same control a script takes: `control on` gives it
// back whoever took it.
void SetGameState(World& world, const std::string& name, bool on) {
    GameStates& s = world.states;
    bool* const flags[] = {&s.pauseMenu, &s.cutscene, &s.mission,
                           &s.switching, &s.phone,    &s.loading};
    const char* const names[] = {"pausemenu", "cutscene", "mission",
                                 "switching", "phone",    "loading"};
    for (std::size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i) {
        if (name == names[i]) {
            *flags[i] = on;
        }
    }
    if (name == "control") {
        world.player.control = on;
        world.player.controlTakenBy = -1;
    }
}

} // namespace

// The player's own state: model, place, cash, health, wanted level, vehicle, dead, arrested and
// what the ped does. False for a command of another kind.
static bool SetUpPlayer(Game& game, const Command& c) {
    World& world = game.world;
    PlayerState& player = world.player;
    const int n = static_cast<int>(c.number[0]);
    switch (c.op) {
    case Op::Player:
        game.SetPlayerModel(c.word);
        return true;
    case Op::AtPoint:
        StandAt(player, TriggerPointOf(c.word, n), c.offset);
        return true;
    case Op::AtCoords:
        StandAt(player, TriggerPoint{0, 0, 0}, c.offset);
        return true;
    case Op::Cash:
        SetCash(world, n, static_cast<int>(c.number[1]));
        return true;
    case Op::Health:
        // A fall in health is damage, which a player kept from harm does not take.
        if (!player.invincible || n >= player.health) {
            player.health = n;
        }
        return true;
    case Op::MaxHealth:
        player.maxHealth = n;
        return true;
    case Op::Wanted:
        player.wanted = n;
        return true;
    case Op::Vehicle:
        player.inVehicle = c.flag;
        return true;
    case Op::Dead:
        player.dead = c.flag;
        return true;
    case Op::Arrested:
        player.arrested = c.flag;
        return true;
    case Op::PedDoing:
        world.states.activity = static_cast<PedActivity>(n);
        return true;
    default:
        return false;
    }
}

// The clock and date, and the player's screen: its size, safe zone and the game's language.
static bool SetUpClockAndScreen(World& world, const Command& c) {
    const int n = static_cast<int>(c.number[0]);
    switch (c.op) {
    case Op::Clock:
        world.clock.hour = n;
        world.clock.minute = static_cast<int>(c.number[1]);
        world.clock.second = static_cast<int>(c.number[2]);
        return true;
    case Op::Date:
        static_assert(scenario_syntax::MinYear == FirstClockYear &&
                          scenario_syntax::MaxYear == LastClockYear,
                      "a scenario sets the dates the game's clock shows");
        world.clock.year = n;
        world.clock.month = static_cast<int>(c.number[1]) - 1; // the game counts months from 0
        world.clock.day = static_cast<int>(c.number[2]);
        return true;
    case Op::Resolution:
        world.screenWidth = n;
        world.screenHeight = static_cast<int>(c.number[1]);
        SetTextWidthScale(WidthScaleOf(world));
        return true;
    case Op::SafeZone:
        world.safeZone = c.offset[0];
        return true;
    case Op::Language:
        world.language = n;
        return true;
    default:
        return false;
    }
}

// The game itself: frame rate, boot tick, what it is busy with, its scripts and fades, assets,
// keyboard repeat and version.
static void SetUpGame(Game& game, const Command& c) {
    const int n = static_cast<int>(c.number[0]);
    switch (c.op) {
    case Op::Fps:
        game.SetFps(n);
        break;
    case Op::Boot:
        game.SetBoot(static_cast<std::uint32_t>(c.number[0]));
        break;
    case Op::GameState:
        if (c.word == "pausemenu" && !c.flag) {
            game.ClosePauseMenu();
        } else {
            SetGameState(game.world, c.word, c.flag);
        }
        break;
    case Op::Scripts:
        if (c.word == "restart") {
            game.RestartScripts();
        } else {
            game.SetPauseStopsScripts(c.flag);
        }
        break;
    case Op::Fade:
        game.FadeScreen(c.flag, n,
                        c.flag ? "the game's own script fades the screen in"
                               : "the game's own script fades the screen out");
        break;
    case Op::Assets:
        game.SetAssetDelay(n);
        break;
    case Op::Repeat:
        game.SetKeyRepeat(c.flag);
        break;
    case Op::GameVersion:
        game.SetGameVersion(n);
        break;
    default:
        break;
    }
}

void SetUp(Play& play, const Command& c) {
    if (!SetUpPlayer(play.game, c) && !SetUpClockAndScreen(play.game.world, c)) {
        SetUpGame(play.game, c);
    }
}
