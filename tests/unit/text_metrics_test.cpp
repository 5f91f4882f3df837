// The line count a native answers for a text must be the number of lines the full wrapping walk
// gives (the pictures draw those), also where the count takes its short cut for texts too short
// to wrap: texts of every length around the room's edge, with blanks and tabs, left-justified,
// centred and right-justified, at several scales and positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_metrics.h"

namespace {

struct Layout {
    int font;
    float scale, x;
    Justify justify;
    float wrapMin, wrapMax;
};

TEST(TextLineCount, AgreesWithTheWrappedLines) {
    const Layout layouts[] = {
        {0, 0.35f, 0.0334f, Justify::Left, 0.0f, 1.0f}, // a menu line
        {1, 0.5f, 0.0039f, Justify::Left, 0.0f, 1.0f},  // a menu title
        {0, 0.55f, 0.5f, Justify::Centre, 0.0f, 1.0f},  // the status line
        {0, 0.35f, 0.9f, Justify::Left, 0.0f, 1.0f},    // little room left
        {0, 1.0f, 0.2f, Justify::Left, 0.1f, 0.4f},     // a narrow wrap
        {0, 0.0f, 0.2f, Justify::Left, 0.0f, 1.0f},     // no advance at all
        {0, 0.35f, 1.2f, Justify::Left, 0.0f, 1.0f},    // no room at all
        {0, 0.35f, 0.2f, Justify::Right, 0.0f, 0.2f},   // a menu's number column
        {0, 1.0f, 0.9f, Justify::Right, 0.1f, 0.4f},    // right-justified, x past the wrap
    };
    const std::string pieces[] = {"word", " ", "\t", "P's & Q's", "\t\t\t\t\t\t", "10", "  "};
    int checked = 0;
    int wrapped = 0;
    for (const Layout& l : layouts) {
        std::string text;
        for (int length = 0; length < 240; ++length) {
            text += pieces[(length * 7 + length / 5) % 7];
            const int count =
                TextLineCount(text, l.font, l.scale, l.x, l.justify, l.wrapMin, l.wrapMax);
            const auto lines =
                WrapText(text, l.font, l.scale, l.x, l.justify, l.wrapMin, l.wrapMax);
            ASSERT_EQ(count, static_cast<int>(lines.size()))
                << "\"" << text << "\" at x " << l.x << ", scale " << l.scale;
            ++checked;
            wrapped += lines.size() > 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(checked, 9 * 240);
    EXPECT_GT(wrapped, 500); // both sides of the edge are covered
}

TEST(TextLineCount, LongTextsWrapAndShortOnesDoNot) {
    EXPECT_EQ(
        TextLineCount("P's & Q's\t\t\t\t\t\t10", 0, 0.35f, 0.0334f, Justify::Left, 0.0f, 1.0f), 1);
    const std::string many(400, 'x');
    EXPECT_EQ(TextLineCount(many + " " + many, 0, 0.35f, 0.0334f, Justify::Left, 0.0f, 1.0f), 2);
}

// A full-width letter of Korean, Chinese or Japanese takes two advances; a line breaks between
// any two of them, with no blank put in, but never before the closing punctuation that follows
// one; the count agrees with the lines for texts of them mixed with Latin words and tabs.
TEST(TextLineCount, FullWidthLettersAreWideAndBreakBetweenThem) {
    const float advance = CharAdvance(1.0f, 0);
    const struct {
        const char* text;
        float advances;
    } widths[] = {{"\xE3\x81\x82", 2}, // a kana
                  {"\xED\x95\x9C", 2}, // a Hangul syllable
                  {"\xE8\xB3\xBC", 2}, // a Han ideograph
                  {"\xEF\xBC\x9A", 2}, // a full-width colon
                  {"\xD0\xB6", 1},     // Cyrillic keeps one
                  {"\xE2\x82\xAC", 1}, // so does the euro sign
                  {"ab \xE3\x81\x82\xE3\x81\x82", 7}};
    for (const auto& w : widths) {
        EXPECT_NEAR(TextWidth(w.text, 0, 1.0f), w.advances * advance, 1e-6f) << w.text;
    }

    // Room for exactly five kana at scale 1, left-aligned from 0.
    const float room = 10.0f * advance + 1e-5f;
    const std::string a = "\xE3\x81\x82", stop = "\xE3\x80\x82";
    std::string seven;
    for (int i = 0; i < 7; ++i) {
        seven += a;
    }
    const auto lines = WrapText(seven, 0, 1.0f, 0.0f, Justify::Left, 0.0f, room);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], a + a);
    // The full stop after the fifth goes down with it.
    const auto stopped =
        WrapText(a + a + a + a + a + stop, 0, 1.0f, 0.0f, Justify::Left, 0.0f, room);
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(stopped[1], a + stop);
    // A Latin word stays whole beside them.
    const auto mixed =
        WrapText(a + a + a + a + "ini" + a, 0, 1.0f, 0.0f, Justify::Left, 0.0f, room);
    EXPECT_EQ(mixed, std::vector<std::string>({a + a + a + a, "ini" + a}));

    const std::string pieces[] = {a, "Larderwick.ini", " ", "\t", stop, "\xED\x95\x9C", "10"};
    const Layout layouts[] = {{0, 0.55f, 0.5f, Justify::Centre, 0.0f, 1.0f},
                              {1, 0.5f, 0.0039f, Justify::Left, 0.0f, 1.0f},
                              {0, 1.0f, 0.2f, Justify::Left, 0.1f, 0.4f},
                              {0, 1.0f, 0.5f, Justify::Right, 0.1f, 0.4f}};
    int wrapped = 0;
    for (const Layout& l : layouts) {
        std::string text;
        for (int length = 0; length < 160; ++length) {
            text += pieces[(length * 5 + length / 3) % 7];
            const auto wrappedLines =
                WrapText(text, l.font, l.scale, l.x, l.justify, l.wrapMin, l.wrapMax);
            ASSERT_EQ(TextLineCount(text, l.font, l.scale, l.x, l.justify, l.wrapMin, l.wrapMax),
                      static_cast<int>(wrappedLines.size()))
                << text;
            wrapped += wrappedLines.size() > 1 ? 1 : 0;
        }
    }
    EXPECT_GT(wrapped, 100);
}

} // namespace
