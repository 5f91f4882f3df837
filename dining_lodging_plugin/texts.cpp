// Owns every text Supperwell shows, a row per language: the prompts at restaurants, fridges and
// motels. "{key}" stands for the interact key, or the controller's button for it.
#include "language.h"
#include "supperwell.h"

// Rows are matched to languages by position alone, since the language names beside them are only
// comments, and entries within a row are matched to TextId by position too. Each row must
// therefore list the meal police, offer and too-poor texts, then the same three for the motel,
// then the fridge. A row written with fewer than TextCount entries leaves the rest as null
// pointers, as aggregate initialization does. Every offer text keeps "{key}" untranslated so
// SetKeyPrompt can put the key's name there.
static const char* const Texts[LanguageCount][TextCount] = {
    /* English */ {
        "You need to lose the police before we can serve you.",
        "Press {key} to eat.",
        "Not enough money for food.",
        "You need to lose the police before you can stay in the motel.",
        "Press {key} to stay in the motel.",
        "You don't have enough money to stay in the motel.",
        "Press {key} to eat food from the fridge.",
    },
    /* French */
    {
        "Semez la police avant qu'on puisse vous servir.",
        "Appuyez sur {key} pour manger.",
        "Pas assez d'argent pour manger.",
        "Semez la police avant de pouvoir dormir au motel.",
        "Appuyez sur {key} pour dormir au motel.",
        "Vous n'avez pas assez d'argent pour dormir au motel.",
        "Appuyez sur {key} pour manger ce qu'il y a dans le frigo.",
    },
    /* German */
    {
        "Häng die Polizei ab, bevor wir dich bedienen können.",
        "Drücke {key}, um zu essen.",
        "Nicht genug Geld für Essen.",
        "Häng die Polizei ab, bevor du im Motel übernachten kannst.",
        "Drücke {key}, um im Motel zu übernachten.",
        "Du hast nicht genug Geld, um im Motel zu übernachten.",
        "Drücke {key}, um etwas aus dem Kühlschrank zu essen.",
    },
    /* Italian */
    {
        "Devi seminare la polizia prima che possiamo servirti.",
        "Premi {key} per mangiare.",
        "Non hai abbastanza soldi per mangiare.",
        "Devi seminare la polizia prima di poter dormire al motel.",
        "Premi {key} per dormire al motel.",
        "Non hai abbastanza soldi per dormire al motel.",
        "Premi {key} per mangiare qualcosa dal frigo.",
    },
    /* Spanish */
    {
        "Tienes que despistar a la policía antes de que te atendamos.",
        "Pulsa {key} para comer.",
        "No tienes dinero suficiente para comer.",
        "Tienes que despistar a la policía antes de quedarte en el motel.",
        "Pulsa {key} para quedarte en el motel.",
        "No tienes dinero suficiente para quedarte en el motel.",
        "Pulsa {key} para comer algo de la nevera.",
    },
    /* Mexican Spanish */
    {
        "Tienes que perder a la policía antes de que te atendamos.",
        "Presiona {key} para comer.",
        "No tienes suficiente dinero para comer.",
        "Tienes que perder a la policía antes de quedarte en el motel.",
        "Presiona {key} para quedarte en el motel.",
        "No tienes suficiente dinero para quedarte en el motel.",
        "Presiona {key} para comer algo del refri.",
    },
    /* Brazilian Portuguese */
    {
        "Você precisa despistar a polícia antes de ser atendido.",
        "Pressione {key} para comer.",
        "Dinheiro insuficiente para comer.",
        "Você precisa despistar a polícia antes de ficar no motel.",
        "Pressione {key} para ficar no motel.",
        "Você não tem dinheiro suficiente para ficar no motel.",
        "Pressione {key} para comer algo da geladeira.",
    },
    /* Polish */
    {
        "Musisz zgubić policję, zanim cię obsłużymy.",
        "Naciśnij {key}, aby zjeść.",
        "Za mało pieniędzy na jedzenie.",
        "Musisz zgubić policję, zanim zatrzymasz się w motelu.",
        "Naciśnij {key}, aby przenocować w motelu.",
        "Nie masz dość pieniędzy, aby przenocować w motelu.",
        "Naciśnij {key}, aby zjeść coś z lodówki.",
    },
    /* Russian */
    {
        "Сначала оторвитесь от полиции, потом мы вас обслужим.",
        "Нажмите {key}, чтобы поесть.",
        "Не хватает денег на еду.",
        "Сначала оторвитесь от полиции, потом можно остановиться в мотеле.",
        "Нажмите {key}, чтобы остановиться в мотеле.",
        "Вам не хватает денег, чтобы остановиться в мотеле.",
        "Нажмите {key}, чтобы поесть из холодильника.",
    },
    /* Korean */
    {
        "경찰을 따돌려야 주문을 받을 수 있습니다.",
        "식사하려면 {key}을(를) 누르세요.",
        "식사할 돈이 부족합니다.",
        "경찰을 따돌려야 모텔에 묵을 수 있습니다.",
        "모텔에 묵으려면 {key}을(를) 누르세요.",
        "모텔에 묵을 돈이 부족합니다.",
        "냉장고 음식을 먹으려면 {key}을(를) 누르세요.",
    },
    /* Traditional Chinese */
    {
        "先甩掉警察，我們才能為你服務。",
        "按下 {key} 用餐。",
        "錢不夠吃飯。",
        "先甩掉警察，才能入住汽車旅館。",
        "按下 {key} 入住汽車旅館。",
        "你的錢不夠入住汽車旅館。",
        "按下 {key} 吃冰箱裡的食物。",
    },
    /* Japanese */
    {
        "警察をまくまでは、お食事をお出しできません。",
        "{key}を押すと食事ができます。",
        "食事をするお金が足りません。",
        "警察をまくまでは、モーテルに泊まれません。",
        "{key}を押すとモーテルに泊まれます。",
        "モーテルに泊まるお金が足りません。",
        "{key}を押すと冷蔵庫の物を食べられます。",
    },
    /* Simplified Chinese */
    {
        "先甩掉警察，我们才能为你服务。",
        "按下 {key} 用餐。",
        "钱不够吃饭。",
        "先甩掉警察，才能入住汽车旅馆。",
        "按下 {key} 入住汽车旅馆。",
        "你的钱不够入住汽车旅馆。",
        "按下 {key} 吃冰箱里的食物。",
    },
};

// The whole table is handed over so the row can be chosen from the language in effect now, rather
// than one fixed at start-up. ShowPrompt passes the result straight to SetKeyPrompt, so any text
// reached from here should carry no placeholder other than "{key}".
const char* Text(TextId id) {
    return TextOf(Texts, id);
}

// The language here is a row index into Texts, with no selection of the current language. That
// lets a caller tell a text a row really has from one it left out and so holds null.
const char* TextIn(int language, TextId id) {
    return TextAsWritten(Texts, language, id);
}
