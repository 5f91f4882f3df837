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
// top (a fraction of the screen's height), the point its justification keeps (`anchor`, a
// fraction of the screen's width) and its runs, empty ones left out.
struct TextLine {
    float left = 0, top = 0, width = 0, anchor = 0;
    std::vector<TextRun> runs;
};

struct TextLayout {
    float lineHeight = 0; // a fraction of the screen's height
    // The share of a line's width left of its anchor: 0 left-justified, a half centred, 1 right.
    float anchorShare = 0;
    std::vector<TextLine> lines;
};

// A drawer fits each run into its width (squeezing glyphs that are wider, never stretching) and
// places the line it drew by its anchor: its left end at the anchor less `anchorShare` of the
// width drawn, so a centred line is centred on x and a right-justified one ends at the wrap's end
// whatever its face's glyphs took.
TextLayout LayoutText(const TextDraw& text);
