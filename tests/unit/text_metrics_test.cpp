// The line count a native answers for a text must be the number of lines the full wrapping walk
// gives (the pictures draw those), also where the count takes its short cut for texts too short
// to wrap: texts of every length around the room's edge, with blanks and tabs, left-aligned and
// centred, at several scales and positions.
#include <gtest/gtest.h>

#include <string>

#include "text_metrics.h"

namespace {

struct Layout {
    int font;
    float scale, x;
    bool centre;
    float wrapMin, wrapMax;
};

TEST(TextLineCount, AgreesWithTheWrappedLines) {
    const Layout layouts[] = {
        {0, 0.35f, 0.0334f, false, 0.0f, 1.0f}, // a menu line
        {1, 0.5f, 0.0039f, false, 0.0f, 1.0f},  // a menu title
        {0, 0.55f, 0.5f, true, 0.0f, 1.0f},     // the status line
        {0, 0.35f, 0.9f, false, 0.0f, 1.0f},    // little room left
        {0, 1.0f, 0.2f, false, 0.1f, 0.4f},     // a narrow wrap
        {0, 0.0f, 0.2f, false, 0.0f, 1.0f},     // no advance at all
        {0, 0.35f, 1.2f, false, 0.0f, 1.0f},    // no room at all
    };
    const std::string pieces[] = {"word", " ", "\t", "P's & Q's", "\t\t\t\t\t\t", "10", "  "};
    int checked = 0;
    int wrapped = 0;
    for (const Layout& l : layouts) {
        std::string text;
        for (int length = 0; length < 240; ++length) {
            text += pieces[(length * 7 + length / 5) % 7];
            const int count =
                TextLineCount(text, l.font, l.scale, l.x, l.centre, l.wrapMin, l.wrapMax);
            const auto lines = WrapText(text, l.font, l.scale, l.x, l.centre, l.wrapMin, l.wrapMax);
            ASSERT_EQ(count, static_cast<int>(lines.size()))
                << "\"" << text << "\" at x " << l.x << ", scale " << l.scale;
            ++checked;
            wrapped += lines.size() > 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(checked, 7 * 240);
    EXPECT_GT(wrapped, 500); // both sides of the edge are covered
}

TEST(TextLineCount, LongTextsWrapAndShortOnesDoNot) {
    EXPECT_EQ(TextLineCount("P's & Q's\t\t\t\t\t\t10", 0, 0.35f, 0.0334f, false, 0.0f, 1.0f), 1);
    const std::string many(400, 'x');
    EXPECT_EQ(TextLineCount(many + " " + many, 0, 0.35f, 0.0334f, false, 0.0f, 1.0f), 2);
}

} // namespace
