// Owns every text Supperwell shows, a row per language: the prompts at restaurants, fridges and
// motels. "{key}" stands for the interact key, or the controller's button for it.
#include "language.h"
#include "supperwell.h"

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
};

const char* Text(TextId id) {
    return TextOf(Texts, id);
}

const char* TextIn(int language, TextId id) {
    return Texts[language][id];
}
