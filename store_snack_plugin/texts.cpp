// Owns every text Larderwick shows, a row per language: prompts, menu titles, the item names
// that are not brands, the save sentences and the buttons' texts. Brand names (P's & Q's,
// EgoChaser, Meteorite, eCola, Piswasser, Redwood) stay as they are in every language.
// "{key}" stands for the interact key, or the controller's button for it. No text puts a blank
// before a punctuation mark (French writes one before a colon): the game may break a line at any
// blank, and a line must never start with the mark.
#include "language.h"
#include "larderwick.h"

// Rows follow the language enumeration by position and columns follow TextId by position. The
// comments before each row only label it; the compiler does not check them. A new TextId needs a
// string at the same place in every row. Adjacent literals join into one entry, as in the split
// save sentences. A missing comma between two entries would merge them and shift every later text
// of that row by one. A row with fewer than TextCount entries gets null pointers in the rest, and
// so does any language row left out entirely.
static const char* const Texts[LanguageCount][TextCount] = {
    /* English */ {
        "Press {key} to shop.",
        "Lose the cops before shopping.",
        "SNACKS",
        "24/7",
        "Liquor Store",
        "Smokes",
        "Pack of Redwood",
        "Larderwick.ini in the game folder could not be written: saved to "
        "AppData\\Local\\Larderwick.",
        "Larderwick.ini could not be written in the game folder or in AppData\\Local: nothing "
        "was saved.",
        "Snacks saved.",
        "Move",
        "Select",
        "Back",
    },
    /* French */
    {
        "Appuyez sur {key} pour faire vos achats.",
        "Semez les flics avant de faire vos achats.",
        "EN-CAS",
        "24/7",
        "Magasin d'alcools",
        "Cigarettes",
        "Paquet de Redwood",
        "Impossible d'écrire Larderwick.ini dans le dossier du jeu. En-cas sauvegardés dans "
        "AppData\\Local\\Larderwick.",
        "Impossible d'écrire Larderwick.ini dans le dossier du jeu ou dans AppData\\Local. Rien "
        "n'a été sauvegardé.",
        "En-cas sauvegardés.",
        "Naviguer",
        "Sélectionner",
        "Retour",
    },
    /* German */
    {
        "Drücke {key}, um einzukaufen.",
        "Häng erst die Cops ab, bevor du einkaufst.",
        "SNACKS",
        "24/7",
        "Spirituosenladen",
        "Zigaretten",
        "Packung Redwood",
        "Larderwick.ini konnte im Spielordner nicht geschrieben werden: in "
        "AppData\\Local\\Larderwick gespeichert.",
        "Larderwick.ini konnte weder im Spielordner noch in AppData\\Local geschrieben werden: "
        "nichts gespeichert.",
        "Snacks gespeichert.",
        "Navigieren",
        "Auswählen",
        "Zurück",
    },
    /* Italian */
    {
        "Premi {key} per fare acquisti.",
        "Semina la polizia prima di fare acquisti.",
        "SNACK",
        "24/7",
        "Negozio di liquori",
        "Sigarette",
        "Pacchetto di Redwood",
        "Impossibile scrivere Larderwick.ini nella cartella del gioco: salvato in "
        "AppData\\Local\\Larderwick.",
        "Impossibile scrivere Larderwick.ini nella cartella del gioco o in AppData\\Local: "
        "nulla è stato salvato.",
        "Snack salvati.",
        "Scorri",
        "Seleziona",
        "Indietro",
    },
    /* Spanish */
    {
        "Pulsa {key} para comprar.",
        "Despista a la poli antes de comprar.",
        "APERITIVOS",
        "24/7",
        "Licorería",
        "Cigarrillos",
        "Paquete de Redwood",
        "No se pudo escribir Larderwick.ini en la carpeta del juego: guardado en "
        "AppData\\Local\\Larderwick.",
        "No se pudo escribir Larderwick.ini ni en la carpeta del juego ni en AppData\\Local: no "
        "se guardó nada.",
        "Aperitivos guardados.",
        "Navegar",
        "Seleccionar",
        "Atrás",
    },
    /* Mexican Spanish */
    {
        "Presiona {key} para comprar.",
        "Pierde a la policía antes de comprar.",
        "BOTANAS",
        "24/7",
        "Licorería",
        "Cigarros",
        "Cajetilla de Redwood",
        "No se pudo escribir Larderwick.ini en la carpeta del juego: se guardó en "
        "AppData\\Local\\Larderwick.",
        "No se pudo escribir Larderwick.ini en la carpeta del juego ni en AppData\\Local: no se "
        "guardó nada.",
        "Botanas guardadas.",
        "Navegar",
        "Seleccionar",
        "Regresar",
    },
    /* Brazilian Portuguese */
    {
        "Pressione {key} para comprar.",
        "Despiste a polícia antes de comprar.",
        "LANCHES",
        "24/7",
        "Loja de bebidas",
        "Cigarros",
        "Maço de Redwood",
        "Não foi possível gravar Larderwick.ini na pasta do jogo: salvo em "
        "AppData\\Local\\Larderwick.",
        "Não foi possível gravar Larderwick.ini na pasta do jogo nem em AppData\\Local: nada foi "
        "salvo.",
        "Lanches salvos.",
        "Navegar",
        "Selecionar",
        "Voltar",
    },
    /* Polish */
    {
        "Naciśnij {key}, aby zrobić zakupy.",
        "Zgub policję, zanim zrobisz zakupy.",
        "PRZEKĄSKI",
        "24/7",
        "Sklep monopolowy",
        "Papierosy",
        "Paczka Redwood",
        "Nie udało się zapisać Larderwick.ini w folderze gry: zapisano w "
        "AppData\\Local\\Larderwick.",
        "Nie udało się zapisać Larderwick.ini w folderze gry ani w AppData\\Local: nic nie "
        "zapisano.",
        "Zapisano przekąski.",
        "Nawigacja",
        "Wybierz",
        "Wróć",
    },
    /* Russian */
    {
        "Нажмите {key}, чтобы сделать покупки.",
        "Оторвитесь от полиции, прежде чем делать покупки.",
        "ЗАКУСКИ",
        "24/7",
        "Винный магазин",
        "Сигареты",
        "Пачка Redwood",
        "Не удалось записать Larderwick.ini в папку игры: сохранено в "
        "AppData\\Local\\Larderwick.",
        "Не удалось записать Larderwick.ini ни в папку игры, ни в AppData\\Local: ничего не "
        "сохранено.",
        "Закуски сохранены.",
        "Навигация",
        "Выбрать",
        "Назад",
    },
    /* Korean */
    {
        "쇼핑하려면 {key}을(를) 누르세요.",
        "쇼핑하기 전에 경찰을 따돌리세요.",
        "간식",
        "24/7",
        "주류 판매점",
        "담배",
        "Redwood 한 갑",
        "게임 폴더에 Larderwick.ini를 쓸 수 없어 AppData\\Local\\Larderwick에 저장했습니다.",
        "게임 폴더와 AppData\\Local 모두에 Larderwick.ini를 쓸 수 없어 아무것도 저장하지 "
        "못했습니다.",
        "간식을 저장했습니다.",
        "이동",
        "선택",
        "뒤로",
    },
    /* Traditional Chinese */
    {
        "按下 {key} 購物。",
        "購物前先甩掉警察。",
        "零食",
        "24/7",
        "酒類商店",
        "香菸",
        "一包 Redwood",
        "無法在遊戲資料夾寫入 Larderwick.ini：已改存到 AppData\\Local\\Larderwick。",
        "無法在遊戲資料夾或 AppData\\Local 寫入 Larderwick.ini：未儲存任何內容。",
        "零食已儲存。",
        "移動",
        "選擇",
        "返回",
    },
    /* Japanese */
    {
        "{key}を押すと買い物ができます。",
        "警察をまいてから買い物をしてください。",
        "スナック",
        "24/7",
        "リカーストア",
        "タバコ",
        "Redwood 1箱",
        "ゲームフォルダーにLarderwick.iniを書き込めませんでした：AppData\\Local\\Larderwick"
        "に保存しました。",
        "ゲームフォルダーにもAppData\\LocalにもLarderwick.iniを書き込めませんでした：何も"
        "保存されていません。",
        "スナックを保存しました。",
        "移動",
        "決定",
        "戻る",
    },
    /* Simplified Chinese */
    {
        "按下 {key} 购物。",
        "购物前先甩掉警察。",
        "零食",
        "24/7",
        "酒类商店",
        "香烟",
        "一包 Redwood",
        "无法在游戏文件夹写入 Larderwick.ini：已改存到 AppData\\Local\\Larderwick。",
        "无法在游戏文件夹或 AppData\\Local 写入 Larderwick.ini：未保存任何内容。",
        "零食已保存。",
        "移动",
        "选择",
        "返回",
    },
};

// The whole table goes to TextOf, not one row, so which language is shown is decided there rather
// than here.
const char* Text(TextId id) {
    return TextOf(Texts, id);
}

// `language` is passed on as given, with no range check in this function.
const char* TextIn(int language, TextId id) {
    return TextAsWritten(Texts, language, id);
}
