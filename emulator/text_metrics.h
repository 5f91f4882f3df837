// How wide and how tall the emulated game takes a text to be. The real game's fonts are not
// available here, so a fixed average advance per character (twice that for a full-width one)
// stands in for them; the line count
// the natives report and the pictures gamesim draws both come from these numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr float TabStop = 0.0125f; // screen fraction of width between tab stops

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
                                  bool centre, float wrapMin, float wrapMax);
// Screen lines the text takes when wrapped into [wrapMin, wrapMax], drawn at x.
int TextLineCount(std::string_view text, int font, float scale, float x, bool centre, float wrapMin,
                  float wrapMax);
