// Reads and writes a character's cash statistic, named "SP<n>_TOTAL_CASH" and found by hash.
#include "cash_stat.h"

#include "natives.h"

// By character: 0 Michael, 1 Franklin, 2 Trevor.
static const char* const CashStatNames[] = {"SP0_TOTAL_CASH", "SP1_TOTAL_CASH", "SP2_TOTAL_CASH"};

static Hash CashStatHash(int character) {
    return GET_HASH_KEY(CashStatNames[character]);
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
