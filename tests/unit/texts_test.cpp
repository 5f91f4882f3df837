// A plug-in's text table (compiled once per plug-in, PLUGIN_HEADER naming its header): every
// language has every entry; a prompt that names the interact key does so once in every language;
// the brand names stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "language.h"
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
