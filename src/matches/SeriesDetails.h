#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorek {

class OpenTable;
class SortedList;

// The series names for the series details window: a row's series is added unless
// it equals the series of the row just before (the first row's always is). Leaves
// the match table on its first row.
void FillSeriesNames(OpenTable& matches, SortedList& seriesList);

// The team names for the winner box: every row's team1, then its team2; a missing
// value is never added. Leaves the match table on its first row.
void FillWinnerTeams(OpenTable& matches, SortedList& teamList);

// The same list, kept with the table between reads; does not move the table's
// position.
SortedList WinnerTeamList(OpenTable& matches);

// A box's entries from a hidden sorted list: each entry that differs from the one
// before it, the first always, so each name once in the list's order.
QStringList DistinctFill(const SortedList& list);

// One match of a series as the final list shows it, with the row's id.
struct FinalChoice
{
    QString line; // "date : team1<TAB>team2"
    std::int64_t id = 0;
    bool final = false; // the row carries the series' final mark
};

// Every match whose series is exactly the given text, in table order. The match
// table's filter is cleared again whatever happens; the table ends on its first
// row.
std::vector<FinalChoice> SeriesFinalChoices(OpenTable& matches, const QString& series);

// The facts recorded for a series, as its first row holds them (empty where none
// are); nothing for a series no row has. Leaves the match table on its first row.
struct StoredSeriesFacts
{
    QString manOfSeries;
    QString winner;
};
std::optional<StoredSeriesFacts> SeriesFactsOf(OpenTable& matches, const QString& series);

// The series details as the window holds them when OK is pressed.
struct SeriesDetailsEntry
{
    QString series; // the series box
    QString manOfSeries; // the man of the series box
    QString winner; // the winner box
    QStringList winnerEntries; // the winner box's list, as the window last filled it
    std::optional<std::int64_t> finalId; // the selected final line's id
};

// Where the focus goes after a failure.
enum class SeriesDetailsBox
{
    Series,
    ManOfSeries,
    Winner,
    FinalList,
};

struct SeriesDetailsFailure
{
    QString message;
    QString title;
    SeriesDetailsBox focus;

    bool operator==(const SeriesDetailsFailure&) const = default;
};

// The success message: "Man of The Series", "andWinner", "Updated." on three lines.
QString SeriesDetailsUpdatedText();

// Checks the entry and records the series' facts: the man of the series and the
// winner in the series' first row, the final mark moved to the chosen match (any
// earlier final of the same series loses it). All the writes land together or
// none does. The man of the series and the winner are upper-cased in the entry
// once the winner check has passed, even when a later step fails. Leaves the
// match table on its first row. A value the columns refuse fails as "Series not
// Found."; a file that fails throws StoreError, for the window to tell why.
std::optional<SeriesDetailsFailure> SaveSeriesDetails(
    OpenTable& matches, SeriesDetailsEntry& entry);

} // namespace zorek
