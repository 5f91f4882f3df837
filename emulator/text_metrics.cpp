// Text measuring for the emulated game: an average advance per character scaled with the text
// scale, tab stops at fixed intervals, greedy word wrapping.
#include "text_metrics.h"

#include <cmath>
#include <vector>

float TextLineHeight(float scale, int font) {
    return scale * (font == 1 ? 0.0800f : 0.0715f);
}

float CharAdvance(float scale, int font) {
    return scale * (font == 1 ? 0.0260f : 0.0225f);
}

float TextWidth(const std::string& text, int font, float scale, float left) {
    float pen = left;
    for (char c : text) {
        if (c == '\t') {
            pen = (std::floor(pen / TabStop + 1e-4f) + 1.0f) * TabStop;
        } else {
            pen += CharAdvance(scale, font);
        }
    }
    return pen - left;
}

std::vector<std::string> WrapText(const std::string& text, int font, float scale, float x,
                                  bool centre, float wrapMin, float wrapMax) {
    // Left-aligned text runs from x to the right wrap edge; centred text gets the whole width.
    const float room = centre ? (wrapMax - wrapMin) : (wrapMax - x);
    const float space = CharAdvance(scale, font);
    std::vector<std::string> lines(1);
    float lineWidth = 0.0f;
    std::string word;
    auto addWord = [&] {
        if (word.empty()) {
            return;
        }
        const float w = TextWidth(word, font, scale, centre ? 0.0f : x + lineWidth);
        if (room > 0.0f && lineWidth > 0.0f && lineWidth + space + w > room) {
            lines.push_back(word);
            lineWidth = w;
        } else {
            lines.back() += (lineWidth > 0.0f ? " " : "") + word;
            lineWidth += (lineWidth > 0.0f ? space : 0.0f) + w;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            addWord();
        } else {
            word += c;
        }
    }
    addWord();
    return lines;
}

int TextLineCount(const std::string& text, int font, float scale, float x, bool centre,
                  float wrapMin, float wrapMax) {
    return static_cast<int>(WrapText(text, font, scale, x, centre, wrapMin, wrapMax).size());
}
