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

static std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

int TextLineCount(const std::string& text, int font, float scale, float x, bool centre,
                  float wrapMin, float wrapMax) {
    // Left-aligned text runs from x to the right wrap edge; centred text gets the whole width.
    const float room = centre ? (wrapMax - wrapMin) : (wrapMax - x);
    if (room <= 0.0f) {
        return 1;
    }
    int lines = 1;
    float lineWidth = 0.0f;
    const float space = CharAdvance(scale, font);
    for (const std::string& word : Words(text)) {
        const float w = TextWidth(word, font, scale, centre ? 0.0f : x + lineWidth);
        if (lineWidth > 0.0f && lineWidth + space + w > room) {
            ++lines;
            lineWidth = w;
        } else {
            lineWidth += (lineWidth > 0.0f ? space : 0.0f) + w;
        }
    }
    return lines;
}
