// A plug-in's text table (compiled once per plug-in, PLUGIN_HEADER naming its header): every
// language has every entry; a prompt that names the interact key does so once in every language;
// the brand names stay as they are; no sentence wraps before a punctuation mark; Korean, Chinese
// and Japanese texts are written in their own letters wherever the English one has words of
// their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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
                const auto lines = WrapText(text, 0, 0.55f, 0.5f, Justify::Centre, 0.0f, 1.0f);
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    EXPECT_FALSE(!lines[i].empty() && IsPunctuation(lines[i][0]))
                        << lines[i] << " at " << widthScale;
                }
            }
            SetTextWidthScale(1.0f);
        }
    }
}

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(c);
        i += length;
    }
    return points;
}

bool IsHangul(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}
bool IsHan(char32_t c) {
    return c >= 0x4E00 && c <= 0x9FFF;
}
bool IsKanaOrHan(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || IsHan(c);
}

TEST(Texts, KoreanChineseAndJapaneseInTheirOwnLetters) {
    static const char* const Brands[] = {"P's & Q's", "EgoChaser", "Meteorite", "eCola",
                                         "Piswasser", "Redwood",   "{key}"};
    const struct {
        Language language;
        bool (*letter)(char32_t);
    } scripts[] = {{Korean, IsHangul},
                   {TraditionalChinese, IsHan},
                   {Japanese, IsKanaOrHan},
                   {SimplifiedChinese, IsHan}};
    for (const auto& script : scripts) {
        for (int id = 0; id < TextCount; ++id) {
            std::string english = TextIn(English, static_cast<TextId>(id));
            for (const char* brand : Brands) {
                for (std::size_t at = english.find(brand); at != std::string::npos;
                     at = english.find(brand)) {
                    english.erase(at, std::string(brand).size());
                }
            }
            const bool words = std::any_of(english.begin(), english.end(),
                                           [](char c) { return std::isalpha(c) != 0; });
            const auto points = CodePoints(TextIn(script.language, static_cast<TextId>(id)));
            EXPECT_EQ(std::any_of(points.begin(), points.end(), script.letter), words)
                << "language " << script.language << ", text " << id;
        }
    }
}

#if LW_MENU_TEXTS
// The line names Larderwick writes in the player's language (the cigarettes) end before the
// widest number of their column (two digits) at the default layout, highlighted or not, in every
// language: measured as the emulated game measures them, in pixels of the 1280-wide canvas at
// 16:9 (on another screen the text and the menu are scaled alike).
TEST(Texts, MenuLineNamesEndBeforeTheirNumbers) {
    const float numberLeft = 256.0f - TextWidth("10", 0, 0.35f) * 1280.0f;
    const float textLeft = 9.0f; // the highlighted line's 7 sits in a line two pixels wider
    for (int language = 0; language < LanguageCount; ++language) {
        for (TextId id : {TextSmokes, TextPackOfRedwood}) {
            const char* name = TextIn(language, id);
            const float width = TextWidth(name, 0, 0.35f) * 1280.0f;
            EXPECT_LT(textLeft + width, numberLeft) << name;
        }
    }
}
#endif

TEST(Texts, LanguageCodesAndGameNumbers) {
    const struct {
        const char* code;
        Language language;
    } codes[] = {{"fr", French},
                 {"ES-MX", MexicanSpanish},
                 {"pt-BR", BrazilianPortuguese},
                 {"ko", Korean},
                 {"ZH-TW", TraditionalChinese},
                 {"ja", Japanese},
                 {"zh-Cn", SimplifiedChinese},
                 {"zh", LanguageCount},
                 {"jp", LanguageCount},
                 {"xx", LanguageCount}};
    for (const auto& c : codes) {
        EXPECT_EQ(LanguageOfCode(c.code), c.language) << c.code;
    }
    const Language byNumber[] = {English,
                                 French,
                                 German,
                                 Italian,
                                 Spanish,
                                 BrazilianPortuguese,
                                 Polish,
                                 Russian,
                                 Korean,
                                 TraditionalChinese,
                                 Japanese,
                                 MexicanSpanish,
                                 SimplifiedChinese,
                                 English};
    for (int number = 0; number <= 13; ++number) {
        EXPECT_EQ(LanguageOfGameNumber(number), byNumber[number]) << number;
    }
    EXPECT_EQ(LanguageOfGameNumber(-1), English);
    EXPECT_EQ(LanguageOfGameNumber(40), English);
}

} // namespace
