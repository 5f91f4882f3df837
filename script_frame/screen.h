// What a plug-in shows besides blips and markers: the StatusLine, menu lines and menu pages,
// and the two frontend sounds. Everything is immediate mode: drawn for the current frame only.
#pragma once

#include <string>

extern std::string statusLine;

// Copies the text into the StatusLine's own buffer, which keeps its room: setting the same
// prompt every tick does not allocate.
void SetStatusLine(const std::string& text);
void SetStatusLine(const char* text);
// Draws the StatusLine near the bottom; a text the game wraps onto more lines (on a narrow
// screen, in a long language) rises by them, so that its last line stays on the screen.
void DrawStatusLine();
// A text in the StatusLine's style, centred, its top at `top` (a screen fraction).
constexpr float CentredTextScale = 0.55f;
void DrawCentredText(const std::string& text, float top);
// The lines the game wraps that text into when drawn at `top`, and the height of one line (a
// screen fraction).
int CentredTextLineCount(const std::string& text, float top);
float CentredTextLineHeight();

// SET_SCRIPT_GFX_ALIGN's sides.
constexpr int AlignLeft = 'L', AlignCentre = 'C', AlignTop = 'T', AlignBottom = 'B';

// The screen as a menu page is drawn on: a pixel of the script canvas as a screen fraction, and
// the game's width scale, (16/9) / aspect ratio (1 at 16:9). Read once per page.
struct ScreenShape {
    float pixelX = 1.0f / 1280.0f, pixelY = 1.0f / 720.0f;
    float widthScale = 1.0f;
};
extern ScreenShape screenShape;
void ReadScreenShape();

// SET_TEXT_JUSTIFICATION's value for a text that ends at the wrap's end.
constexpr int JustifyRight = 2;

// The three menus differ only in the colour of their title line.
enum MenuMember { InventoryMenuMember, Store247MenuMember, LiquorStoreMenuMember };

// One line on the shape last read: its caption from the left, and its number (null for none)
// ending at `numberRight`, both in canvas pixels at 16:9.
void DrawMenuLine(MenuMember member, const std::string& caption, const std::string* number,
                  float numberRight, float lineWidth, float lineHeight, float lineTop,
                  float textLeft, bool highlighted, bool title);

// One frame of a menu: title, every plain line, then the highlighted line last; `numbers` (or
// null) in one column whose right edge is `numberRight`.
void DrawMenuPage(MenuMember member, const std::string& title, const std::string* lines,
                  const std::string* numbers, float numberRight, int lineCount, int highlighted);

void PlayNavSound();
void PlayRefusalSound();
