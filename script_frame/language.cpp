// Owns the language setting and the choice of language: the game's number or a code of
// [Options] Language, and the English shown for a language whose letters the game cannot draw
// at the moment.
#include "language.h"

#include <string>

#include "host.h"
#include "log.h"
#include "natives.h"

static Language languageSetting = LanguageCount; // LanguageCount: follow the game
// Whether the setting's language is being shown in English for want of the game's fonts.
static bool settingInEnglish = false;

static const char* const Codes[LanguageCount] = {"en", "fr", "de", "it",    "es", "es-mx", "pt-br",
                                                 "pl", "ru", "ko", "zh-tw", "ja", "zh-cn"};

Language LanguageOfGameNumber(int number) {
    switch (number) {
    case 1:
        return French;
    case 2:
        return German;
    case 3:
        return Italian;
    case 4:
        return Spanish;
    case 5:
        return BrazilianPortuguese;
    case 6:
        return Polish;
    case 7:
        return Russian;
    case 8:
        return Korean;
    case 9:
        return TraditionalChinese;
    case 10:
        return Japanese;
    case 11:
        return MexicanSpanish;
    case 12:
        return SimplifiedChinese;
    default:
        return English;
    }
}

Language LanguageOfCode(std::string_view code) {
    std::string lower;
    for (char c : code) {
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    for (int i = 0; i < LanguageCount; ++i) {
        if (lower == Codes[i]) {
            return static_cast<Language>(i);
        }
    }
    return LanguageCount;
}

bool NeedsItsOwnFonts(Language language) {
    return language == Korean || language == TraditionalChinese || language == Japanese ||
           language == SimplifiedChinese;
}

void LoadLanguageSetting(const char* path, const char* fallbackPath) {
    char text[32] = {};
    GetPrivateProfileStringA("Options", "Language", "", text, sizeof text, path);
    if (text[0] == '\0' && fallbackPath != nullptr) {
        GetPrivateProfileStringA("Options", "Language", "", text, sizeof text, fallbackPath);
    }
    const std::string_view code(text);
    if (code == "auto" || code == "AUTO" || code.empty()) {
        languageSetting = LanguageCount;
        return;
    }
    languageSetting = LanguageOfCode(code);
    settingInEnglish = false;
    const char* outcome = ": texts in that language";
    if (languageSetting == LanguageCount) {
        outcome = ": no such language, the game's is followed";
    } else if (NeedsItsOwnFonts(languageSetting)) {
        outcome = ": texts in that language while the game runs in it, else in English";
    }
    LogLine("Language " + std::string(code) + outcome);
}

static Language lastLanguage = English;

// The language to show now: the setting's, or the game's. A language of its own letters shows
// only while the game runs in it.
static Language LanguageNow() {
    if (languageSetting == LanguageCount) {
        return LanguageOfGameNumber(GET_CURRENT_LANGUAGE());
    }
    if (!NeedsItsOwnFonts(languageSetting)) {
        return languageSetting;
    }
    const int gameNumber = GET_CURRENT_LANGUAGE();
    const bool drawable = LanguageOfGameNumber(gameNumber) == languageSetting;
    if (!drawable && !settingInEnglish) {
        LogLine("Language " + std::string(Codes[languageSetting]) + ": the game runs in language " +
                std::to_string(gameNumber) +
                ", whose fonts lack its letters: texts in English while it does");
    }
    settingInEnglish = !drawable;
    return drawable ? languageSetting : English;
}

Language CurrentLanguage() {
    lastLanguage = LanguageNow();
    return lastLanguage;
}

Language LastTextLanguage() {
    return lastLanguage;
}
