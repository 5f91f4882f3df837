// Owns the names of keys as players read them, a row per key and a column per language. A
// language's column names a key only where that language's keyboards print another word on it
// than an English one does (Entrée, Strg, Suppr), and for the keys that carry no word at all,
// the space bar and the arrows, the word its players use; null is the English name.
#include "key_caps.h"

#include "key_names.h"

struct KeyCap {
    int code;
    const char* names[LanguageCount]; // English, French, German, Italian, Spanish, Mexican
                                      // Spanish, Brazilian Portuguese, Polish, Russian, Korean,
                                      // Traditional Chinese, Japanese, Simplified Chinese
};

static const KeyCap KeyCaps[] = {
    {0x08, {"Backspace"}},
    {0x09, {"Tab"}},
    {0x0D, {"Enter", "Entrée", "Eingabe", "Invio", "Intro"}},
    {0x10, {"Shift", "Maj", "Umschalt", "Maiusc", "Mayús"}},
    {0x11, {"Ctrl", nullptr, "Strg"}},
    {0x12, {"Alt"}},
    {0x13, {"Pause", nullptr, nullptr, "Pausa", "Pausa", "Pausa"}},
    {0x14, {"Caps Lock", "Verr Maj", "Feststell", "Bloc Maiusc", "Bloq Mayús", "Bloq Mayús"}},
    {0x1B, {"Esc", "Échap"}},
    {0x20,
     {"Space", "Espace", "Leertaste", "Spazio", "Espacio", "Espacio", "Espaço", "Spacja", "Пробел",
      "스페이스", "空白鍵", "スペース", "空格键"}},
    {0x21, {"Page Up", "Pg préc", "Bild auf", "Pag su", "Re Pág", "Re Pág"}},
    {0x22, {"Page Down", "Pg suiv", "Bild ab", "Pag giù", "Av Pág", "Av Pág"}},
    {0x23, {"End", "Fin", "Ende", "Fine", "Fin", "Fin"}},
    {0x24, {"Home", nullptr, "Pos1", nullptr, "Inicio", "Inicio"}},
    {0x25,
     {"Left Arrow", "Flèche gauche", "Pfeil links", "Freccia sinistra", "Flecha izquierda",
      "Flecha izquierda", "Seta para a esquerda", "Strzałka w lewo", "Стрелка влево", "왼쪽 화살표",
      "左方向鍵", "左方向キー", "左箭头"}},
    {0x26,
     {"Up Arrow", "Flèche haut", "Pfeil oben", "Freccia su", "Flecha arriba", "Flecha arriba",
      "Seta para cima", "Strzałka w górę", "Стрелка вверх", "위쪽 화살표", "上方向鍵", "上方向キー",
      "上箭头"}},
    {0x27,
     {"Right Arrow", "Flèche droite", "Pfeil rechts", "Freccia destra", "Flecha derecha",
      "Flecha derecha", "Seta para a direita", "Strzałka w prawo", "Стрелка вправо",
      "오른쪽 화살표", "右方向鍵", "右方向キー", "右箭头"}},
    {0x28,
     {"Down Arrow", "Flèche bas", "Pfeil unten", "Freccia giù", "Flecha abajo", "Flecha abajo",
      "Seta para baixo", "Strzałka w dół", "Стрелка вниз", "아래쪽 화살표", "下方向鍵",
      "下方向キー", "下箭头"}},
    {0x2C, {"Print Screen", "Impr écran", "Druck", "Stamp", "Impr Pant", "Impr Pant"}},
    {0x2D, {"Insert", "Inser", "Einfg", "Ins"}},
    {0x2E, {"Delete", "Suppr", "Entf", "Canc", "Supr", "Supr"}},
    {0x6A, {"Num *"}},
    {0x6B, {"Num +"}},
    {0x6C, {"Num Separator"}},
    {0x6D, {"Num -"}},
    {0x6E, {"Num ."}},
    {0x6F, {"Num /"}},
    {0x90, {"Num Lock", "Verr Num", "Num", "Bloc Num", "Bloq Num", "Bloq Num"}},
    {0x91, {"Scroll Lock", "Arrêt défil", "Rollen", "Bloc Scorr", "Bloq Despl", "Bloq Despl"}},
    {0xA0,
     {"Left Shift", "Maj gauche", "Umschalt links", "Maiusc sinistro", "Mayús izquierda",
      "Shift izquierda", "Shift esquerdo", "Lewy Shift", "Левый Shift"}},
    {0xA1,
     {"Right Shift", "Maj droite", "Umschalt rechts", "Maiusc destro", "Mayús derecha",
      "Shift derecha", "Shift direito", "Prawy Shift", "Правый Shift"}},
    {0xA2,
     {"Left Ctrl", "Ctrl gauche", "Strg links", "Ctrl sinistro", "Ctrl izquierda", "Ctrl izquierda",
      "Ctrl esquerdo", "Lewy Ctrl", "Левый Ctrl"}},
    {0xA3,
     {"Right Ctrl", "Ctrl droite", "Strg rechts", "Ctrl destro", "Ctrl derecha", "Ctrl derecha",
      "Ctrl direito", "Prawy Ctrl", "Правый Ctrl"}},
    // The keyboards of these languages print Alt on the left key and Alt Gr on the right one.
    {0xA4, {"Left Alt", "Alt", "Alt", "Alt", "Alt", "Alt", "Alt", "Lewy Alt", "Левый Alt"}},
    {0xA5,
     {"Right Alt", "Alt Gr", "Alt Gr", "Alt Gr", "Alt Gr", "Alt Gr", "Alt Gr", "Prawy Alt",
      "Правый Alt"}},
    // These four print the same sign on every layout; the other OEM keys differ from one
    // layout to the next, so they keep their settings names.
    {0xBB, {"+"}},
    {0xBC, {","}},
    {0xBD, {"-"}},
    {0xBE, {"."}},
};

static void AppendNumber(std::string& out, int number) {
    if (number >= 10) {
        AppendNumber(out, number / 10);
    }
    out.push_back(static_cast<char>('0' + number % 10));
}

void AppendKeyCapName(std::string& out, int code, Language language) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        out.push_back(static_cast<char>(code));
        return;
    }
    if (code >= 0x60 && code <= 0x69) {
        out += "Num ";
        AppendNumber(out, code - 0x60);
        return;
    }
    if (code >= 0x70 && code <= 0x87) {
        out.push_back('F');
        AppendNumber(out, code - 0x6F);
        return;
    }
    const int column = language >= English && language < LanguageCount ? language : English;
    for (const KeyCap& key : KeyCaps) {
        if (key.code == code) {
            const char* name = key.names[column];
            out += name != nullptr ? name : key.names[English];
            return;
        }
    }
    out += KeyNameOfCode(code);
}
