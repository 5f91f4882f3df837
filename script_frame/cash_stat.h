// The playable characters' cash, kept by the game in one integer statistic per character
// (SP0_TOTAL_CASH Michael, SP1_TOTAL_CASH Franklin, SP2_TOTAL_CASH Trevor). Both plug-ins read
// it afresh right before they debit it and keep no copy.
#pragma once

int ReadCashStat(int character);
void WriteCashStat(int character, int amount);
