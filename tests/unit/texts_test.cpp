// A plug-in's text table (compiled once per plug-in, PLUGIN_HEADER naming its header): every
// language has every entry; a prompt that names the interact key does so once in every language;
// the brand names stay as they are; no sentence wraps before a punctuation mark.
#include <gtest/gtest.h>

#include <string>

#include "language.h"
#include "text_metrics.h"
#include PLUGIN_HEADER

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(Texts, EveryLanguageHasEveryEntry) {
    static const char* const Brands[] = {"P's & Q's", "EgoChaser", "Meteorite",
                                         "eCola",     "Piswasser", "Redwood"};
    for (int language = 0; language < LanguageCount; ++language) {
        for (int id = 0; id < TextCount; ++id) {
            SCOPED_TRACE("language " + std::to_string(language) + ", text " + std::to_string(id));
            const char* text = TextIn(language, static_cast<TextId>(id));
            ASSERT_NE(text, nullptr);
            const std::string english = TextIn(English, static_cast<TextId>(id));
            EXPECT_FALSE(std::string(text).empty());
            EXPECT_EQ(Count(text, "{key}"), Count(english, "{key}"));
            for (const char* brand : Brands) {
                EXPECT_EQ(Count(text, brand), Count(english, brand)) << brand;
            }
        }
    }
}

bool IsPunctuation(char c) {
    return std::string(":;!?.,)").find(c) != std::string::npos;
}

// Wrapped as the game wraps the prompts and the save notices (the StatusLine's style, the whole
// width) on every screen shape, from 32:9 to 5:4: no line starts with a punctuation mark, and no
// text has a blank before one, where a game that breaks at any blank could put it first.
TEST(Texts, NoLineStartsWithAPunctuationMark) {
    const float widthScales[] = {
        0.5f, 0.75f, 1.0f, (16.0f / 9.0f) / 1.6f, 4.0f / 3.0f, (16.0f / 9.0f) / 1.25f};
    for (int language = 0; language < LanguageCount; ++language) {
        for (int id = 0; id < TextCount; ++id) {
            std::string text = TextIn(language, static_cast<TextId>(id));
            SCOPED_TRACE(text);
            for (std::size_t at = 1; at < text.size(); ++at) {
                EXPECT_FALSE(text[at - 1] == ' ' && IsPunctuation(text[at])) << at;
            }
            const std::size_t key = text.find("{key}");
            if (key != std::string::npos) {
                text.replace(key, 5, "E");
            }
            for (float widthScale : widthScales) {
                SetTextWidthScale(widthScale);
                const auto lines = WrapText(text, 0, 0.55f, 0.5f, true, 0.0f, 1.0f);
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    EXPECT_FALSE(!lines[i].empty() && IsPunctuation(lines[i][0]))
                        << lines[i] << " at " << widthScale;
                }
            }
            SetTextWidthScale(1.0f);
        }
    }
}

TEST(Texts, LanguageCodesAndGameNumbers) {
    EXPECT_EQ(LanguageOfCode("fr"), French);
    EXPECT_EQ(LanguageOfCode("ES-MX"), MexicanSpanish);
    EXPECT_EQ(LanguageOfCode("pt-BR"), BrazilianPortuguese);
    EXPECT_EQ(LanguageOfCode("xx"), LanguageCount);
    const Language byNumber[] = {English, French,  German,  Italian, Spanish, BrazilianPortuguese,
                                 Polish,  Russian, English, English, English, MexicanSpanish,
                                 English};
    for (int number = 0; number <= 12; ++number) {
        EXPECT_EQ(LanguageOfGameNumber(number), byNumber[number]) << number;
    }
    EXPECT_EQ(LanguageOfGameNumber(-1), English);
}

} // namespace
