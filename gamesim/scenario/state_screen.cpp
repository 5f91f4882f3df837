// The state document's screen: the last completed frame's status texts and menus, the
// instructional buttons and movies, the draw lists (texts with their lines and reach, rectangles,
// markers), the fade, and the screen's size, safe zone and language.
#include <string>

#include "scenario/expectation.h"
#include "scenario/state_json.h"
#include "text_metrics.h"

namespace {

// The colour as a four-element array in the order red, green, blue, alpha.
Json ColourArray(const Colour& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// Maps each of the four fade states to its name in the document; the return after the switch is
// reached only for a value outside those four, which then reads as "in".
const char* FadeName(Fade fade) {
    switch (fade) {
    case Fade::In:
        return "in";
    case Fade::FadingOut:
        return "fading_out";
    case Fade::Out:
        return "out";
    case Fade::FadingIn:
        return "fading_in";
    }
    return "in";
}

// Each plug-in's status text and menu of the frame, or null.
void StatusAndMenus(const Game& game, Json* status, Json* menus) {
    // Status texts and menus come from the last completed frame, not one still being drawn.
    const ScreenFrame& frame = game.world.lastFrame;
    *status = Json::object();
    *menus = Json::object();
    // Every plug-in gets a key in both objects, null when it showed nothing, so a check can tell
    // "nothing shown" apart from an unknown plug-in; if two plug-ins share a name, the later one's
    // entry replaces the earlier.
    for (std::size_t i = 0; i < game.Plugins().size(); ++i) {
        const int plugin = static_cast<int>(i);
        const std::string& name = game.Plugins()[i]->name;
        std::string text;
        (*status)[name] = StatusOf(frame, plugin, &text) ? Json(text) : Json(nullptr);
        MenuView menu;
        (*menus)[name] = MenuOf(frame, plugin, &menu) ? Json{{"title", menu.title},
                                                             {"lines", menu.lines},
                                                             {"highlighted", menu.highlighted}}
                                                      : Json(nullptr);
    }
}

// Every movie asked for, and per plug-in the instructional buttons it drew this frame, or null.
void MoviesAndButtons(const Game& game, Json* movies, Json* buttons) {
    const ScreenFrame& frame = game.world.lastFrame;
    *buttons = Json::object();
    for (std::size_t i = 0; i < game.Plugins().size(); ++i) {
        (*buttons)[game.Plugins()[i]->name] = Json(nullptr);
    }
    *movies = Json::array();
    // The movies list holds every movie in the world, whether or not it was drawn; only the
    // buttons depend on the last frame.
    for (const MovieState& m : game.world.movies) {
        movies->push_back(
            Json{{"plugin", PluginName(game, m.plugin)}, {"name", m.name}, {"methods", m.methods}});
        // A movie counts as drawn when its handle appears among the last frame's movie handles.
        bool drawn = false;
        for (int handle : frame.movies) {
            drawn = drawn || handle == m.handle;
        }
        // The range check keeps a movie with no valid owner, such as plug-in index -1, from
        // indexing past the plug-in list.
        if (!drawn || !m.shown || m.plugin < 0 ||
            m.plugin >= static_cast<int>(game.Plugins().size())) {
            continue;
        }
        // Each slot as its buttons and its label: "t_Num 5 Select".
        Json slots = Json::array();
        // For example, a slot with buttons "a" and "b" and the label "Go" becomes "a b Go", and a
        // slot with no buttons is its label alone.
        for (const ButtonSlot& slot : m.slots) {
            std::string text;
            for (const std::string& b : slot.buttons) {
                text += b + ' ';
            }
            slots.push_back(text + slot.label);
        }
        (*buttons)[game.Plugins()[static_cast<std::size_t>(m.plugin)]->name] = slots;
    }
}

Json TextsArray(const Game& game) {
    Json texts = Json::array();
    for (const TextDraw& t : game.world.lastFrame.texts) {
        // The screen lines the game wraps the text into, where its last one ends, and how far
        // to the right they reach.
        const int lines =
            TextLineCount(t.text, t.font, t.scale, t.x, t.justify, t.wrapMin, t.wrapMax);
        // For example, y 0.1 with 2 lines of height 0.03 gives a bottom of 0.16.
        const float bottom = t.y + static_cast<float>(lines) * TextLineHeight(t.scale, t.font);
        texts.push_back(Json{{"plugin", PluginName(game, t.plugin)},
                             {"text", t.text},
                             {"x", Shortest(t.x)},
                             {"y", Shortest(t.y)},
                             {"lines", lines},
                             {"bottom", Shortest(bottom)},
                             {"right", Shortest(TextRightEnd(t.text, t.font, t.scale, t.x,
                                                             t.justify, t.wrapMin, t.wrapMax))},
                             {"font", t.font},
                             {"scale", Shortest(t.scale)},
                             {"colour", ColourArray(t.colour)},
                             {"centre", t.justify == Justify::Centre},
                             {"justification", static_cast<int>(t.justify)}});
    }
    return texts;
}

Json RectsArray(const Game& game) {
    Json rects = Json::array();
    for (const RectDraw& r : game.world.lastFrame.rects) {
        // Rectangles keep their position, size and colour as drawn in the last frame.
        rects.push_back(Json{{"plugin", PluginName(game, r.plugin)},
                             {"x", Shortest(r.x)},
                             {"y", Shortest(r.y)},
                             {"w", Shortest(r.w)},
                             {"h", Shortest(r.h)},
                             {"colour", ColourArray(r.colour)}});
    }
    return rects;
}

Json MarkersArray(const Game& game) {
    Json markers = Json::array();
    for (const MarkerDraw& m : game.world.lastFrame.markers) {
        // The marker's three scale factors go into a single "scale" array.
        markers.push_back(
            Json{{"plugin", PluginName(game, m.plugin)},
                 {"type", m.type},
                 {"x", Shortest(m.x)},
                 {"y", Shortest(m.y)},
                 {"z", Shortest(m.z)},
                 {"scale", Json::array({Shortest(m.sx), Shortest(m.sy), Shortest(m.sz)})},
                 {"colour", ColourArray(m.colour)}});
    }
    return markers;
}

} // namespace

Json ScreenObject(const Game& game) {
    Json status, menus, movies, buttons;
    // These two helpers fill the four objects through their out parameters before the screen
    // object is assembled.
    StatusAndMenus(game, &status, &menus);
    MoviesAndButtons(game, &movies, &buttons);
    // The fade comes from the world's current state, while the texts, rectangles, markers and
    // buttons come from the last completed frame; the resolution is written as [width, height].
    return Json{{"fade", FadeName(game.world.fade)},
                {"status", status},
                {"menu", menus},
                {"texts", TextsArray(game)},
                {"rects", RectsArray(game)},
                {"markers", MarkersArray(game)},
                {"buttons", buttons},
                {"movies", movies},
                {"resolution", Json::array({game.world.screenWidth, game.world.screenHeight})},
                {"safezone", Shortest(game.world.safeZone)},
                {"language", game.world.language}};
}
