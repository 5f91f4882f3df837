// The StatusLine and menu lines as the emulated game sees them: the native sequence, the
// geometry on screens of other shapes and safe zones, the number column, and a caption that
// wraps onto two lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "game.h"
#include "natives.h"
#include "screen.h"
#include "text_metrics.h"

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

const std::vector<std::string> CentredTextSettings = {
    "SET_TEXT_FONT",   "SET_TEXT_SCALE",      "SET_TEXT_COLOUR", "SET_TEXT_WRAP",
    "SET_TEXT_CENTRE", "SET_TEXT_DROPSHADOW", "SET_TEXT_EDGE"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The components the drawn text (not the measured one) went in as.
long ComponentsDrawn(const std::vector<std::string>& names) {
    const auto entry = std::find(names.begin(), names.end(), "_SET_TEXT_ENTRY");
    return std::count(entry, std::find(entry, names.end(), "_DRAW_TEXT"),
                      "_ADD_TEXT_COMPONENT_STRING");
}

// A prompt asks the screen's shape in every frame it shows, and the game for the lines it takes
// only in the first (a line's height only when it takes more than one): the same text on the
// same shape is not measured again.
TEST(StatusLine, NativeSequenceAndPlacement) {
    Game game;
    SetStatusLine("Press E to buy.");
    const auto names = RunAndTrace(game, DrawStatusLine);
    const std::vector<std::string> measure = Joined(
        {{"GET_ASPECT_RATIO"},
         CentredTextSettings,
         {"_SET_TEXT_GXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING", "_GET_TEXT_SCREEN_LINE_COUNT"}});
    const std::vector<std::string> draw =
        Joined({{"SET_SCRIPT_GFX_ALIGN", "SET_SCRIPT_GFX_ALIGN_PARAMS"},
                CentredTextSettings,
                {"_SET_TEXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING", "_DRAW_TEXT",
                 "RESET_SCRIPT_GFX_ALIGN"}});
    EXPECT_EQ(names, Joined({measure, draw}));
    Game again;
    EXPECT_EQ(RunAndTrace(again, DrawStatusLine), Joined({{"GET_ASPECT_RATIO"}, draw}));
    ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
    const TextDraw& t = game.world.lastFrame.texts[0];
    EXPECT_EQ(t.text, "Press E to buy.");
    EXPECT_FLOAT_EQ(t.x, 0.5f);
    EXPECT_FLOAT_EQ(t.y, 0.95f);
    EXPECT_FLOAT_EQ(t.scale, 0.55f);
    EXPECT_EQ(t.justify, Justify::Centre);
    std::string status;
    EXPECT_TRUE(StatusOf(game.world.lastFrame, 0, &status));
    EXPECT_EQ(status, "Press E to buy.");
}

// The StatusLine keeps to the bottom of the safe zone: at the smallest setting (0.9) it rises by
// half the tenth the zone gives up.
TEST(StatusLine, RisesWithASmallerSafeZone) {
    Game game;
    game.world.safeZone = 0.9f;
    SetStatusLine("Press E to shop.");
    RunAndTrace(game, DrawStatusLine);
    ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
    EXPECT_FLOAT_EQ(game.world.lastFrame.texts[0].y, 0.90f);
    EXPECT_FLOAT_EQ(game.world.lastFrame.texts[0].x, 0.5f);
}

// A sentence longer than one component takes, in two-byte letters, reaches the screen whole and
// is never cut inside a letter.
TEST(StatusLine, LongSentenceInSeveralComponents) {
    Game game;
    std::string sentence;
    for (int i = 0; i < 60; ++i) {
        sentence += "\xD0\xB6"; // a Cyrillic letter
    }
    SetStatusLine(sentence);
    const auto names = RunAndTrace(game, DrawStatusLine);
    EXPECT_EQ(ComponentsDrawn(names), 2);
    ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
    EXPECT_EQ(game.world.lastFrame.texts[0].text, sentence);
}

// Letters of two bytes (Cyrillic) and of three (kana, Hangul, Han), behind 0 to 2 ASCII ones so
// that the 99th byte falls on each of a letter's bytes: each component starts and ends between
// characters (the game faults a piece of one), the sentence arrives whole, and it takes the
// fewest components the cut allows (each wastes less than a letter).
TEST(StatusLine, LongSentencesCutBetweenCharacters) {
    const char* const letters[] = {"\xD0\xB6", "\xE3\x81\x82", "\xED\x95\x9C", "\xE8\xB3\xBC"};
    for (const char* letter : letters) {
        for (const std::string prefix : {"", "E", "E "}) {
            Game game;
            game.world.language = 10; // Japanese: the game's fonts hold every letter here
            std::string sentence = prefix;
            for (int i = 0; i < 90; ++i) {
                sentence += letter;
            }
            SetStatusLine(sentence);
            const auto names = RunAndTrace(game, DrawStatusLine);
            SCOPED_TRACE(std::string(letter) + " after \"" + prefix + "\"");
            EXPECT_EQ(game.faults, std::vector<std::string>());
            ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
            EXPECT_EQ(game.world.lastFrame.texts[0].text, sentence);
            const long components = ComponentsDrawn(names);
            const std::size_t room = 99 - (std::strlen(letter) - 1);
            EXPECT_GE(components, static_cast<long>((sentence.size() + 98) / 99));
            EXPECT_LE(components, static_cast<long>((sentence.size() + room - 1) / room));
        }
    }
}

// The game draws Korean, Chinese and Japanese letters only while it runs in one of those
// languages: a text holding them drawn in another is a fault of the emulated game; Cyrillic,
// which every font has, is not.
TEST(StatusLine, FullWidthLettersOnlyInTheirOwnLanguages) {
    const struct {
        const char* text;
        int language;
        bool fault;
    } cases[] = {{"E\xE3\x82\x92\xE6\x8A\xBC\xE3\x81\x99", 10, false},
                 {"E\xE3\x82\x92\xE6\x8A\xBC\xE3\x81\x99", 0, true},
                 {"\xED\x95\x9C", 8, false},
                 {"\xED\x95\x9C", 7, true},
                 {"\xE8\xB3\xBC", 9, false},
                 {"\xE8\xB3\xBC", 11, true},
                 {"\xE8\xB3\xBC", 12, false},
                 {"\xD0\xB6", 0, false}};
    for (const auto& c : cases) {
        Game game;
        game.world.language = c.language;
        SetStatusLine(c.text);
        RunAndTrace(game, DrawStatusLine);
        EXPECT_EQ(game.faults.size(), c.fault ? 1u : 0u) << c.text << " in " << c.language;
    }
}

// Cut every 99 bytes where no character is split: 250 letters go in as 99, 99 and 52.
TEST(StatusLine, SentenceOfThreeComponents) {
    Game game;
    const std::string sentence(250, 'a');
    SetStatusLine(sentence);
    const auto names = RunAndTrace(game, DrawStatusLine);
    EXPECT_EQ(ComponentsDrawn(names), 3);
    ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
    EXPECT_EQ(game.world.lastFrame.texts[0].text, sentence);
    // The next frame cuts it again in the room the first one kept.
    game.RunFrames(1);
    ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
    EXPECT_EQ(game.world.lastFrame.texts[0].text, sentence);
}

// A prompt the game wraps onto more lines rises by them, so its last line keeps the bottom of
// the safe zone; on a screen where it fits on one line it keeps its place. The shape is asked
// in every frame, so the change shows in the next one.
TEST(StatusLine, WrappedPromptRisesByItsLines) {
    const std::string prompt = "You need to lose the police before you can stay in the motel.";
    const float lineHeight = 0.55f * 0.0715f; // what _GET_TEXT_SCALE_HEIGHT answers here
    struct {
        int width, height;
        float zone;
        int lines;
    } const cases[] = {{1024, 768, 1.0f, 2},
                       {1280, 1024, 0.9f, 2},
                       {1920, 1080, 1.0f, 1},
                       {1280, 1024, 1.0f, 2},
                       {2560, 1080, 0.9f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Game game;
        game.world.screenWidth = c.width;
        game.world.screenHeight = c.height;
        game.world.safeZone = c.zone;
        SetTextWidthScale(WidthScaleOf(game.world));
        SetStatusLine(prompt);
        RunAndTrace(game, DrawStatusLine);
        ASSERT_EQ(game.world.lastFrame.texts.size(), 1u);
        const TextDraw& t = game.world.lastFrame.texts[0];
        EXPECT_EQ(TextLineCount(t.text, t.font, t.scale, t.x, t.justify, t.wrapMin, t.wrapMax),
                  c.lines);
        const float bottomOfZone = 1.0f - (1.0f - c.zone) * 0.5f;
        EXPECT_FLOAT_EQ(t.y + static_cast<float>(c.lines) * lineHeight,
                        bottomOfZone - 0.05f + lineHeight);
        SetTextWidthScale(1.0f);
    }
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
    ReadScreenShape();
    DrawMenuLine(Store247MenuMember, "24/7", nullptr, 0.0f, 270.0f, 15.0f, 18.0f, 5.0f, false,
                 true);
}

TEST(MenuLine, TextPassMeasuringPassThenRectangle) {
    Game game;
    const auto names = RunAndTrace(game, DrawTitleLine);
    std::vector<std::string> expected = {"GET_SCREEN_RESOLUTION", "GET_ASPECT_RATIO"};
    expected.insert(expected.end(), TextSettings.begin(), TextSettings.end());
    expected.insert(expected.end(),
                    {"_SET_TEXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING", "_DRAW_TEXT"});
    expected.insert(expected.end(), TextSettings.begin(), TextSettings.end());
    expected.insert(expected.end(),
                    {"_SET_TEXT_GXT_ENTRY", "_ADD_TEXT_COMPONENT_STRING",
                     "_GET_TEXT_SCREEN_LINE_COUNT", "_GET_TEXT_SCALE_HEIGHT", "DRAW_RECT"});
    EXPECT_EQ(names, expected);
}

struct ScreenCase {
    int width, height;
    float widthScale; // (16/9) / aspect
};

// The case's name in `ctest -N` and in a failure, rather than its bytes.
std::string ScreenName(const ScreenCase& c) {
    return std::to_string(c.width) + "x" + std::to_string(c.height);
}
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << ScreenName(c);
}

class MenuOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// The title keeps its 16:9 shape: 270 pixels of the 1280-wide canvas the game reports, times the
// game's width scale, on every screen; its height does not change.
TEST_P(MenuOnScreen, TitleKeepsItsShape) {
    Game game;
    game.world.screenWidth = GetParam().width;
    game.world.screenHeight = GetParam().height;
    RunAndTrace(game, DrawTitleLine);
    ASSERT_EQ(game.world.lastFrame.rects.size(), 1u);
    const RectDraw& r = game.world.lastFrame.rects[0];
    EXPECT_NEAR(r.w, 270.0f / 1280.0f * GetParam().widthScale, 1e-6f);
    EXPECT_NEAR(r.x, r.w / 2.0f, 1e-6f); // no anchoring asked: from the left edge
    EXPECT_NEAR(r.y - r.h / 2.0f, 18.0f / 720.0f + 0.00278f, 1e-6f);
    EXPECT_EQ(r.colour.g, 153); // the 24/7 title colour
    const TextDraw& t = game.world.lastFrame.texts[0];
    EXPECT_EQ(t.font, 1);
    EXPECT_FLOAT_EQ(t.scale, 0.5f);
}

const std::string NumberedLines[] = {"eCola", "P's & Q's", "Piswasser"};
const std::string Numbers[] = {"7", "10", "$5"};

void DrawNumberedPage() {
    DrawMenuPage(InventoryMenuMember, "SNACKS", NumberedLines, Numbers, 256.0f, 3, 2);
}

// Where each right-justified text of the frame ends on the screen, as the game lays it out.
std::vector<float> RightJustifiedEnds(const ScreenFrame& frame, float widthScale) {
    SetTextWidthScale(widthScale);
    std::vector<float> ends;
    for (const TextDraw& t : frame.texts) {
        if (t.justify == Justify::Right) {
            const LinePlace place = PlaceOfLines(t.justify, t.x, t.wrapMax);
            ends.push_back(place.anchor +
                           TextWidth(t.text, t.font, t.scale) * (1.0f - place.share));
        }
    }
    SetTextWidthScale(1.0f);
    return ends;
}

// Counts and prices of any length end at one right edge, within a pixel of the screen: 256
// pixels of the 16:9 canvas right of the menu's left edge, which the safe zone and a wider
// screen's 16:9 band move.
TEST_P(MenuOnScreen, NumbersEndInOneColumn) {
    for (const float zone : {1.0f, 0.9f}) {
        SCOPED_TRACE(zone);
        Game game;
        game.world.screenWidth = GetParam().width;
        game.world.screenHeight = GetParam().height;
        game.world.safeZone = zone;
        RunAndTrace(game, DrawNumberedPage);
        const ScreenFrame& frame = game.world.lastFrame;
        ASSERT_EQ(frame.texts.size(), 7u);
        ASSERT_FALSE(frame.rects.empty());
        const float menuLeft = frame.rects[0].x - frame.rects[0].w / 2.0f;
        const std::vector<float> ends = RightJustifiedEnds(frame, GetParam().widthScale);
        ASSERT_EQ(ends.size(), 3u);
        const float pixel = 1.0f / static_cast<float>(GetParam().width);
        for (float end : ends) {
            EXPECT_NEAR(end, ends[0], pixel);
            EXPECT_NEAR(end, menuLeft + 256.0f / 1280.0f * GetParam().widthScale, pixel);
        }
        MenuView menu;
        ASSERT_TRUE(MenuOf(frame, 0, &menu));
        EXPECT_EQ(menu.lines,
                  std::vector<std::string>({"eCola\t7", "P's & Q's\t10", "Piswasser\t$5"}));
        EXPECT_EQ(menu.highlighted, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuOnScreen,
    ::testing::Values(ScreenCase{1920, 1080, 1.0f}, ScreenCase{1024, 768, 4.0f / 3.0f},
                      ScreenCase{1680, 1050, (16.0f / 9.0f) / 1.6f}, ScreenCase{2560, 1080, 0.75f},
                      ScreenCase{5120, 1440, 0.5f}, ScreenCase{5760, 1080, 1.0f / 3.0f}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return ScreenName(info.param); });

// Indented far to the right, so that the longer caption runs past the screen's edge.
void DrawShortAndLongCaptions() {
    ReadScreenShape();
    DrawMenuLine(InventoryMenuMember, "Short", nullptr, 0.0f, 270.0f, 9.0f, 60.0f, 900.0f, false,
                 false);
    DrawMenuLine(InventoryMenuMember, "A caption long enough to wrap onto a second line", nullptr,
                 0.0f, 270.0f, 9.0f, 96.0f, 900.0f, false, false);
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
    const char* name;
    bool highlighted, title;
    Colour text, background;
};

void PrintTo(const StyleCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuLineStyleTest : public ::testing::TestWithParam<StyleCase> {};

StyleCase styleUnderTest;
void DrawStyledLine() {
    ReadScreenShape();
    DrawMenuLine(LiquorStoreMenuMember, "Piswasser", nullptr, 0.0f, 270.0f, 9.0f, 60.0f, 9.0f,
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
    ::testing::Values(StyleCase{"Plain", false, false, {255, 255, 255, 255}, {0, 0, 0, 255}},
                      StyleCase{"Highlighted", true, false, {0, 0, 0, 255}, {255, 255, 255, 255}},
                      StyleCase{"Title", false, true, {255, 255, 255, 255}, {204, 0, 0, 255}},
                      // both flags: the title style in full
                      StyleCase{
                          "HighlightedTitle", true, true, {255, 255, 255, 255}, {204, 0, 0, 255}}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

} // namespace
