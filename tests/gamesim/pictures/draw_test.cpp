// The pictures read back pixel by pixel: rectangles where the natives put them, text laid out by
// the game's own metrics (tab stops, justification, wrapping, outline), the map's blips and player.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pictures/draw.h"
#include "text_metrics.h"

namespace {

struct Pixel {
    int r, g, b;
};

class Png {
  public:
    // The picture is read whole into memory, so its file goes at once: the test leaves nothing
    // in the temporary folder.
    explicit Png(const std::string& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str())) {
        std::remove(path.c_str());
    }
    ~Png() { cairo_surface_destroy(surface_); }
    bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(surface_); }
    int Height() const { return cairo_image_surface_get_height(surface_); }
    Pixel At(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        const unsigned v = reinterpret_cast<const unsigned*>(row)[x];
        return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                static_cast<int>(v & 255)};
    }
    // Pixels of the box [x0, x1) x [y0, y1) that pass the test.
    template <typename Test> int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += test(At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

  private:
    cairo_surface_t* surface_;
};

bool Bright(Pixel p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
bool Dark(Pixel p) {
    return p.r < 25 && p.g < 25 && p.b < 25;
}

std::string OutPath(const std::string& name) {
    return std::string(::testing::TempDir()) + "gamesim_" + name + ".png";
}

std::string Screen(const World& world, const std::string& name) {
    const std::string path = OutPath(name);
    std::string error;
    EXPECT_TRUE(WriteScreenPicture(world, path, &error)) << error;
    return path;
}

TextDraw Text(const std::string& text, float x, float y, Justify justify = Justify::Left) {
    TextDraw t;
    t.text = text;
    t.x = x;
    t.y = y;
    t.scale = 1.0f;
    t.justify = justify;
    return t;
}

} // namespace

TEST(ScreenPicture, RectanglesAtTheirCentreAndSizeInTheWorldsResolution) {
    World world;
    world.screenWidth = 400;
    world.screenHeight = 200;
    RectDraw r;
    r.x = 0.25f;
    r.y = 0.5f;
    r.w = 0.1f;
    r.h = 0.2f;
    r.colour = {255, 0, 0, 255};
    world.lastFrame.rects.push_back(r);
    Png png(Screen(world, "rect"));
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), 400);
    EXPECT_EQ(png.Height(), 200);
    const auto red = [](Pixel p) { return p.r == 255 && p.g == 0 && p.b == 0; };
    // Spans x 80..120 and y 80..120.
    EXPECT_EQ(png.Count(80, 80, 120, 120, red), 40 * 40);
    EXPECT_EQ(png.Count(0, 0, 400, 80, red), 0);
    EXPECT_EQ(png.Count(120, 0, 400, 200, red), 0);
}

// Text lies where the game's metrics say it does: a run of tabs leaves empty room up to the
// tab stop the metrics give, and centred text spreads evenly around x.
TEST(ScreenPicture, TextFollowsTheGamesMetrics) {
    World world;
    const int w = world.screenWidth, h = world.screenHeight;
    const std::string tabbed = "A\t\t\t\tB";
    world.lastFrame.texts.push_back(Text(tabbed, 0.0f, 0.1f));
    world.lastFrame.texts.push_back(Text("MMMMMMMM", 0.5f, 0.5f, Justify::Centre));
    Png png(Screen(world, "text"));
    ASSERT_TRUE(png.Ok());

    const int band0 = static_cast<int>(0.1f * h);
    const int band1 = band0 + static_cast<int>(TextLineHeight(1.0f, 0) * h);
    const int aEnd = static_cast<int>(CharAdvance(1.0f, 0) * w) + 2;
    const int bStart = static_cast<int>(TextWidth("A\t\t\t\t", 0, 1.0f) * w);
    const int bEnd = static_cast<int>(TextWidth(tabbed, 0, 1.0f) * w);
    EXPECT_GT(png.Count(0, band0, aEnd, band1, Bright), 20);
    EXPECT_EQ(png.Count(aEnd, band0, bStart - 1, band1, Bright), 0);
    EXPECT_GT(png.Count(bStart, band0, bEnd, band1, Bright), 20);
    EXPECT_EQ(png.Count(bEnd + 2, band0, w, band1, Bright), 0);

    const int half = static_cast<int>(TextWidth("MMMMMMMM", 0, 1.0f) * w / 2);
    const int top = h / 2, bottom = top + static_cast<int>(TextLineHeight(1.0f, 0) * h);
    const int left = png.Count(w / 2 - half, top, w / 2, bottom, Bright);
    const int right = png.Count(w / 2, top, w / 2 + half, bottom, Bright);
    EXPECT_GT(left, 100);
    EXPECT_NEAR(left, right, left / 5);
    EXPECT_EQ(png.Count(0, top, w / 2 - half - 2, bottom, Bright), 0);
    EXPECT_EQ(png.Count(w / 2 + half + 2, top, w, bottom, Bright), 0);
}

// Korean, Chinese and Japanese letters are drawn in the room the metrics give them, two advances
// each, from the text's left end: most of it (a face's letters are a little narrower than the
// metrics' square), and never past it.
TEST(ScreenPicture, FullWidthLettersWithinTheirMetrics) {
    ASSERT_TRUE(FullWidthFaceInstalled())
        << "no face with Korean, Chinese and Japanese letters: scripts/install-deps.sh installs "
           "fonts-wqy-microhei";
    const char* const texts[] = {"\xE3\x82\xB9\xE3\x83\x8A\xE3\x83\x83\xE3\x82\xAF",
                                 "\xEA\xB0\x84\xEC\x8B\x9D", "Redwood 1\xE7\xAE\xB1"};
    for (const char* text : texts) {
        World world;
        const int w = world.screenWidth, h = world.screenHeight;
        world.lastFrame.texts.push_back(Text(text, 0.1f, 0.2f));
        Png png(Screen(world, "full_width"));
        ASSERT_TRUE(png.Ok());
        const int left = static_cast<int>(0.1f * w);
        const int right = left + static_cast<int>(TextWidth(text, 0, 1.0f) * w);
        const int top = static_cast<int>(0.2f * h);
        const int bottom = top + static_cast<int>(TextLineHeight(1.0f, 0) * h);
        const int mostOfIt = left + (right - left) * 3 / 5;
        EXPECT_GT(png.Count(left, top, left + (right - left) / 4, bottom, Bright), 50) << text;
        EXPECT_GT(png.Count(mostOfIt, top, right + 2, bottom, Bright), 20) << text;
        EXPECT_EQ(png.Count(0, 0, left - 2, h, Bright), 0) << text;
        EXPECT_EQ(png.Count(right + 2, 0, w, h, Bright), 0) << text;
    }
}

// A right-justified text ends at its wrap's end, or at the screen's right edge with no wrap, and
// keeps to its metrics' width before that point; its x does not place it.
TEST(ScreenPicture, RightJustifiedTextEndsAtTheWrapsEnd) {
    for (const float wrapEnd : {0.6f, 1.0f}) {
        World world;
        const int w = world.screenWidth, h = world.screenHeight;
        TextDraw t = Text("$10", 0.1f, 0.4f, Justify::Right);
        t.wrapMax = wrapEnd;
        world.lastFrame.texts.push_back(t);
        Png png(Screen(world, "right_justified"));
        ASSERT_TRUE(png.Ok());
        const int right = static_cast<int>(wrapEnd * static_cast<float>(w));
        const int left = right - static_cast<int>(TextWidth(t.text, 0, 1.0f) * w);
        const int top = static_cast<int>(0.4f * h);
        const int bottom = top + static_cast<int>(TextLineHeight(1.0f, 0) * h);
        SCOPED_TRACE(wrapEnd);
        EXPECT_GT(png.Count(right - (right - left) / 4, top, right, bottom, Bright), 20);
        EXPECT_GT(png.Count(left, top, (left + right) / 2, bottom, Bright), 20);
        EXPECT_EQ(png.Count(0, 0, left - 2, h, Bright), 0);
        EXPECT_EQ(png.Count(std::min(w, right + 2), 0, w, h, Bright), 0);
    }
}

TEST(ScreenPicture, LongTextWrapsIntoAsManyLinesAsTheGameCounts) {
    World world;
    const int h = world.screenHeight;
    TextDraw t = Text("one two three four five six seven eight nine ten eleven twelve", 0.5f, 0.3f,
                      Justify::Centre);
    t.scale = 0.8f;
    const int lines = TextLineCount(t.text, t.font, t.scale, t.x, t.justify, t.wrapMin, t.wrapMax);
    ASSERT_EQ(lines, 2); // the case needs a text that wraps once
    world.lastFrame.texts.push_back(t);
    Png png(Screen(world, "wrap"));
    ASSERT_TRUE(png.Ok());
    const int line = static_cast<int>(TextLineHeight(t.scale, t.font) * h);
    const int top = static_cast<int>(t.y * h);
    EXPECT_GT(png.Count(0, top, world.screenWidth, top + line, Bright), 100);
    EXPECT_GT(png.Count(0, top + line, world.screenWidth, top + 2 * line, Bright), 100);
    EXPECT_EQ(png.Count(0, top + 2 * line + 2, world.screenWidth, h, Bright), 0);
}

TEST(ScreenPicture, OutlineOnlyWhenSet) {
    for (bool outline : {false, true}) {
        World world;
        TextDraw t = Text("Outline", 0.2f, 0.4f);
        t.outline = outline;
        world.lastFrame.texts.push_back(t);
        Png png(Screen(world, outline ? "outline" : "plain"));
        ASSERT_TRUE(png.Ok());
        const int dark = png.Count(0, 0, png.Width(), png.Height(), Dark);
        if (outline) {
            EXPECT_GT(dark, 50);
        } else {
            EXPECT_EQ(dark, 0);
        }
    }
}

TEST(MapPicture, BlipsBySpriteAndThePlayer) {
    World world;
    BlipState store;
    store.sprite = 52;
    store.x = 0;
    store.y = 0;
    BlipState motel;
    motel.sprite = 374;
    motel.x = 1000;
    motel.y = 2000;
    world.blips = {store, motel};
    world.player.x = -2000;
    world.player.y = 5000;
    const std::string path = OutPath("map");
    std::string error;
    ASSERT_TRUE(WriteMapPicture(world, path, &error)) << error;
    Png png(path);
    ASSERT_TRUE(png.Ok());
    // 10 m a pixel, x from -4000 to the right, y from 8000 down.
    const Pixel s = png.At(400, 800);
    EXPECT_TRUE(s.g > s.r + 60 && s.g > s.b + 60) << s.r << " " << s.g << " " << s.b;
    const Pixel m = png.At(500, 600);
    EXPECT_TRUE(m.b > m.g + 60 && m.r > m.g + 30) << m.r << " " << m.g << " " << m.b;
    const Pixel p = png.At(200, 300 - 12); // the pin stands above the player's point
    EXPECT_TRUE(p.r > 180 && p.g < 60 && p.b < 60) << p.r << " " << p.g << " " << p.b;
}

namespace {

// A frame whose instructional buttons hold one slot of the one button given.
World WithButton(const std::string& button) {
    World world;
    MovieState movie;
    movie.plugin = 0;
    movie.handle = 7;
    movie.shown = true;
    movie.slots.push_back({0, {button}, ""}); // no label: the button alone
    world.movies.push_back(movie);
    world.lastFrame.movies.push_back(movie.handle);
    return world;
}

} // namespace

// The controller's buttons show as the pad shows them: a face button as its coloured disc, a
// d-pad direction as the cross with that arm lit (never the word DPAD_UP on a white cap).
TEST(ScreenPicture, ControllerButtonsAsThePadShowsThem) {
    const struct {
        const char* button;
        Pixel colour;
    } discs[] = {{"b_A", {77, 176, 79}},
                 {"b_B", {230, 56, 54}},
                 {"b_X", {33, 150, 242}},
                 {"b_Y", {245, 194, 13}}};
    for (const auto& disc : discs) {
        Png png(Screen(WithButton(disc.button), disc.button));
        ASSERT_TRUE(png.Ok());
        const auto same = [&](Pixel p) {
            return std::abs(p.r - disc.colour.r) <= 1 && std::abs(p.g - disc.colour.g) <= 1 &&
                   std::abs(p.b - disc.colour.b) <= 1;
        };
        EXPECT_GT(png.Count(0, 0, png.Width(), png.Height(), same), 150) << disc.button;
    }

    const struct {
        const char* button;
        int dx, dy; // where the lit arm lies from the cross's middle
    } arms[] = {{"b_DPAD_UP", 0, -1},
                {"b_DPAD_RIGHT", 1, 0},
                {"b_DPAD_DOWN", 0, 1},
                {"b_DPAD_LEFT", -1, 0}};
    for (const auto& arm : arms) {
        Png png(Screen(WithButton(arm.button), arm.button));
        ASSERT_TRUE(png.Ok());
        // The cross's grey bars give its place; the lit arm is the white around them, and lies
        // away from the grey that is left, on the side of the arm.
        const auto grey = [](Pixel p) { return p.r == 140 && p.g == 140 && p.b == 148; };
        int x0 = png.Width(), y0 = png.Height(), x1 = 0, y1 = 0;
        for (int y = 0; y < png.Height(); ++y) {
            for (int x = 0; x < png.Width(); ++x) {
                if (grey(png.At(x, y))) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
                }
            }
        }
        ASSERT_LT(x0, x1) << arm.button << ": no cross drawn";
        double greyX = 0, greyY = 0, whiteX = 0, whiteY = 0;
        int greys = 0, whites = 0;
        for (int y = std::max(0, y0 - 16); y < std::min(png.Height(), y1 + 16); ++y) {
            for (int x = std::max(0, x0 - 16); x < std::min(png.Width(), x1 + 16); ++x) {
                const Pixel p = png.At(x, y);
                if (grey(p)) {
                    greyX += x, greyY += y, ++greys;
                } else if (p.r == 255 && p.g == 255 && p.b == 255) {
                    whiteX += x, whiteY += y, ++whites;
                }
            }
        }
        ASSERT_GT(whites, 10) << arm.button << ": no arm lit";
        const double dx = whiteX / whites - greyX / greys, dy = whiteY / whites - greyY / greys;
        if (arm.dx != 0) {
            EXPECT_GT(dx * arm.dx, 2 * std::abs(dy)) << arm.button;
        } else {
            EXPECT_GT(dy * arm.dy, 2 * std::abs(dx)) << arm.button;
        }
    }
}
