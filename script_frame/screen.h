// What a plug-in shows besides blips and markers: the StatusLine, menu lines and menu pages,
// and the two frontend sounds. Everything is immediate mode: drawn for the current frame only.
#pragma once

#include <string>

extern std::string statusLine;

// Copies the text into the StatusLine's own buffer, which keeps its room: setting the same
// prompt every tick does not allocate.
void SetStatusLine(const std::string& text);
void SetStatusLine(const char* text);
void DrawStatusLine();
// A text in the StatusLine's style, centred, its top at `top` (a screen fraction).
constexpr float CentredTextScale = 0.55f;
void DrawCentredText(const std::string& text, float top);
// The lines the game wraps that text into when drawn at `top`, and the height of one line (a
// screen fraction).
int CentredTextLineCount(const std::string& text, float top);
float CentredTextLineHeight();

// The three menus differ only in the colour of their title line.
enum MenuMember { InventoryMenuMember, Store247MenuMember, LiquorStoreMenuMember };

void DrawMenuLine(MenuMember member, const std::string& caption, float lineWidth, float lineHeight,
                  float lineTop, float textLeft, bool highlighted, bool title);

// One frame of a menu: title, every plain line, then the highlighted line last.
void DrawMenuPage(MenuMember member, const std::string& title, const std::string* lines,
                  int lineCount, int highlighted);

void PlayNavSound();
void PlayRefusalSound();
