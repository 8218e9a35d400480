#pragma once

#include "store/SortedList.h"

#include <QStringList>

namespace zorek {

class OpenTable;

// The team names for the team boxes: each row's team1 when it differs from the row
// before's team1, then its team2 likewise; missing values never. Leaves the match
// table on its first row.
void FillEntryTeamNames(OpenTable& matches, SortedList& teamList);

// The same list, kept with the table between reads; does not move the table's
// position.
SortedList EntryTeamList(OpenTable& matches);

// The player names for the 13 player name boxes, from the scorer, bowler, man of
// the match and man of the series columns: a value is added when it is not empty
// and differs from the last value met in its column; "NIL" (an empty scorer place)
// is then taken out. Leaves the match table on its first row.
void FillEntryPlayerNames(OpenTable& matches, SortedList& playerList);

// The series names for the series box: the hidden list from the match table and
// the distinct names it offers.
SortedList::Distinct EntrySeriesNames(OpenTable& matches, SortedList& seriesList);

} // namespace zorek
