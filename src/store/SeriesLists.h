#pragma once

namespace zorek {

class OpenTable;
class SortedList;

// The series names of every match, once per match, for the series search. The
// hidden list is emptied first (the window empties its own box). Leaves the match
// table past its last row.
void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList);

// The series names for match entry: a name is added once per run of consecutive
// matches of that series. Leaves the match table on its first row.
void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList);

} // namespace zorek
