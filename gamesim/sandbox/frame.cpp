// The page's frame: parts of the state document (the same names and values a scenario checks)
// and the texts' layout by pictures/text_layout.h.
#include "sandbox/frame.h"

#include "game.h"
#include "scenario/state_json.h"
#include "pictures/text_layout.h"

namespace {

// The layout of every text of the last completed frame, in the order of screen.texts.
Json TextLayouts(const World& world) {
    Json layouts = Json::array();
    for (const TextDraw& t : world.lastFrame.texts) {
        const TextLayout layout = LayoutText(t);
        Json lines = Json::array();
        for (const TextLine& line : layout.lines) {
            Json runs = Json::array();
            for (const TextRun& run : line.runs) {
                runs.push_back(
                    Json{{"text", run.text}, {"start", run.start}, {"width", run.width}});
            }
            lines.push_back(Json{{"left", line.left},
                                 {"top", line.top},
                                 {"width", line.width},
                                 {"anchor", line.anchor},
                                 {"runs", std::move(runs)}});
        }
        layouts.push_back(Json{{"outline", t.outline},
                               {"line_height", layout.lineHeight},
                               {"anchor_share", layout.anchorShare},
                               {"lines", std::move(lines)}});
    }
    return layouts;
}

} // namespace

Json PageFrame(const Game& game) {
    const World& world = game.world;
    Json screen = ScreenObject(game);
    screen["layout"] = TextLayouts(world);
    screen["resolution"] = Json::array({world.screenWidth, world.screenHeight});
    // The heading is the page's alone: the state document a scenario checks has no such field.
    Json player = PlayerObject(world.player);
    player["heading"] = Shortest(world.player.heading);
    return Json{{"frame", game.Frame()},       {"player", std::move(player)},
                {"cash", CashObject(world)},   {"clock", ClockObject(world.clock)},
                {"screen", std::move(screen)}, {"blips", BlipsArray(game)},
                {"props", PropsArray(game)},   {"controls", ControlsObject(game)}};
}
