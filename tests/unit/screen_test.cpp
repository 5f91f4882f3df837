// The StatusLine and menu lines as the emulated game sees them: the native sequence, the
// rectangle geometry at another resolution, and a caption that wraps onto two lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "natives.h"
#include "screen.h"

namespace {

void (*drawStep)() = nullptr;

void DrawingScript() {
    while (true) {
        drawStep();
        scriptWait(0);
    }
}

// Runs one frame of `step` and returns the names of the natives it called, in order.
std::vector<std::string> RunAndTrace(Game& game, void (*step)()) {
    drawStep = step;
    std::FILE* trace = std::tmpfile();
    game.SetTraceFile(trace);
    game.BeginLoading("Probe", nullptr);
    scriptRegister(nullptr, DrawingScript);
    game.EndLoading();
    game.RunFrames(1);
    game.SetTraceFile(nullptr);
    std::rewind(trace);
    std::vector<std::string> names;
    char line[4096];
    while (std::fgets(line, sizeof line, trace) != nullptr) {
        std::istringstream fields(line);
        std::string frame, plugin, hash, name;
        std::getline(fields, frame, '\t');
        std::getline(fields, plugin, '\t');
        std::getline(fields, hash, '\t');
        std::getline(fields, name, '\t');
        names.push_back(name);
    }
    std::fclose(trace);
    return names;
}

const std::vector<std::string> TextSettings = {"SET_TEXT_FONT",       "SET_TEXT_SCALE",
                                               "SET_TEXT_COLOUR",     "SET_TEXT_CENTRE",
                                               "SET_TEXT_DROPSHADOW", "SET_TEXT_EDGE"};

TEST(StatusLine, NativeSequenceAndPlacement) {
    Game game;
    SetStatusLine("Press E to shop.");
    const auto names = RunAndTrace(game, DrawStatusLine);
    const std::vector<std::string> expected = {
        "SET_TEXT_FONT", "SET_TEXT_SCALE",  "SET_TEXT_COLOUR",
        "SET_TEXT_WRAP", "SET_TEXT_CENTRE", "SET_TEXT_DROPSHADOW",
        "SET_TEXT_EDGE", "_SET_TEXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING",
        "_DRAW_TEXT"};
    EXPECT_EQ(names, expected);
    ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
    const TextDraw& t = game.world.lastFrame.texts[0];
    EXPECT_EQ(t.text, "Press E to shop.");
    EXPECT_FLOAT_EQ(t.x, 0.5f);
    EXPECT_FLOAT_EQ(t.y, 0.95f);
    EXPECT_FLOAT_EQ(t.scale, 0.55f);
    EXPECT_TRUE(t.centre);
    std::string status;
    EXPECT_TRUE(StatusOf(game.world.lastFrame, 0, &status));
    EXPECT_EQ(status, "Press E to shop.");
}

TEST(StatusLine, EmptyTextStillMakesTheCalls) {
    Game game;
    SetStatusLine("");
    const auto names = RunAndTrace(game, DrawStatusLine);
    EXPECT_EQ(names.size(), 10u);
    std::string status = "unset";
    EXPECT_TRUE(StatusOf(game.world.lastFrame, 0, &status));
    EXPECT_EQ(status, "");
}

void DrawTitleLine() {
    DrawMenuLine(Store247MenuMember, "24/7", 270.0f, 15.0f, 18.0f, 5.0f, false, true);
}

TEST(MenuLine, TextPassMeasuringPassThenRectangle) {
    Game game;
    const auto names = RunAndTrace(game, DrawTitleLine);
    std::vector<std::string> expected = {"GET_SCREEN_RESOLUTION"};
    expected.insert(expected.end(), TextSettings.begin(), TextSettings.end());
    expected.insert(expected.end(),
                    {"_SET_TEXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING", "_DRAW_TEXT"});
    expected.insert(expected.end(), TextSettings.begin(), TextSettings.end());
    expected.insert(expected.end(),
                    {"_SET_TEXT_GXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING",
                     "_GET_TEXT_SCREEN_LINE_COUNT", "_GET_TEXT_SCALE_HEIGHT", "DRAW_RECT"});
    EXPECT_EQ(names, expected);
}

TEST(MenuLine, TitleGeometryFollowsTheResolution) {
    Game game;
    game.world.screenWidth = 1920;
    game.world.screenHeight = 1080;
    RunAndTrace(game, DrawTitleLine);
    ASSERT_EQ(game.world.lastFrame.rects.size(), 1u);
    const RectDraw& r = game.world.lastFrame.rects[0];
    EXPECT_FLOAT_EQ(r.w, 270.0f / 1920.0f);
    EXPECT_FLOAT_EQ(r.x, 270.0f / 1920.0f / 2.0f); // spans from the left edge
    EXPECT_NEAR(r.y - r.h / 2.0f, 18.0f / 1080.0f + 0.00278f, 1e-6f);
    EXPECT_EQ(r.colour.g, 153); // the 24/7 title colour
    const TextDraw& t = game.world.lastFrame.texts[0];
    EXPECT_EQ(t.font, 1);
    EXPECT_FLOAT_EQ(t.scale, 0.5f);
}

// Indented far to the right, so that the longer caption runs past the screen's edge.
void DrawShortAndLongCaptions() {
    DrawMenuLine(InventoryMenuMember, "Short", 270.0f, 9.0f, 60.0f, 900.0f, false, false);
    DrawMenuLine(InventoryMenuMember, "A caption long enough to wrap onto a second line", 270.0f,
                 9.0f, 96.0f, 900.0f, false, false);
}

TEST(MenuLine, CaptionOnTwoLinesGetsABackgroundOneLineHigher) {
    Game game;
    RunAndTrace(game, DrawShortAndLongCaptions);
    ASSERT_EQ(game.world.lastFrame.rects.size(), 2u);
    const float lineHeight = 0.35f * 0.0715f; // what _GET_TEXT_SCALE_HEIGHT answers here
    EXPECT_NEAR(game.world.lastFrame.rects[1].h - game.world.lastFrame.rects[0].h, lineHeight,
                1e-6f);
}

struct StyleCase {
    bool highlighted, title;
    Colour text, background;
};

class MenuLineStyleTest : public ::testing::TestWithParam<StyleCase> {};

StyleCase styleUnderTest;
void DrawStyledLine() {
    DrawMenuLine(LiquorStoreMenuMember, "Piswasser", 270.0f, 9.0f, 60.0f, 9.0f,
                 styleUnderTest.highlighted, styleUnderTest.title);
}

TEST_P(MenuLineStyleTest, ColoursOfEachStyle) {
    Game game;
    styleUnderTest = GetParam();
    RunAndTrace(game, DrawStyledLine);
    const TextDraw& t = game.world.lastFrame.texts[0];
    const RectDraw& r = game.world.lastFrame.rects[0];
    EXPECT_EQ(std::vector<int>({t.colour.r, t.colour.g, t.colour.b, t.colour.a}),
              std::vector<int>({GetParam().text.r, GetParam().text.g, GetParam().text.b, 255}));
    EXPECT_EQ(std::vector<int>({r.colour.r, r.colour.g, r.colour.b, r.colour.a}),
              std::vector<int>({GetParam().background.r, GetParam().background.g,
                                GetParam().background.b, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MenuLineStyleTest,
    ::testing::Values(StyleCase{false, false, {255, 255, 255, 255}, {0, 0, 0, 255}},
                      StyleCase{true, false, {0, 0, 0, 255}, {255, 255, 255, 255}},
                      StyleCase{false, true, {255, 255, 255, 255}, {204, 0, 0, 255}},
                      // both flags: the title style in full
                      StyleCase{true, true, {255, 255, 255, 255}, {204, 0, 0, 255}}));

} // namespace
