// How wide and how tall the emulated game takes a text to be. The real game's fonts are not
// available here, so a fixed average advance per character (twice that for a full-width one)
// stands in for them; the line count
// the natives report and the pictures gamesim draws both come from these numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr float TabStop = 0.0125f; // screen fraction of width between tab stops

// SET_TEXT_JUSTIFICATION's values (SET_TEXT_CENTRE picks the first two): a line is centred on the
// text's x, starts at x, or ends at the wrap's end.
enum class Justify : int { Centre = 0, Left = 1, Right = 2 };

// The room a line has before the game breaks it: a left-justified line from x to the wrap's end, a
// centred or right-justified one the whole width between the wrap's bounds.
float WrapRoom(Justify justify, float x, float wrapMin, float wrapMax);
// Where a line of a text stands: its left end is `anchor` less `share` of its width (x and 0 for a
// left-justified line, x and a half for a centred one, the wrap's end and all of it for a
// right-justified one). A drawer whose glyphs come out narrower or wider than the metrics keeps
// the same point.
struct LinePlace {
    float anchor, share;
};
LinePlace PlaceOfLines(Justify justify, float x, float wrapMax);
// Where a line's tab stops are counted from: a left-justified line's x, otherwise the screen's
// left edge (the line's own left end is known only once it is measured).
float TabOrigin(Justify justify, float x);

float TextLineHeight(float scale, int font);
float CharAdvance(float scale, int font);
// A text's width on the screen in use over its width at 16:9 (the game keeps a glyph's shape, so
// on a narrower screen it takes a larger fraction of the width). 1 until set.
void SetTextWidthScale(float scale);
// Whether the text holds a full-width letter (Korean, Chinese, Japanese), two advances wide.
bool HoldsFullWidthLetters(std::string_view text);
// Width of one line of text (no wrapping), tabs advancing to the next tab stop from `left`.
float TextWidth(std::string_view text, int font, float scale, float left = 0.0f);
// The text broken into the screen lines the game draws: words split at blanks, a line broken
// before the word that would run past the room.
std::vector<std::string> WrapText(const std::string& text, int font, float scale, float x,
                                  Justify justify, float wrapMin, float wrapMax);
// Screen lines the text takes when wrapped into [wrapMin, wrapMax], drawn at x.
int TextLineCount(std::string_view text, int font, float scale, float x, Justify justify,
                  float wrapMin, float wrapMax);
// Where the text's lines reach to the right on the screen: the right end of the one that reaches
// furthest (a right-justified text's, its wrap's end).
float TextRightEnd(const std::string& text, int font, float scale, float x, Justify justify,
                   float wrapMin, float wrapMax);
