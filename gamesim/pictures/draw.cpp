// Draws the PNG pictures with Cairo. The screen picture draws texts from their layout by the
// emulated game's own text metrics (text_layout.h), so lines break and columns line up in the
// picture where the natives measured them; the ped and the buttons come from draw_play.cpp. The map
// is a plain grid over the game world with the blips, markers and player.
#include "pictures/draw.h"

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "pictures/draw_play.h"
#include "pictures/draw_textures.h"
#include "pictures/text_layout.h"
#include "text_metrics.h"

namespace {

// Font 0 and font 1 of the game, stood in for by the Latin face in two weights; a run holding
// Korean, Chinese or Japanese letters by the full-width one.

void SelectFont(cairo_t* cr, const char* family, int font) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           font == 1 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

// Whether the face has a glyph for a kana, a Hangul syllable and a Han ideograph.
bool FaceHasFullWidthLetters(cairo_t* cr) {
    SelectFont(cr, FullWidthFamily, 0);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const bool converted = cairo_scaled_font_text_to_glyphs(
                               font, 0, 0, "\xE3\x81\x82\xED\x95\x9C\xE8\xB3\xBC", -1, &glyphs,
                               &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS;
    bool all = converted && count == 3;
    for (int i = 0; all && i < count; ++i) {
        all = glyphs[i].index != 0; // glyph 0 is the face's box for a letter it lacks
    }
    cairo_glyph_free(glyphs);
    return all;
}

// A face sized so that one line of it is as tall as the game's line height (in pixels).
struct SizedFace {
    const char* family;
    double size, ascent;
};

SizedFace SizeFace(cairo_t* cr, const char* family, int font, double lineHeight) {
    SelectFont(cr, family, font);
    cairo_set_font_size(cr, 100.0);
    cairo_font_extents_t unit;
    cairo_font_extents(cr, &unit);
    const double size = 100.0 * lineHeight / unit.height;
    cairo_set_font_size(cr, size);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return {family, size, extents.ascent};
}

void UseFace(cairo_t* cr, const SizedFace& face, int font) {
    SelectFont(cr, face.family, font);
    cairo_set_font_size(cr, face.size);
}

void SetColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

cairo_status_t WriteToFile(void* file, const unsigned char* data, unsigned int length) {
    const int fd = *static_cast<int*>(file);
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += written;
        length -= static_cast<unsigned int>(written);
    }
    return CAIRO_STATUS_SUCCESS;
}

// The picture is written to a file opened without following a symbolic link: a link put in the
// --out folder (by anyone, at any moment) never leads the picture to a file elsewhere.
bool Finish(cairo_surface_t* surface, const std::string& path, std::string* error) {
    cairo_status_t status = cairo_surface_status(surface);
    int fd = -1;
    if (status == CAIRO_STATUS_SUCCESS) {
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            *error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
            cairo_surface_destroy(surface);
            return false;
        }
        status = cairo_surface_write_to_png_stream(surface, WriteToFile, &fd);
        if (close(fd) != 0 && status == CAIRO_STATUS_SUCCESS) {
            status = CAIRO_STATUS_WRITE_ERROR;
        }
    }
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        *error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

// --- the screen -------------------------------------------------------------------------------

// One line of the text's layout. Each run is squeezed to its width by the metrics when the face
// is wider and keeps its natural width when narrower; the line is placed by its anchor on what is
// drawn (`share` of it left of the anchor).
void DrawTextLine(cairo_t* cr, const TextDraw& t, const TextLine& line, float share,
                  double baseline, int width, const SizedFace& latin, const SizedFace& fullWidth) {
    std::vector<double> squeeze;
    double drawnWidth = 0;
    const auto faceOf = [&](const TextRun& run) -> const SizedFace& {
        return HoldsFullWidthLetters(run.text) ? fullWidth : latin;
    };
    for (const TextRun& run : line.runs) {
        UseFace(cr, faceOf(run), t.font);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, run.text.c_str(), &extents);
        squeeze.push_back(
            extents.x_advance > run.width * width ? run.width * width / extents.x_advance : 1.0);
        drawnWidth = run.start * width + extents.x_advance * squeeze.back();
    }
    const double lineLeft =
        static_cast<double>(line.anchor) * width - drawnWidth * static_cast<double>(share);
    for (std::size_t i = 0; i < line.runs.size(); ++i) {
        UseFace(cr, faceOf(line.runs[i]), t.font);
        cairo_save(cr);
        cairo_translate(cr, lineLeft + line.runs[i].start * width, baseline);
        cairo_scale(cr, squeeze[i], 1.0);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, line.runs[i].text.c_str());
        cairo_restore(cr);
    }
}

void DrawText(cairo_t* cr, const TextDraw& t, int width, int height) {
    const TextLayout layout = LayoutText(t);
    const double lineHeight = layout.lineHeight * height;
    const SizedFace latin = SizeFace(cr, LatinFamily, t.font, lineHeight);
    const bool fullWidthLetters = HoldsFullWidthLetters(t.text);
    static bool toldOfBoxes = false;
    if (fullWidthLetters && !toldOfBoxes && !FaceHasFullWidthLetters(cr)) {
        std::fprintf(stderr,
                     "gamesim: no face with Korean, Chinese and Japanese letters (%s, "
                     "fonts-wqy-microhei): they are drawn as boxes\n",
                     FullWidthFamily);
        toldOfBoxes = true;
    }
    const SizedFace fullWidth =
        fullWidthLetters ? SizeFace(cr, FullWidthFamily, t.font, lineHeight) : latin;

    cairo_new_path(cr);
    for (const TextLine& line : layout.lines) {
        // Both faces stand on the Latin one's baseline.
        DrawTextLine(cr, t, line, layout.anchorShare, line.top * height + latin.ascent, width,
                     latin, fullWidth);
    }
    if (t.outline) {
        cairo_set_source_rgba(cr, 0, 0, 0, 205 / 255.0);
        cairo_set_line_width(cr, std::max(1.0, lineHeight / 10.0));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, t.colour);
    cairo_fill(cr);
}

} // namespace

bool FullWidthFaceInstalled() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    const bool installed = FaceHasFullWidthLetters(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return installed;
}

bool WriteScreenPicture(const World& world, const std::string& path, std::string* error) {
    const int width = world.screenWidth, height = world.screenHeight;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);

    // A quiet backdrop standing in for the game's picture, dark enough for white text.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.30, 0.38, 0.46);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.16, 0.18, 0.20);
    // A drunk player's world sways: the scene is drawn turned a little about the centre.
    const bool sway = world.player.drunk || world.player.gameplayShake > 0.0f;
    cairo_save(cr);
    if (sway) {
        cairo_translate(cr, width * 0.5, height * 0.5);
        cairo_rotate(cr, 0.035);
        cairo_scale(cr, 1.08, 1.08);
        cairo_translate(cr, -width * 0.5, -height * 0.5);
    }
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    DrawPlayer(cr, world, width, height);
    cairo_restore(cr);

    const ScreenFrame& frame = world.lastFrame;
    // The game puts text above rectangles whatever order they were drawn in.
    for (const RectDraw& r : frame.rects) {
        cairo_rectangle(cr, (r.x - r.w * 0.5) * width, (r.y - r.h * 0.5) * height, r.w * width,
                        r.h * height);
        SetColour(cr, r.colour);
        cairo_fill(cr);
    }
    DrawTextures(cr, world, width, height);
    const bool controller = world.controls.LastDevice() == ControlPad::Controller;
    for (const TextDraw& t : frame.texts) {
        if (t.text.find('~') == std::string::npos) {
            DrawText(cr, t, width, height);
            continue;
        }
        TextDraw shown = t;
        shown.text = WithTokensShown(t.text, controller);
        DrawText(cr, shown, width, height);
    }
    DrawButtons(cr, world, width, height);
    if (world.fade != Fade::In) {
        cairo_set_source_rgba(cr, 0, 0, 0, world.fade == Fade::Out ? 1.0 : 0.5);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return Finish(surface, path, error);
}

// --- the map --------------------------------------------------------------------------------

namespace {

// The game world as the map shows it, in metres, and its scale.
constexpr double MapWest = -4000, MapEast = 4500, MapSouth = -4000, MapNorth = 8000;
constexpr double PixelsPerMetre = 0.1;
constexpr int LegendHeight = 70;

double MapX(double x) {
    return (x - MapWest) * PixelsPerMetre;
}
double MapY(double y) {
    return (MapNorth - y) * PixelsPerMetre;
}

struct SpriteLook {
    int sprite;
    double r, g, b;
    const char* name;
};

static const SpriteLook SpriteLooks[] = {
    {52, 0.10, 0.60, 0.20, "52 store"},
    {93, 0.95, 0.55, 0.10, "93 bar"},
    {374, 0.55, 0.25, 0.75, "374 business"},
};

const SpriteLook* LookOf(int sprite) {
    for (const SpriteLook& look : SpriteLooks) {
        if (look.sprite == sprite) {
            return &look;
        }
    }
    return nullptr;
}

void Dot(cairo_t* cr, double x, double y, double radius, double r, double g, double b) {
    cairo_new_path(cr); // a label leaves its end as the current point
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void DrawGrid(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.85);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_set_line_width(cr, 1);
    for (double x = MapWest; x <= MapEast; x += 1000) {
        cairo_move_to(cr, MapX(x) + 0.5, MapY(MapNorth));
        cairo_line_to(cr, MapX(x) + 0.5, MapY(MapSouth));
    }
    for (double y = MapSouth; y <= MapNorth; y += 1000) {
        cairo_move_to(cr, MapX(MapWest), MapY(y) + 0.5);
        cairo_line_to(cr, MapX(MapEast), MapY(y) + 0.5);
    }
    cairo_set_source_rgb(cr, 0.80, 0.78, 0.72);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.50, 0.48, 0.44);
    for (double x = MapWest; x < MapEast; x += 1000) {
        Label(cr, MapX(x) + 3, MapY(MapSouth) - 4, std::to_string(static_cast<int>(x)));
    }
    for (double y = MapSouth + 1000; y <= MapNorth; y += 1000) {
        Label(cr, 3, MapY(y) + 12, std::to_string(static_cast<int>(y)));
    }
}

void DrawLegend(cairo_t* cr, const World& world, double top) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, top, MapX(MapEast), LegendHeight);
    cairo_fill(cr);
    cairo_set_font_size(cr, 12);
    double x = 14;
    for (const SpriteLook& look : SpriteLooks) {
        Dot(cr, x, top + 20, 5, look.r, look.g, look.b);
        cairo_set_source_rgb(cr, 0, 0, 0);
        Label(cr, x + 10, top + 24, look.name);
        x += 150;
    }
    cairo_set_source_rgb(cr, 0.8, 0.8, 0.0);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 4, top + 16, 8, 8);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Label(cr, x + 10, top + 24, "marker");
    char text[160];
    std::snprintf(text, sizeof(text), "player %s at %.2f, %.2f, %.2f    %zu blips, %zu markers",
                  world.player.model.c_str(), world.player.x, world.player.y, world.player.z,
                  world.blips.size(), world.lastFrame.markers.size());
    Label(cr, 14, top + 52, text);
}

} // namespace

bool WriteMapPicture(const World& world, const std::string& path, std::string* error) {
    const int width = static_cast<int>(MapX(MapEast));
    const int mapHeight = static_cast<int>(MapY(MapSouth));
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, mapHeight + LegendHeight);
    cairo_t* cr = cairo_create(surface);
    DrawGrid(cr);

    cairo_new_path(cr);
    for (const MarkerDraw& m : world.lastFrame.markers) {
        cairo_rectangle(cr, MapX(m.x) - 4, MapY(m.y) - 4, 8, 8);
        cairo_set_source_rgb(cr, m.colour.r / 255.0, m.colour.g / 255.0, m.colour.b / 255.0);
        cairo_fill(cr);
    }
    for (const BlipState& b : world.blips) {
        const SpriteLook* look = LookOf(b.sprite);
        Dot(cr, MapX(b.x), MapY(b.y), 5, look ? look->r : 0.4, look ? look->g : 0.4,
            look ? look->b : 0.4);
        if (!look) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            Label(cr, MapX(b.x) + 7, MapY(b.y) + 4, std::to_string(b.sprite));
        }
    }
    // The player: a red pin with a white rim, bigger than any blip.
    const double px = MapX(world.player.x), py = MapY(world.player.y);
    cairo_new_path(cr);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px - 8, py - 18);
    cairo_line_to(cr, px + 8, py - 18);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.85, 0.05, 0.05);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    DrawLegend(cr, world, mapHeight);
    cairo_destroy(cr);
    return Finish(surface, path, error);
}
