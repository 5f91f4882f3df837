// How the emulated game places a text by its justification and wrap, as a script sets them up
// with the natives: centred on x, from x, or ending at the wrap's end (the screen's right edge
// with no wrap set), anchored to the safe zone with the text, the last of SET_TEXT_CENTRE and
// SET_TEXT_JUSTIFICATION winning, the wrap's room deciding where lines break, and every setting
// falling back after the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "natives.h"
#include "text_metrics.h"

namespace {

enum Setting { Nothing, CentreOn, CentreOff, Justify0, Justify1, Justify2 };

struct Case {
    const char* name;
    Setting first, second; // in this order
    bool wrap;
    float wrapStart, wrapEnd;
    bool anchored; // to the top left of a safe zone of 0.9: 0.05 from the left edge at 16:9
    Justify justify;
    float left, right; // where "ABCD" (0.09 wide) lies, drawn at x 0.3
    int lines;         // what the game counts for "AAAA AAAA AAAA" (0.315 wide) there
};

const Case Cases[] = {
    {"nothing set", Nothing, Nothing, false, 0, 0, false, Justify::Left, 0.3f, 0.39f, 1},
    {"SET_TEXT_CENTRE(1)", CentreOn, Nothing, false, 0, 0, false, Justify::Centre, 0.255f, 0.345f,
     1},
    {"centre, wrapped", Justify0, Nothing, true, 0.1f, 0.4f, false, Justify::Centre, 0.255f, 0.345f,
     2},
    {"left, wrapped", Justify1, Nothing, true, 0.1f, 0.4f, false, Justify::Left, 0.3f, 0.39f, 3},
    {"right, no wrap: the screen's edge", Justify2, Nothing, false, 0, 0, false, Justify::Right,
     0.91f, 1.0f, 1},
    {"right, wrapped", Justify2, Nothing, true, 0.1f, 0.4f, false, Justify::Right, 0.31f, 0.4f, 2},
    {"right, then SET_TEXT_CENTRE(0)", Justify2, CentreOff, true, 0.1f, 0.4f, false, Justify::Left,
     0.3f, 0.39f, 3},
    {"centred, then right", CentreOn, Justify2, true, 0.1f, 0.4f, false, Justify::Right, 0.31f,
     0.4f, 2},
    {"anchored, right, wrapped", Justify2, Nothing, true, 0.1f, 0.6f, true, Justify::Right, 0.56f,
     0.65f, 1},
    {"anchored, right, no wrap", Justify2, Nothing, false, 0, 0, true, Justify::Right, 0.91f, 1.0f,
     1},
    {"anchored, left", Nothing, Nothing, false, 0, 0, true, Justify::Left, 0.35f, 0.44f, 1},
    {"anchored, centred", CentreOn, Nothing, false, 0, 0, true, Justify::Centre, 0.305f, 0.395f, 1},
};

const Case* current = nullptr;
int countedLines = 0;

void Apply(Setting setting) {
    switch (setting) {
    case CentreOn:
    case CentreOff:
        SET_TEXT_CENTRE(setting == CentreOn);
        break;
    case Justify0:
    case Justify1:
    case Justify2:
        SET_TEXT_JUSTIFICATION(setting - Justify0);
        break;
    case Nothing:
        break;
    }
}

void SetUp(const Case& c) {
    SET_TEXT_SCALE(0.0f, 1.0f);
    Apply(c.first);
    Apply(c.second);
    if (c.wrap) {
        SET_TEXT_WRAP(c.wrapStart, c.wrapEnd);
    }
}

// The case's text measured and drawn, then a text with nothing set.
void DrawCase() {
    const Case& c = *current;
    SetUp(c);
    _SET_TEXT_GXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING("AAAA AAAA AAAA");
    countedLines = _GET_TEXT_SCREEN_LINE_COUNT(0.3f, 0.5f);
    if (c.anchored) {
        SET_SCRIPT_GFX_ALIGN('L', 'T');
        SET_SCRIPT_GFX_ALIGN_PARAMS(0.0f, 0.0f, 0.0f, 0.0f);
    }
    SetUp(c);
    _SET_TEXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING("ABCD");
    _DRAW_TEXT(0.3f, 0.5f, 0);
    _SET_TEXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING("after");
    _DRAW_TEXT(0.3f, 0.6f, 0);
    RESET_SCRIPT_GFX_ALIGN();
}

void Script() {
    while (true) {
        DrawCase();
        scriptWait(0);
    }
}

TEST(Justification, PlacesAndWrapsAsTheGameDoes) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        Game game;
        game.world.safeZone = c.anchored ? 0.9f : 1.0f;
        game.BeginLoading("Probe", nullptr);
        scriptRegister(nullptr, Script);
        game.EndLoading();
        game.RunFrames(1);
        EXPECT_EQ(game.faults, std::vector<std::string>());
        EXPECT_EQ(countedLines, c.lines);
        const auto& texts = game.world.lastFrame.texts;
        ASSERT_EQ(texts.size(), 2u);
        const TextDraw& t = texts[0];
        EXPECT_EQ(t.justify, c.justify);
        const LinePlace place = PlaceOfLines(t.justify, t.x, t.wrapMax);
        const float width = TextWidth(t.text, t.font, t.scale);
        const float left = place.anchor - width * place.share;
        EXPECT_NEAR(left, c.left, 1e-5f);
        EXPECT_NEAR(left + width, c.right, 1e-5f);
        // The next text is left-justified again, between the screen's edges.
        const TextDraw& after = texts[1];
        EXPECT_EQ(after.justify, Justify::Left);
        EXPECT_EQ(after.wrapMin, 0.0f);
        EXPECT_EQ(after.wrapMax, 1.0f);
    }
}

int askedJustification = 0;

void AskJustification() {
    SET_TEXT_JUSTIFICATION(askedJustification);
    _SET_TEXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING("x");
    _DRAW_TEXT(0.5f, 0.5f, 0);
}

void JustificationScript() {
    while (true) {
        AskJustification();
        scriptWait(0);
    }
}

// The game knows three justifications; any other value is a fault of the script that asks it.
TEST(Justification, OnlyTheGamesThreeValues) {
    for (const int value : {-1, 0, 2, 3}) {
        SCOPED_TRACE(value);
        askedJustification = value;
        Game game;
        game.BeginLoading("Probe", nullptr);
        scriptRegister(nullptr, JustificationScript);
        game.EndLoading();
        game.RunFrames(1);
        EXPECT_EQ(game.faults.size(), value == 0 || value == 2 ? 0u : 1u);
    }
}

} // namespace
