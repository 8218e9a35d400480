#pragma once

namespace zorek {

class OpenTable;
class SortedList;

// The player names the match table holds, from the scorer, bowler, man of the
// match and man of the series columns: a value is added when it is not empty and
// differs from the last value met in its column; "NIL" (an empty scorer place) is
// then taken out. Leaves the match table on its first row.
void FillPlayerNameList(OpenTable& matches, SortedList& playerList);

// The same list, kept with the table between reads; does not move the table's
// position.
SortedList PlayerNameList(OpenTable& matches);

} // namespace zorek
