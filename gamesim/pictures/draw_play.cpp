// What the screen pictures show besides the plug-ins' texts and rectangles: the player's ped (its
// animation, the prop in its hand, the drunk sway), the game's instructional buttons of a movie
// drawn this frame, and the game's control tokens in a text as the button they stand for.
#include "pictures/draw_play.h"

#include <algorithm>
#include <cmath>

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

void Face(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double Advance(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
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
            bool cap;
            double left;
        };
        std::vector<Piece> pieces;
        for (const ButtonSlot& slot : movie.slots) {
            x -= Advance(cr, slot.label);
            pieces.push_back({slot.label, false, x});
            x -= gap;
            for (auto b = slot.buttons.rbegin(); b != slot.buttons.rend(); ++b) {
                const std::string cap = CapText(*b);
                x -= Advance(cr, cap) + size * 0.6;
                pieces.push_back({cap, true, x});
                x -= size * 0.25;
            }
            x -= gap * 2;
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 80 / 255.0);
        cairo_rectangle(cr, x, baseline - size * 1.3, right - x + size * 0.5, size * 1.9);
        cairo_fill(cr);
        for (const Piece& piece : pieces) {
            if (piece.cap) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_rectangle(cr, piece.left, baseline - size * 1.05,
                                Advance(cr, piece.text) + size * 0.6, size * 1.4);
                cairo_fill(cr);
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_move_to(cr, piece.left + size * 0.3, baseline);
            } else {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_move_to(cr, piece.left, baseline);
            }
            cairo_show_text(cr, piece.text.c_str());
        }
    }
}
