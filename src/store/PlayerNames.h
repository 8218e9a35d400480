#pragma once

#include <cstddef>

namespace zorek {

class OpenTable;
class SortedList;

// The player names the match table holds, from the scorer, bowler, man of the
// match and man of the series columns: a value is added when it is not empty and
// differs from the last value met in its column; "NIL" (an empty scorer place) is
// then taken out. Leaves the match table on its first row.
void FillPlayerNameList(OpenTable& matches, SortedList& playerList);

// How the first gathering over a big table is spread over threads: stretches of at
// least so many rows, at most so many of them (0: one a processor).
struct GatheringSpread
{
    std::size_t rowsPerStretch = 65536;
    std::size_t mostStretches = 0;
};

// The same list, kept with the table between reads; does not move the table's
// position.
SortedList PlayerNameList(OpenTable& matches, GatheringSpread spread = {});

} // namespace zorek
