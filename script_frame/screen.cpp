// Owns the StatusLine text and draws it, menu lines and menu pages, and plays the two frontend
// sounds. Line geometry comes in screen pixels and is turned into screen fractions with the
// resolution the game reports on every call, so a change of resolution shows on the next frame.
#include "screen.h"

#include "natives.h"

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

void DrawStatusLine() {
    DrawCentredText(statusLine, 0.95f);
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
    ApplyCentredTextSettings();
    _SET_TEXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING(text.c_str());
    _DRAW_TEXT(0.5f, top, 0);
}

int CentredTextLineCount(const std::string& text, float top) {
    ApplyCentredTextSettings();
    _SET_TEXT_GXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING(text.c_str());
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

void DrawMenuLine(MenuMember member, const std::string& caption, float lineWidth, float lineHeight,
                  float lineTop, float textLeft, bool highlighted, bool title) {
    MenuLineStyle style = PlainStyle;
    if (title) {
        style = {{255, 255, 255}, MemberTitleColours[member], 0.5f, 1};
    } else if (highlighted) {
        style = HighlightedStyle;
    }

    int screenWidth = 0;
    int screenHeight = 0;
    GET_SCREEN_RESOLUTION(&screenWidth, &screenHeight);
    const float sx = 1.0f / static_cast<float>(screenWidth);
    const float sy = 1.0f / static_cast<float>(screenHeight);
    const float width = lineWidth * sx;
    const float top = lineTop * sy;
    const float band = lineHeight * sy;
    const float textX = textLeft * sx;
    const float textY = ((top + 0.00278f) + band) - 0.005f;

    ApplyMenuTextSettings(style);
    _SET_TEXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING(caption.c_str());
    _DRAW_TEXT(textX, textY, 0);

    ApplyMenuTextSettings(style);
    _SET_TEXT_GXT_ENTRY("STRING");
    _ADD_TEXT_COMPONENT_STRING(caption.c_str());
    const int lineCount = _GET_TEXT_SCREEN_LINE_COUNT(textX, textY);
    const float lineScaleHeight = _GET_TEXT_SCALE_HEIGHT(style.scale, 0);

    const float rectHeight =
        ((static_cast<float>(lineCount) * lineScaleHeight) + (band * 2.0f)) + 0.005f;
    DRAW_RECT(width * 0.5f, (top + 0.00278f) + rectHeight * 0.5f, width, rectHeight,
              style.background.r, style.background.g, style.background.b, 255, false);
}

void DrawMenuPage(MenuMember member, const std::string& title, const std::string* lines,
                  int lineCount, int highlighted) {
    DrawMenuLine(member, title, 270.0f, 15.0f, 18.0f, 5.0f, false, true);
    for (int i = 0; i < lineCount; ++i) {
        if (i != highlighted) {
            DrawMenuLine(member, lines[i], 270.0f, 9.0f, 60.0f + 36.0f * static_cast<float>(i),
                         9.0f, false, false);
        }
    }
    if (highlighted >= 0 && highlighted < lineCount) {
        DrawMenuLine(member, lines[highlighted], 271.0f, 11.0f,
                     56.0f + 36.0f * static_cast<float>(highlighted), 7.0f, true, false);
    }
}

void PlayNavSound() {
    PLAY_SOUND_FRONTEND(-1, "NAV_UP_DOWN", "HUD_FRONTEND_DEFAULT_SOUNDSET", false);
}

void PlayRefusalSound() {
    PLAY_SOUND_FRONTEND(-1, "DELETE", "HUD_DEATHMATCH_SOUNDSET", false);
}
