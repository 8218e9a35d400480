#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace zorek::sql {
class Connection;
}

namespace zorek {

// The records of the players read from the scorecards of the imported matches.
enum class RecordKind
{
    MostRuns,
    MostWickets,
    HighestInnings,
    BestBowling,
    MostHundreds,
    MostAwards,
};

// Its command-line name ("most-runs"), and the kind of a name.
QString RecordKindName(RecordKind kind);
std::optional<RecordKind> RecordKindNamed(const QString& name);
std::vector<RecordKind> RecordKinds();

// Which matches a record is over; an empty text or a zero is no filter. Team and
// opposition are matched without regard to letter case ("India", "INDIA"); the
// ground is a ground's label ("Eden Gardens, Kolkata"). Men's and women's
// matches are never added up together.
struct RecordFilter
{
    QString team, opposition, ground;
    int fromYear = 0, toYear = 0;
    bool women = false;
    // The result for the row's side: "won", "lost", "tied", "no result", or empty.
    QString result;
    int limit = 0; // the first rows only; 0 for all
};

// One line of a record: its rank (shared by equal figures, as "1, 2, 2, 4"),
// the person, the figure as scorecards print it ("264", "183*", "7/12"), the
// matches in the filter and their span of years ("2007-2023").
struct RecordRow
{
    int rank = 0;
    QString person;
    QString figure;
    int matches = 0;
    QString span;

    bool operator==(const RecordRow&) const = default;
};

// The results a filter takes.
bool IsRecordResult(const QString& result);

// The record, best first; equal figures in order of the printed name.
std::vector<RecordRow> RecordOfPlayers(
    sql::Connection& connection, RecordKind kind, const RecordFilter& filter);

// The records of the teams, from the cards of the imported matches.
enum class TeamRecordKind
{
    HighestTotals,
    LowestTotals,
    LargestWins, // wins by runs, largest first, then wins by wickets
    HeadToHead, // each pair of teams: played, won, lost, tied, no result
};

QString TeamRecordKindName(TeamRecordKind kind);
std::optional<TeamRecordKind> TeamRecordKindNamed(const QString& name);
std::vector<TeamRecordKind> TeamRecordKinds();

// The same rows, a team (or for the head-to-head a pair, "INDIA v PAKISTAN") in
// place of the person; the team and opposition filters name the side the row is
// about and the other side. The matches and span are the team's (the pair's) in
// the filter.
std::vector<RecordRow> RecordOfTeams(
    sql::Connection& connection, TeamRecordKind kind, const RecordFilter& filter);

// The statement each record runs, with the filter's values bound to ?1 (women:
// 1 or 0), ?2 team, ?3 opposition, ?4 ground, ?5 and ?6 the years (0 for none)
// and ?7 the result ('' for none): for measuring it beside another engine.
std::string RecordQueryText(RecordKind kind);
std::string TeamRecordQueryText(TeamRecordKind kind);

// The rows as CSV (a header row, then rank, person, figure, matches, span).
QString RecordCsv(const std::vector<RecordRow>& rows);

} // namespace zorek
