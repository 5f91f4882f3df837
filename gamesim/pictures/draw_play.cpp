// What the screen pictures show besides the plug-ins' texts and rectangles: the player's ped (its
// animation, the prop in its hand, the drunk sway), the game's instructional buttons of a movie
// drawn this frame, and the game's control tokens in a text as the button they stand for.
#include "pictures/draw_play.h"

#include <algorithm>
#include <cmath>

#include "text_metrics.h"

namespace {

// A token's button as the device in use shows it: the interact key, or the d-pad's right.
struct TokenLook {
    const char* token;
    const char* keyboard;
    const char* controller;
};
const TokenLook TokenLooks[] = {{"~INPUT_CONTEXT~", "[E]", "[\u2192]"}};

// A button string as a cap's text: "t_E" is a key with E on it, "b_A" the controller's A.
std::string CapText(const std::string& button) {
    if (button.size() > 2 && (button[0] == 't' || button[0] == 'b') && button[1] == '_') {
        return button.substr(2);
    }
    return button;
}

// How a button looks on the bar. A key is a white cap with its name; the controller's buttons
// look as a player knows them from the pad: the face buttons as coloured discs with their letter,
// a d-pad direction as the cross with that arm lit, a shoulder button as a tab with its name.
enum class Look { KeyCap, Disc, Cross, Shoulder };
struct PadLook {
    const char* name; // after "b_"
    Look look;
    double r, g, b; // a disc's colour
    int arm;        // a cross's lit arm: 0 up, 1 right, 2 down, 3 left
};
const PadLook PadLooks[] = {
    {"A", Look::Disc, 0.30, 0.69, 0.31, 0}, {"B", Look::Disc, 0.90, 0.22, 0.21, 0},
    {"X", Look::Disc, 0.13, 0.59, 0.95, 0}, {"Y", Look::Disc, 0.96, 0.76, 0.05, 0},
    {"DPAD_UP", Look::Cross, 0, 0, 0, 0},   {"DPAD_RIGHT", Look::Cross, 0, 0, 0, 1},
    {"DPAD_DOWN", Look::Cross, 0, 0, 0, 2}, {"DPAD_LEFT", Look::Cross, 0, 0, 0, 3},
    {"LB", Look::Shoulder, 0, 0, 0, 0},     {"RB", Look::Shoulder, 0, 0, 0, 0},
    {"LT", Look::Shoulder, 0, 0, 0, 0},     {"RT", Look::Shoulder, 0, 0, 0, 0},
};

// The look of a button string; a key, or a controller button the table does not know, is a cap.
PadLook LookOf(const std::string& button) {
    if (button.rfind("b_", 0) == 0) {
        for (const PadLook& look : PadLooks) {
            if (button.compare(2, std::string::npos, look.name) == 0) {
                return look;
            }
        }
    }
    return {"", Look::KeyCap, 0, 0, 0, 0};
}

void Face(cairo_t* cr, double size, bool bold, const char* family = LatinFamily) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// A button's label in the game's language: the full-width face for Korean, Chinese or Japanese.
void LabelFace(cairo_t* cr, double size, const std::string& label) {
    Face(cr, size, false, HoldsFullWidthLetters(label) ? FullWidthFamily : LatinFamily);
}

double Advance(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

double ButtonWidth(cairo_t* cr, Look look, const std::string& text, double size) {
    switch (look) {
    case Look::Disc:
    case Look::Cross:
        return size * 1.4;
    case Look::Shoulder:
        return Advance(cr, text) + size * 0.9;
    case Look::KeyCap:
        break;
    }
    return Advance(cr, text) + size * 0.6;
}

// A text centred on (cx, baseline) in the face and size set now.
void ShowCentred(cairo_t* cr, const std::string& text, double cx, double baseline) {
    cairo_move_to(cr, cx - Advance(cr, text) / 2, baseline);
    cairo_show_text(cr, text.c_str());
}

// One button of the bar, in the box [left, left + width) on the line's baseline.
void DrawButton(cairo_t* cr, const PadLook& look, const std::string& text, double left,
                double width, double baseline, double size) {
    const double top = baseline - size * 1.05, height = size * 1.4;
    const double cx = left + width / 2, cy = top + height / 2;
    cairo_save(cr);
    switch (look.look) {
    case Look::Disc:
        cairo_arc(cr, cx, cy, size * 0.68, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, look.r, look.g, look.b);
        cairo_fill(cr);
        Face(cr, size * 0.9, true);
        cairo_set_source_rgb(cr, 1, 1, 1);
        ShowCentred(cr, look.name, cx, cy + size * 0.33);
        break;
    case Look::Cross: {
        // Two bars make the cross; the lit arm is drawn over it in white.
        const double reach = size * 0.68, arm = size * 0.46;
        cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
        cairo_rectangle(cr, cx - reach, cy - arm / 2, reach * 2, arm);
        cairo_rectangle(cr, cx - arm / 2, cy - reach, arm, reach * 2);
        cairo_fill(cr);
        const double dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        const double ax = dx[look.arm], ay = dy[look.arm];
        const double x0 = std::min(cx + ax * reach, cx + ax * arm / 2) - (ax == 0 ? arm / 2 : 0);
        const double y0 = std::min(cy + ay * reach, cy + ay * arm / 2) - (ay == 0 ? arm / 2 : 0);
        const double w = ax == 0 ? arm : reach - arm / 2, h = ay == 0 ? arm : reach - arm / 2;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, x0, y0, w, h);
        cairo_fill(cr);
        break;
    }
    case Look::Shoulder: {
        // A tab rounded on top, as the shoulder buttons are shaped.
        const double r = height * 0.45;
        cairo_new_path(cr);
        cairo_move_to(cr, left, top + height);
        cairo_arc(cr, left + r, top + r, r, M_PI, 1.5 * M_PI);
        cairo_arc(cr, left + width - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, left + width, top + height);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        Face(cr, size * 0.8, true);
        cairo_set_source_rgb(cr, 0, 0, 0);
        ShowCentred(cr, text, cx, baseline - size * 0.05);
        break;
    }
    case Look::KeyCap:
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, left, top, width, height);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, left + size * 0.3, baseline);
        cairo_show_text(cr, text.c_str());
        break;
    }
    cairo_restore(cr);
}

} // namespace

std::string WithTokensShown(const std::string& text, bool controller) {
    std::string shown = text;
    for (const TokenLook& look : TokenLooks) {
        const std::string token = look.token;
        for (std::size_t at = shown.find(token); at != std::string::npos;
             at = shown.find(token, at)) {
            const std::string glyph = controller ? look.controller : look.keyboard;
            shown.replace(at, token.size(), glyph);
            at += glyph.size();
        }
    }
    return shown;
}

void DrawPlayer(cairo_t* cr, const World& world, int width, int height) {
    const PlayerState& p = world.player;
    if (p.dead) {
        return;
    }
    // A plain figure from behind, as the game's camera shows the player, in the lower middle.
    const double h = height * 0.34, cx = width * 0.5, feet = height * 0.86;
    const double head = h * 0.11;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, h * 0.09);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    // legs, body, head
    cairo_move_to(cr, cx - h * 0.07, feet);
    cairo_line_to(cr, cx, feet - h * 0.42);
    cairo_line_to(cr, cx + h * 0.07, feet);
    cairo_move_to(cr, cx, feet - h * 0.42);
    cairo_line_to(cr, cx, feet - h * 0.80);
    cairo_stroke(cr);
    cairo_arc(cr, cx, feet - h * 0.80 - head, head, 0, 2 * M_PI);
    cairo_fill(cr);
    // Arms: the right one raised to the mouth while an animation plays with a prop in the hand.
    bool propInHand = false;
    for (const PropState& prop : world.props) {
        propInHand = propInHand || (prop.attached && prop.attachedTo == p.ped);
    }
    const double shoulder = feet - h * 0.74;
    const double handX = cx + h * 0.13;
    const double handY = propInHand ? feet - h * 0.86 : feet - h * 0.45;
    cairo_move_to(cr, cx - h * 0.16, feet - h * 0.45);
    cairo_line_to(cr, cx, shoulder);
    cairo_line_to(cr, handX, handY);
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
    if (propInHand) {
        cairo_set_source_rgb(cr, 0.95, 0.75, 0.10);
        cairo_arc(cr, handX + h * 0.03, handY - h * 0.02, h * 0.035, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // What the ped is doing, under it, as a caption of the picture.
    std::string caption;
    if (!p.anim.empty()) {
        caption = p.anim;
    }
    for (const PropState& prop : world.props) {
        if (prop.attached && prop.attachedTo == p.ped) {
            caption += (caption.empty() ? "" : ", ") + prop.model + " in hand";
        }
    }
    if (p.drunk) {
        caption += caption.empty() ? "drunk" : ", drunk";
    }
    if (!caption.empty()) {
        Face(cr, height * 0.022, false);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_move_to(cr, cx - Advance(cr, caption) / 2, feet + height * 0.04);
        cairo_show_text(cr, caption.c_str());
    }
}

void DrawButtons(cairo_t* cr, const World& world, int width, int height) {
    for (const MovieState& movie : world.movies) {
        const bool drawn = std::find(world.lastFrame.movies.begin(), world.lastFrame.movies.end(),
                                     movie.handle) != world.lastFrame.movies.end();
        if (!drawn || !movie.shown || movie.slots.empty()) {
            continue;
        }
        // The bar sits at the bottom right of the safe zone inside the centred 16:9 band, the
        // first slot rightmost, as the game lays out its buttons.
        const double band = std::min(1.0, static_cast<double>(WidthScaleOf(world)));
        const double margin = (1.0 - world.safeZone) * 0.5;
        const double right = width * (1.0 - (1.0 - band) * 0.5 - margin * band) - height * 0.02;
        const double baseline = height * (1.0 - margin) - height * 0.035;
        const double size = height * 0.022, gap = size * 0.6;
        Face(cr, size, false);
        double x = right;
        struct Piece {
            std::string text;
            PadLook look;
            bool button;
            double left, width;
        };
        std::vector<Piece> pieces;
        for (const ButtonSlot& slot : movie.slots) {
            LabelFace(cr, size, slot.label);
            x -= Advance(cr, slot.label);
            Face(cr, size, false); // the buttons' caps are measured in the Latin face
            pieces.push_back({slot.label, {}, false, x, 0});
            x -= gap;
            for (auto b = slot.buttons.rbegin(); b != slot.buttons.rend(); ++b) {
                const PadLook look = LookOf(*b);
                const std::string text = CapText(*b);
                const double w = ButtonWidth(cr, look.look, text, size);
                x -= w;
                pieces.push_back({text, look, true, x, w});
                x -= size * 0.25;
            }
            x -= gap * 2;
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 80 / 255.0);
        cairo_rectangle(cr, x, baseline - size * 1.3, right - x + size * 0.5, size * 1.9);
        cairo_fill(cr);
        for (const Piece& piece : pieces) {
            if (piece.button) {
                DrawButton(cr, piece.look, piece.text, piece.left, piece.width, baseline, size);
            } else {
                LabelFace(cr, size, piece.text);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_move_to(cr, piece.left, baseline);
                cairo_show_text(cr, piece.text.c_str());
            }
        }
    }
}
