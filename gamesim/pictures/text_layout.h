// Where the emulated game puts the lines of a text on the screen: the text wrapped into lines by
// the game's metrics, each line's place, and the runs between its tabs with where each starts and
// how wide the metrics take it to be. The screen pictures and the sandbox page both draw from this
// one layout, so a menu looks the same in a picture and in the browser.
#pragma once

#include <string>
#include <vector>

#include "world.h"

// A stretch of a line between tabs. `start` is counted from the line's left end; `start` and
// `width` are fractions of the screen's width.
struct TextRun {
    std::string text;
    float start = 0, width = 0;
};

// One screen line: its left end and width by the metrics (fractions of the screen's width), its
// top (a fraction of the screen's height) and its runs, empty ones left out.
struct TextLine {
    float left = 0, top = 0, width = 0;
    std::vector<TextRun> runs;
};

struct TextLayout {
    float lineHeight = 0; // a fraction of the screen's height
    std::vector<TextLine> lines;
};

// A drawer fits each run into its width (squeezing glyphs that are wider, never stretching) and
// centres a centred line on what it drew, around the text's x.
TextLayout LayoutText(const TextDraw& text);
