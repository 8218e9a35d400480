#pragma once

namespace zorek {

class OpenTable;
class SortedList;

// The series names of every match, once per match, for the series search. The
// hidden list is emptied first (the window empties its own box). Leaves the match
// table past its last row.
void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList);

// The same list, kept with the table between reads; does not move the table's
// position.
SortedList SearchSeriesList(OpenTable& matches);

// The series names for match entry: a name is added once per run of consecutive
// matches of that series. Leaves the match table on its first row.
void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList);

// A series name once per run of consecutive matches of that series, kept with the
// table between reads. The first row's series counts as a run even when it is
// empty with firstRowAlways; otherwise empty series before the first named one are
// left out. Does not move the table's position.
SortedList SeriesRunList(OpenTable& matches, bool firstRowAlways);

} // namespace zorek
