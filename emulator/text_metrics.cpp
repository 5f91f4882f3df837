// Text measuring for the emulated game: an average advance per character scaled with the text
// scale (twice that for a full-width character of Korean, Chinese or Japanese), tab stops at
// fixed intervals, greedy wrapping at blanks and between full-width characters, and where the
// lines stand by the text's justification and wrap. WrapText and
// TextLineCount share one wrapping walk; the count, asked by a native for every menu line of
// every frame, copies no text and skips the walk for a text too short to wrap.
#include "text_metrics.h"

#include <algorithm>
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

float WrapRoom(Justify justify, float x, float wrapMin, float wrapMax) {
    return justify == Justify::Left ? wrapMax - x : wrapMax - wrapMin;
}

LinePlace PlaceOfLines(Justify justify, float x, float wrapMax) {
    switch (justify) {
    case Justify::Centre:
        return {x, 0.5f};
    case Justify::Right:
        return {wrapMax, 1.0f};
    case Justify::Left:
        break;
    }
    return {x, 0.0f};
}

float TabOrigin(Justify justify, float x) {
    return justify == Justify::Left ? x : 0.0f;
}

namespace {

// The code point of the UTF-8 character that starts at text[at] (its lead byte); a broken
// sequence gives what its bytes hold.
char32_t CodePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(at);
    if (lead < 0xE0) {
        return lead < 0xC0 ? lead : ((lead & 0x1Fu) << 6) | (byte(at + 1) & 0x3Fu);
    }
    if (lead < 0xF0) {
        return ((lead & 0x0Fu) << 12) | ((byte(at + 1) & 0x3Fu) << 6) | (byte(at + 2) & 0x3Fu);
    }
    return ((lead & 0x07u) << 18) | ((byte(at + 1) & 0x3Fu) << 12) | ((byte(at + 2) & 0x3Fu) << 6) |
           (byte(at + 3) & 0x3Fu);
}

// Hangul, the CJK punctuation, kana and ideographs, and the full-width forms: a square glyph,
// and a line may break before it.
bool IsFullWidth(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Closing punctuation and the long vowel mark never start a line: they stay with the character
// before them.
bool StaysWithTheOneBefore(char32_t c) {
    switch (c) {
    case 0x3001: // 、
    case 0x3002: // 。
    case 0x300D: // 」
    case 0x300F: // 』
    case 0x3011: // 】
    case 0x30FC: // ー
    case 0xFF01: // ！
    case 0xFF09: // ）
    case 0xFF0C: // ，
    case 0xFF0E: // ．
    case 0xFF1A: // ：
    case 0xFF1B: // ；
    case 0xFF1F: // ？
        return true;
    default:
        return false;
    }
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool FullWidthAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) >= 0xE0 && IsFullWidth(CodePointAt(text, at));
}

} // namespace

bool HoldsFullWidthLetters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (FullWidthAt(text, i)) {
            return true;
        }
    }
    return false;
}

float TextWidth(std::string_view text, int font, float scale, float left) {
    const float advance = CharAdvance(scale, font);
    float pen = left;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            pen = (std::floor(pen / TabStop + 1e-4f) + 1.0f) * TabStop;
        } else if (IsContinuationByte(c)) {
            // the rest of a character written in several bytes takes no room of its own
        } else if (FullWidthAt(text, i)) {
            pen += 2.0f * advance;
        } else {
            pen += advance;
        }
    }
    return pen - left;
}

namespace {

// Where the piece of text starting at `start` ends: at a blank, before a full-width character
// (which is a piece of its own with the punctuation that stays with it) or at the end.
std::size_t PieceEnd(std::string_view text, std::size_t start) {
    const auto nextCharacter = [&](std::size_t i) {
        for (++i; i < text.size() && IsContinuationByte(text[i]); ++i) {
        }
        return i;
    };
    std::size_t end = start;
    if (FullWidthAt(text, start)) {
        end = nextCharacter(start);
    } else {
        while (end < text.size() && text[end] != ' ' && !FullWidthAt(text, end)) {
            end = nextCharacter(end);
        }
    }
    while (end < text.size() && text[end] != ' ' && FullWidthAt(text, end) &&
           StaysWithTheOneBefore(CodePointAt(text, end))) {
        end = nextCharacter(end);
    }
    return end;
}

// Walks the pieces of `text` the game may break a line between (words split at blanks, and
// full-width characters one by one) as it lays them out, calling
// onWord(word, startsNewLine, afterABlank) for each.
template <typename OnWord>
void WalkWrap(std::string_view text, int font, float scale, float x, Justify justify, float wrapMin,
              float wrapMax, OnWord onWord) {
    const float room = WrapRoom(justify, x, wrapMin, wrapMax);
    const float origin = TabOrigin(justify, x);
    const bool fromX = justify == Justify::Left;
    const float blank = CharAdvance(scale, font);
    float lineWidth = 0.0f;
    bool blankBefore = false;
    auto addWord = [&](std::string_view word) {
        // A word's tab stops are counted from where the line stood before its blank.
        const bool afterBlank = blankBefore && lineWidth > 0.0f;
        const float space = afterBlank ? blank : 0.0f;
        const float w = TextWidth(word, font, scale, fromX ? origin + lineWidth : origin);
        if (room > 0.0f && lineWidth > 0.0f && lineWidth + space + w > room) {
            onWord(word, true, false);
            lineWidth = w;
        } else {
            onWord(word, false, afterBlank);
            lineWidth += space + w;
        }
    };
    for (std::size_t start = 0; start < text.size();) {
        if (text[start] == ' ') {
            blankBefore = true;
            ++start;
            continue;
        }
        const std::size_t end = PieceEnd(text, start);
        addWord(text.substr(start, end - start));
        blankBefore = false;
        start = end;
    }
}

} // namespace

std::vector<std::string> WrapText(const std::string& text, int font, float scale, float x,
                                  Justify justify, float wrapMin, float wrapMax) {
    std::vector<std::string> lines(1);
    WalkWrap(text, font, scale, x, justify, wrapMin, wrapMax,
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
static bool SurelyOneLine(std::string_view text, int font, float scale, float x, Justify justify,
                          float wrapMin, float wrapMax) {
    const float room = WrapRoom(justify, x, wrapMin, wrapMax);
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

int TextLineCount(std::string_view text, int font, float scale, float x, Justify justify,
                  float wrapMin, float wrapMax) {
    if (SurelyOneLine(text, font, scale, x, justify, wrapMin, wrapMax)) {
        return 1;
    }
    int lines = 1;
    WalkWrap(text, font, scale, x, justify, wrapMin, wrapMax,
             [&](std::string_view, bool newLine, bool) { lines += newLine ? 1 : 0; });
    return lines;
}

float TextRightEnd(const std::string& text, int font, float scale, float x, Justify justify,
                   float wrapMin, float wrapMax) {
    const LinePlace place = PlaceOfLines(justify, x, wrapMax);
    if (justify == Justify::Right) {
        return place.anchor; // every line ends there
    }
    float widest = 0.0f;
    for (const std::string& line : WrapText(text, font, scale, x, justify, wrapMin, wrapMax)) {
        widest = std::max(widest, TextWidth(line, font, scale, TabOrigin(justify, x)));
    }
    return place.anchor + widest * (1.0f - place.share);
}
