// The language of the plug-in's texts: the game's own (its profile language), or the one
// [Options] Language names. Each plug-in keeps its texts in a table of its own, a row per
// language; an entry left out (null) shows the English one.
#pragma once

#include <string_view>

enum Language {
    English,
    French,
    German,
    Italian,
    Spanish,
    MexicanSpanish,
    BrazilianPortuguese,
    Polish,
    Russian,
    // Written in letters the game's fonts hold only while the game itself runs in that language.
    Korean,
    TraditionalChinese,
    Japanese,
    SimplifiedChinese,
    LanguageCount
};

// The language the game's number stands for; English for a number the game may add later.
Language LanguageOfGameNumber(int number);
// The language a setting's code names (en, fr, de, it, es, es-mx, pt-br, pl, ru, ko, zh-tw, ja,
// zh-cn, in any case), or LanguageCount for none.
Language LanguageOfCode(std::string_view code);
// Whether the game's fonts hold that language's letters only while the game runs in it.
bool NeedsItsOwnFonts(Language language);

// Reads [Options] Language from the INI file at `path`, or from `fallbackPath` (when not null)
// where `path` leaves it unset: auto (the default) follows the game.
void LoadLanguageSetting(const char* path, const char* fallbackPath);

// The language to show now: the setting's, else the game's, asked each time (the player may
// change it in the game's settings); only frames that show a text ask. A setting naming a
// language of its own fonts gives English while the game runs in another, logged as it begins.
Language CurrentLanguage();
// The language CurrentLanguage last answered, asking nothing: a key named in a text just taken
// from a table is named in that text's language.
Language LastTextLanguage();

// The text lookup both plug-ins make over their own table of texts, a row per language and an
// entry per text id. TextOf: in the current language or, where that row leaves it out, in
// English. TextAsWritten: a row's entry as written, null when left out.
template <int N>
const char* TextAsWritten(const char* const (&table)[LanguageCount][N], int language, int id) {
    return table[language][id];
}
template <int N> const char* TextOf(const char* const (&table)[LanguageCount][N], int id) {
    const char* text = TextAsWritten(table, CurrentLanguage(), id);
    return text != nullptr ? text : TextAsWritten(table, English, id);
}
