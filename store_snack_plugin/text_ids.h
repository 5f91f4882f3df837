// Larderwick's text ids: every text it shows has one, and texts.cpp a row per language of them.
#pragma once

enum TextId {
    TextShopPrompt, // "{key}" stands for the interact key
    TextLoseCops,
    TextSnacksTitle,
    Text247Title,
    TextLiquorStoreTitle,
    TextSmokes,        // the inventory's name for the cigarettes
    TextPackOfRedwood, // the Liquor Store's
    TextSavedElsewhere,
    TextNothingSaved,
    TextSnacksSaved,
    TextButtonMove,
    TextButtonSelect,
    TextButtonBack,
    TextCount
};
const char* Text(TextId id);                 // in the language to show now
const char* TextIn(int language, TextId id); // a table entry as written, null when left out
