// Text measuring for the emulated game: an average advance per character scaled with the text
// scale, tab stops at fixed intervals, greedy word wrapping. WrapText and TextLineCount share
// one wrapping walk; the count, asked by a native for every menu line of every frame, copies no
// text and skips the walk for a text too short to wrap.
#include "text_metrics.h"

#include <cmath>
#include <vector>

float TextLineHeight(float scale, int font) {
    return scale * (font == 1 ? 0.0800f : 0.0715f);
}

namespace {
float widthScale = 1.0f;
} // namespace

void SetTextWidthScale(float scale) {
    widthScale = scale;
}

float CharAdvance(float scale, int font) {
    return scale * (font == 1 ? 0.0260f : 0.0225f) * widthScale;
}

float TextWidth(std::string_view text, int font, float scale, float left) {
    const float advance = CharAdvance(scale, font);
    float pen = left;
    for (char c : text) {
        if (c == '\t') {
            pen = (std::floor(pen / TabStop + 1e-4f) + 1.0f) * TabStop;
        } else if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            // the rest of a character written in several bytes takes no room of its own
        } else {
            pen += advance;
        }
    }
    return pen - left;
}

namespace {

// Walks the words of `text` (split at blanks) as the game lays them out, calling
// onWord(word, startsNewLine, afterABlank) for each.
template <typename OnWord>
void WalkWrap(std::string_view text, int font, float scale, float x, bool centre, float wrapMin,
              float wrapMax, OnWord onWord) {
    // Left-aligned text runs from x to the right wrap edge; centred text gets the whole width.
    const float room = centre ? (wrapMax - wrapMin) : (wrapMax - x);
    const float space = CharAdvance(scale, font);
    float lineWidth = 0.0f;
    auto addWord = [&](std::string_view word) {
        if (word.empty()) {
            return;
        }
        const float w = TextWidth(word, font, scale, centre ? 0.0f : x + lineWidth);
        if (room > 0.0f && lineWidth > 0.0f && lineWidth + space + w > room) {
            onWord(word, true, false);
            lineWidth = w;
        } else {
            onWord(word, false, lineWidth > 0.0f);
            lineWidth += (lineWidth > 0.0f ? space : 0.0f) + w;
        }
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            addWord(text.substr(start, i - start));
            start = i + 1;
        }
    }
    addWord(text.substr(start));
}

} // namespace

std::vector<std::string> WrapText(const std::string& text, int font, float scale, float x,
                                  bool centre, float wrapMin, float wrapMax) {
    std::vector<std::string> lines(1);
    WalkWrap(text, font, scale, x, centre, wrapMin, wrapMax,
             [&](std::string_view word, bool newLine, bool afterBlank) {
                 if (newLine) {
                     lines.emplace_back(word);
                 } else {
                     if (afterBlank) {
                         lines.back() += ' ';
                     }
                     lines.back() += word;
                 }
             });
    return lines;
}

// A text cannot wrap when even a generous bound on its whole width fits the room: each
// character and blank advances the pen by one advance, each tab by at most a tab stop and a
// ten-thousandth. The bound is raised by a thousandth again, far beyond the rounding of the
// single-precision sums, so a text it lets through keeps to one line in the full walk too.
static bool SurelyOneLine(std::string_view text, int font, float scale, float x, bool centre,
                          float wrapMin, float wrapMax) {
    const float room = centre ? (wrapMax - wrapMin) : (wrapMax - x);
    const float advance = CharAdvance(scale, font);
    if (!(advance >= 0.0f)) {
        return false;
    }
    std::size_t tabs = 0;
    for (char c : text) {
        tabs += c == '\t' ? 1 : 0;
    }
    const float bound = static_cast<float>(text.size() - tabs) * advance +
                        static_cast<float>(tabs) * (TabStop * 1.0001f);
    return bound * 1.001f < room;
}

int TextLineCount(std::string_view text, int font, float scale, float x, bool centre, float wrapMin,
                  float wrapMax) {
    if (SurelyOneLine(text, font, scale, x, centre, wrapMin, wrapMax)) {
        return 1;
    }
    int lines = 1;
    WalkWrap(text, font, scale, x, centre, wrapMin, wrapMax,
             [&](std::string_view, bool newLine, bool) { lines += newLine ? 1 : 0; });
    return lines;
}
