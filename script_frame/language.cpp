// Owns the language setting and the choice of language: the game's number or a code of
// [Options] Language.
#include "language.h"

#include <string>

#include "host.h"
#include "log.h"
#include "natives.h"

static Language languageSetting = LanguageCount; // LanguageCount: follow the game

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
    case 11:
        return MexicanSpanish;
    default:
        return English;
    }
}

Language LanguageOfCode(std::string_view code) {
    static const char* const Codes[LanguageCount] = {"en",    "fr",    "de", "it", "es",
                                                     "es-mx", "pt-br", "pl", "ru"};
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
    LogLine("Language " + std::string(code) +
            (languageSetting == LanguageCount ? ": no such language, the game's is followed"
                                              : ": texts in that language"));
}

static Language lastLanguage = English;

Language CurrentLanguage() {
    lastLanguage = languageSetting != LanguageCount ? languageSetting
                                                    : LanguageOfGameNumber(GET_CURRENT_LANGUAGE());
    return lastLanguage;
}

Language LastTextLanguage() {
    return lastLanguage;
}
