// Reads and writes a character's cash statistic, named "SP<n>_TOTAL_CASH" and found by hash.
#include "cash_stat.h"

#include <cstdio>

#include "natives.h"

static Hash CashStatHash(int character) {
    char name[32];
    std::snprintf(name, sizeof name, "SP%d_TOTAL_CASH", character);
    return GET_HASH_KEY(name);
}

int ReadCashStat(int character) {
    // A read the game refuses leaves this untouched: it then counts as no cash.
    int cash = 0;
    STAT_GET_INT(CashStatHash(character), &cash, -1);
    return cash;
}

void WriteCashStat(int character, int amount) {
    STAT_SET_INT(CashStatHash(character), amount, true);
}
