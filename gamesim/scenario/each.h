// Tables in a scenario: an `each` block plays its body once per row, with the row's values put
// in place of the names, so that one case checked for every row of a table (every item, every
// place, every key) is one body and a table, not a copy per row.
//
//   each ITEM PRICE          the names, one or more
//   1 1                      a row a line: one value per name (a value with blanks is quoted)
//   2 2
//   do
//   ...                      the body: {ITEM} and {PRICE} stand for the row's values
//   done
#pragma once

#include <string>
#include <vector>

// A line of the scenario as played, with where it came from: its own line, and for a line of an
// `each` body the line of the row it was played for (0 elsewhere).
struct ExpandedLine {
    std::string text;
    int line = 0;
    int rowLine = 0;
};

// The most lines the tables of one scenario may expand to: far above any table a test needs,
// and a bound on the memory a small file can ask for.
constexpr std::size_t MostExpandedLines = 10'000'000;

// The scenario's lines with every `each` block played out. False, with the line and the reason,
// for a block that is not whole or whose rows do not fit its names.
bool ExpandEachBlocks(const std::vector<std::string>& lines, std::vector<ExpandedLine>* expanded,
                      int* errorLine, std::string* reason);
