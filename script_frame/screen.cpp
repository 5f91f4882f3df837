// Owns the StatusLine text and draws it, menu lines and menu pages, and plays the two frontend
// sounds. Line geometry comes in pixels of the script canvas the game reports and is turned into
// screen fractions once a page, with widths kept to their 16:9 shape on any screen, so a change
// of screen shows on the next frame. Every draw is anchored to the player's safe zone and the
// anchoring reset after it. A StatusLine the game wraps onto more lines rises by them.
#include "screen.h"

#include "natives.h"

#include <algorithm>

std::string statusLine;

void SetStatusLine(const std::string& text) {
    statusLine = text;
}

void SetStatusLine(const char* text) {
    if (text[0] == '\0') {
        statusLine.clear(); // every tick away from a place
        return;
    }
    statusLine.assign(text);
}

// The StatusLine's first line sits here; a prompt the game wraps onto more lines rises by them,
// so its last line keeps this place at the bottom of the safe zone.
constexpr float StatusLineTop = 0.95f;

// How the game wrapped the StatusLine text last measured, on a screen of that shape: asked again
// only when the text or the shape changes, so a prompt shown for a while is measured once.
static std::string measuredStatus;
static float measuredAspect = 0.0f;
static float statusRise = 0.0f;

void DrawStatusLine() {
    // Away from every place the text is empty: nothing to measure, no call more than ever.
    if (statusLine.empty()) {
        DrawCentredText(statusLine, StatusLineTop);
        return;
    }
    const float aspect = GET_ASPECT_RATIO(false);
    if (aspect != measuredAspect || statusLine != measuredStatus) {
        const int lines = CentredTextLineCount(statusLine, StatusLineTop);
        statusRise = lines > 1 ? static_cast<float>(lines - 1) * CentredTextLineHeight() : 0.0f;
        measuredStatus = statusLine;
        measuredAspect = aspect;
    }
    DrawCentredText(statusLine, StatusLineTop - statusRise);
}

// The game's texts take at most this many bytes from one component; a longer text (a sentence
// in a language that takes two bytes a letter) goes in as several, cut between characters.
constexpr std::size_t ComponentBytes = 99;

static void AddTextComponents(const std::string& text) {
    if (text.size() <= ComponentBytes) {
        _ADD_TEXT_COMPONENT_STRING(text.c_str());
        return;
    }
    static std::string piece;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.size(), at + ComponentBytes);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end; // not inside a character's bytes
        }
        piece.assign(text, at, end - at);
        _ADD_TEXT_COMPONENT_STRING(piece.c_str());
        at = end;
    }
}

static void ApplyCentredTextSettings() {
    SET_TEXT_FONT(0);
    SET_TEXT_SCALE(0.0f, CentredTextScale);
    SET_TEXT_COLOUR(255, 255, 255, 255);
    SET_TEXT_WRAP(0.0f, 1.0f);
    SET_TEXT_CENTRE(true);
    SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0);
    SET_TEXT_EDGE(1, 0, 0, 0, 205);
}

void DrawCentredText(const std::string& text, float top) {
    // Anchored to the bottom of the safe zone, or to its top for a text in the upper half: at
    // the largest safe zone the game puts it where it was asked to. An empty text (the
    // StatusLine away from every place) shows nothing to anchor.
    const bool anchored = !text.empty();
    if (anchored) {
        SET_SCRIPT_GFX_ALIGN(AlignCentre, top >= 0.5f ? AlignBottom : AlignTop);
        SET_SCRIPT_GFX_ALIGN_PARAMS(0.0f, 0.0f, 0.0f, 0.0f);
    }
    ApplyCentredTextSettings();
    _SET_TEXT_ENTRY("STRING");
    AddTextComponents(text);
    _DRAW_TEXT(0.5f, top, 0);
    if (anchored) {
        RESET_SCRIPT_GFX_ALIGN();
    }
}

ScreenShape screenShape;

void ReadScreenShape() {
    int width = 0;
    int height = 0;
    GET_SCREEN_RESOLUTION(&width, &height);
    screenShape.pixelX = 1.0f / static_cast<float>(width);
    screenShape.pixelY = 1.0f / static_cast<float>(height);
    const float aspect = GET_ASPECT_RATIO(false);
    // At 16:9 the quotient is exactly 1, so every width is what it was before screens differed.
    screenShape.widthScale = aspect > 0.0f ? (16.0f / 9.0f) / aspect : 1.0f;
}

int CentredTextLineCount(const std::string& text, float top) {
    ApplyCentredTextSettings();
    _SET_TEXT_GXT_ENTRY("STRING");
    AddTextComponents(text);
    return _GET_TEXT_SCREEN_LINE_COUNT(0.5f, top);
}

float CentredTextLineHeight() {
    return _GET_TEXT_SCALE_HEIGHT(CentredTextScale, 0);
}

struct Rgb {
    int r, g, b;
};

struct MenuLineStyle {
    Rgb text;
    Rgb background;
    float scale;
    int font;
};

static const Rgb MemberTitleColours[] = {
    /* InventoryMenuMember */ {0, 128, 255},
    /* Store247MenuMember */ {0, 153, 0},
    /* LiquorStoreMenuMember */ {204, 0, 0},
};

static const MenuLineStyle PlainStyle = {{255, 255, 255}, {0, 0, 0}, 0.35f, 0};
static const MenuLineStyle HighlightedStyle = {{0, 0, 0}, {255, 255, 255}, 0.35f, 0};

static void ApplyMenuTextSettings(const MenuLineStyle& style) {
    SET_TEXT_FONT(style.font);
    SET_TEXT_SCALE(0.0f, style.scale);
    SET_TEXT_COLOUR(style.text.r, style.text.g, style.text.b, 255);
    SET_TEXT_CENTRE(false);
    SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0);
    SET_TEXT_EDGE(0, 0, 0, 0, 0);
}

// A line's caption as the game measured it: its screen lines and their height. A menu redraws
// the same lines every frame, so each is measured once for as long as its caption, style and
// place on the screen (which follows the screen's shape) stay the same.
struct MeasuredLine {
    std::string caption;
    int font = -1;
    float scale = 0.0f, x = 0.0f, y = 0.0f;
    int lineCount = 0;
    float scaleHeight = 0.0f;
};
constexpr int MeasuredLineCount = 8; // the largest page: a title and six lines, and one spare
static MeasuredLine measuredLines[MeasuredLineCount];
static int nextMeasuredLine = 0;

static void MeasureLine(const std::string& caption, const MenuLineStyle& style, float x, float y,
                        int* lineCount, float* scaleHeight) {
    for (const MeasuredLine& m : measuredLines) {
        if (m.font == style.font && m.scale == style.scale && m.x == x && m.y == y &&
            m.caption == caption) {
            *lineCount = m.lineCount;
            *scaleHeight = m.scaleHeight;
            return;
        }
    }
    ApplyMenuTextSettings(style);
    _SET_TEXT_GXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING(caption.c_str());
    *lineCount = _GET_TEXT_SCREEN_LINE_COUNT(x, y);
    *scaleHeight = _GET_TEXT_SCALE_HEIGHT(style.scale, 0);
    MeasuredLine& m = measuredLines[nextMeasuredLine];
    nextMeasuredLine = (nextMeasuredLine + 1) % MeasuredLineCount;
    m.caption = caption;
    m.font = style.font;
    m.scale = style.scale;
    m.x = x;
    m.y = y;
    m.lineCount = *lineCount;
    m.scaleHeight = *scaleHeight;
}

void DrawMenuLine(MenuMember member, const std::string& caption, const std::string* number,
                  float numberRight, float lineWidth, float lineHeight, float lineTop,
                  float textLeft, bool highlighted, bool title) {
    MenuLineStyle style = PlainStyle;
    if (title) {
        style = {{255, 255, 255}, MemberTitleColours[member], 0.5f, 1};
    } else if (highlighted) {
        style = HighlightedStyle;
    }

    const float sx = screenShape.pixelX * screenShape.widthScale;
    const float sy = screenShape.pixelY;
    const float width = lineWidth * screenShape.pixelX * screenShape.widthScale;
    const float top = lineTop * sy;
    const float band = lineHeight * sy;
    const float textX = textLeft * sx;
    const float textY = ((top + 0.00278f) + band) - 0.005f;

    ApplyMenuTextSettings(style);
    _SET_TEXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING(caption.c_str());
    _DRAW_TEXT(textX, textY, 0);

    if (number != nullptr) {
        // The game right-justifies the number to end at the wrap's end, the column's right edge,
        // however wide its font draws the digits. The settings fall back after every text: font
        // 0, no outline, no wrap, left-justified.
        const float numberX = numberRight * sx;
        SET_TEXT_SCALE(0.0f, style.scale);
        SET_TEXT_COLOUR(style.text.r, style.text.g, style.text.b, 255);
        SET_TEXT_WRAP(0.0f, numberX);
        SET_TEXT_JUSTIFICATION(JustifyRight);
        _SET_TEXT_ENTRY("STRING");
        _ADD_TEXT_COMPONENT_STRING(number->c_str());
        _DRAW_TEXT(numberX, textY, 0);
    }

    int lineCount = 0;
    float lineScaleHeight = 0.0f;
    MeasureLine(caption, style, textX, textY, &lineCount, &lineScaleHeight);

    const float rectHeight =
        ((static_cast<float>(lineCount) * lineScaleHeight) + (band * 2.0f)) + 0.005f;
    DRAW_RECT(width * 0.5f, (top + 0.00278f) + rectHeight * 0.5f, width, rectHeight,
              style.background.r, style.background.g, style.background.b, 255, false);
}

// The title line's top, four pixels above where it once was: the highlighted first line rises
// four pixels over the line it covers and is drawn after the title, and the tails of g, p, q and
// y (Magasin, Liquor, Negozio) would end under it. Its text now ends above that line's top.
constexpr float TitleTop = 14.0f;

void DrawMenuPage(MenuMember member, const std::string& title, const std::string* lines,
                  const std::string* numbers, float numberRight, int lineCount, int highlighted) {
    ReadScreenShape();
    // Anchored to the top left of the safe zone, inside the centred 16:9 band on a wider screen.
    SET_SCRIPT_GFX_ALIGN(AlignLeft, AlignTop);
    SET_SCRIPT_GFX_ALIGN_PARAMS(0.0f, 0.0f, 0.0f, 0.0f);
    DrawMenuLine(member, title, nullptr, 0.0f, 270.0f, 15.0f, TitleTop, 5.0f, false, true);
    for (int i = 0; i < lineCount; ++i) {
        if (i != highlighted) {
            DrawMenuLine(member, lines[i], numbers != nullptr ? &numbers[i] : nullptr, numberRight,
                         270.0f, 9.0f, 60.0f + 36.0f * static_cast<float>(i), 9.0f, false, false);
        }
    }
    if (highlighted >= 0 && highlighted < lineCount) {
        DrawMenuLine(member, lines[highlighted],
                     numbers != nullptr ? &numbers[highlighted] : nullptr, numberRight, 271.0f,
                     11.0f, 56.0f + 36.0f * static_cast<float>(highlighted), 7.0f, true, false);
    }
    RESET_SCRIPT_GFX_ALIGN();
}

void PlayNavSound() {
    PLAY_SOUND_FRONTEND(-1, "NAV_UP_DOWN", "HUD_FRONTEND_DEFAULT_SOUNDSET", false);
}

void PlayRefusalSound() {
    PLAY_SOUND_FRONTEND(-1, "DELETE", "HUD_DEATHMATCH_SOUNDSET", false);
}
