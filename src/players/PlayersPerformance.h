#pragma once

#include "store/SortedList.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>
#include <vector>

namespace zorek {

class OpenTable;

// One appearance as batsman with runs; the runs as the match table holds them.
struct BattingEntry
{
    QString date;
    QString match; // "team1 vs team2", whichever side the player was on
    QString runs;
};

// One appearance as bowler with wickets.
struct BowlingEntry
{
    QString date;
    QString match;
    QString wickets;
};

struct MatchAward
{
    QString date;
    QString match;
};

struct SeriesAward
{
    QString series;
};

// What one search found for one player, in the match table's order and, within a
// match, in the order of its columns. The lists hold any number of entries.
struct PerformanceRecord
{
    std::vector<BattingEntry> batting;
    std::vector<BowlingEntry> bowling;
    std::vector<MatchAward> matchAwards;
    std::vector<SeriesAward> seriesAwards;
    std::int64_t totalRuns = 0;
    std::int64_t totalWickets = 0;

    // A search finds something only through batting or bowling; awards alone do
    // not count.
    bool foundAnything() const { return !batting.empty() || !bowling.empty(); }
    std::size_t foundCount() const { return batting.size() + bowling.size(); }
};

struct PlayerPerformance
{
    QString name; // the typed name in capitals
    PerformanceRecord record;
};

// The names offered in the player box: every name of the scorer, bowler and award
// columns into the hidden sorted list. Leaves the match table on its first row.
void SearchPlayers(OpenTable& matches, SortedList& nameList);
// The player box's entries: the list with its repeats collapsed.
SortedList::Distinct PlayerBoxEntries(const SortedList& nameList);

// Walks every match row for the typed name (upper-cased, compared exactly) and
// collects its batting, bowling and awards. Leaves the match table on its first
// row.
// The rows whose ids are in fromScorecards give no batting or bowling entries:
// their player's innings come from the scorecards instead.
PlayerPerformance CollectPerformance(OpenTable& matches, const QString& typedName,
    const std::set<std::int64_t>& fromScorecards = {});

// One step of a running total of stored figures: the figure's leading number
// added and the sum rounded to a whole number, a half to the even neighbour. The
// total stays within the 64-bit range.
std::int64_t AddFigure(std::int64_t total, QStringView figure);

// The outcome message of a search that found something: "7 Found".
// With the innings and spells found in the scorecards counted too.
QString PerformanceFoundText(const PerformanceRecord& record, std::size_t fromScorecards = 0);

} // namespace zorek
