#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorek::sql {
class Connection;
class Statement;
} // namespace zorek::sql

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
    MostFifties,
    MostDucks,
    MostFours,
    MostSixes,
    HighestAverage, // over a minimum of innings
    BestStrikeRate, // over a minimum of balls faced
    MostMaidens,
    BestEconomy, // over a minimum of balls bowled
    MostFourWickets,
    MostFiveWickets,
    MostCatches, // substitutes' apart
    MostStumpings,
    HighestPartnerships, // a row a pair at the crease, from the balls
    BestBowlingAverage, // runs per wicket, over a minimum of wickets
    BestBowlingStrikeRate, // balls per wicket, over a minimum of wickets
    MostRunOuts, // run outs taken part in, substitutes' apart
    MostPartnershipRuns, // a row a pair, their stands' runs summed, from the balls
};

// Its command-line name ("most-runs"), and the kind of a name.
QString RecordKindName(RecordKind kind);
std::optional<RecordKind> RecordKindNamed(const QString& name);
std::vector<RecordKind> RecordKinds();

// How a record's rows are made: over the whole filter, a row a person (or team);
// or for one player, a row a year, an opposition, a ground or a series.
enum class RecordView
{
    Overall,
    Year,
    Opposition,
    Ground,
    Series,
    // One row an innings (or spell) of the player, in the order played, naming
    // its match: the one-match record a record that adds up is made of.
    Innings,
};
// Its command-line name ("year"), and the view of a name.
QString RecordViewName(RecordView view);
std::optional<RecordView> RecordViewNamed(const QString& name);

// Which matches a record is over; an empty text or a zero is no filter. Team and
// opposition are matched without regard to letter case ("India", "INDIA"); the
// ground is a ground's label ("Eden Gardens, Kolkata"). Men's and women's
// matches are never added up together.
struct RecordFilter
{
    QString team, opposition, ground;
    int fromYear = 0, toYear = 0;
    // A day ("2011-03-01", as the record keeps the days) in place of the first or
    // the last year: a date range within years; empty for none.
    QString fromDate, toDate;
    bool women = false;
    // The result for the row's side: "won", "lost", "tied", "no result", or empty.
    QString result;
    // The least an average or a rate is taken over (innings, or balls faced or
    // bowled); 0 for the record's own.
    int minimum = 0;
    int limit = 0; // the first rows only; 0 for all
    // The innings of the row's side: 1 batting first, 2 batting second, 0 either.
    int innings = 0;
    QString series; // as the cards name it, letter case aside; empty for any
    // The batting records' place in the order (1 and 2 open), 0 for any; the other
    // records take no notice of it.
    int position = 0;
    // The partnerships for one wicket (1 the openers'), 0 for any; the other
    // records take no notice of it.
    int wicket = 0;
    // A view other than the overall one is of this player's figures (his printed
    // name), group by group.
    RecordView view = RecordView::Overall;
    QString player;
};

// Whether the record adds up over matches, so that it can be viewed group by
// group (most runs, most sixes, ...): not a best innings or spell, nor an average.
bool HasGroupedViews(RecordKind kind);
// The one-match record a record that adds up is made of, for its view innings
// by innings: a batter's innings, a bowler's spells; none for the rest (the
// catches, the awards).
std::optional<RecordKind> OneMatchKindOf(RecordKind kind);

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

    // What the row is about beyond its printed name, for opening it: the match of
    // a figure made in one match (an innings, a spell, a total, a win; 0 for a
    // figure over many), and for the head-to-head the two sides.
    struct About
    {
        std::int64_t odi = 0;
        QString team, opposition;
        // A one-match row's match, named: its ground and day ("2011-04-02");
        // opposition is then the side it was against.
        QString ground, date;
    } about = {};

    // Rows are equal when they print alike.
    bool operator==(const RecordRow& other) const
    {
        return rank == other.rank && person == other.person && figure == other.figure
            && matches == other.matches && span == other.span;
    }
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
    TeamResults, // each team: played, won, lost, tied, no result, and its share won
};
// Whether a team record has the view, of the team filtered: a team's results by
// year, opposition, ground or series.
bool HasTeamViews(TeamRecordKind kind, RecordView view);

QString TeamRecordKindName(TeamRecordKind kind);
std::optional<TeamRecordKind> TeamRecordKindNamed(const QString& name);
std::vector<TeamRecordKind> TeamRecordKinds();

// The same rows, a team (or for the head-to-head a pair, "INDIA v PAKISTAN") in
// place of the person; the team and opposition filters name the side the row is
// about and the other side. The matches and span are the team's (the pair's) in
// the filter.
std::vector<RecordRow> RecordOfTeams(
    sql::Connection& connection, TeamRecordKind kind, const RecordFilter& filter);

// Which record a window or page shows: a player's or a team's kind.
struct RecordChoice
{
    std::optional<RecordKind> players;
    std::optional<TeamRecordKind> teams;
};
// Every kind in the order the window lists them (players' first), and its name.
std::vector<RecordChoice> AllRecordChoices();
QString RecordChoiceName(const RecordChoice& choice);
// How the window and the page head the record ("Most runs", "Head to head").
QString RecordTitle(const RecordChoice& choice);
std::vector<RecordRow> RecordOf(
    sql::Connection& connection, const RecordChoice& choice, const RecordFilter& filter);

// The statement each record runs, with the filter's values bound to ?1 (women:
// 1 or 0), ?2 team, ?3 opposition, ?4 ground, ?5 and ?6 the first and last day
// ('' for none) and ?7 the result ('' for none): for measuring it beside another
// engine. A player's record holds only the conditions the filter sets.
std::string RecordQueryText(RecordKind kind, const RecordFilter& filter = {});
std::string TeamRecordQueryText(TeamRecordKind kind);

// The values the filter binds to those parameters, as the statements compare
// them: the team names of women's matches with their " Women", the ground's
// key, the days; limit is -1 for all rows.
struct RecordFilterValues
{
    bool women = false;
    QString team, opposition, groundKey, fromDay, toDay, result;
    int minimum = 0, innings = 0;
    QString series, player;
    int position = 0, limit = -1;
};
RecordFilterValues RecordFilterValuesOf(const RecordFilter& filter);

// Binds the filter to the numbered parameters above.
void BindRecordFilter(sql::Statement& statement, const RecordFilter& filter);
// The filter, for other statements over the matches it takes: alone, over a
// team sheet's row "t" and its match "c"; and as a WITH clause that makes
// "filtered" (one row a side of each match: Odi, Year, Team, Opp, Runs, Wkts,
// Outcome, Winner, ByRuns, ByWickets).
std::string SheetConditionsText();
std::string TeamSidesText();

// What the ground filter offers: the grounds of the imported matches by label,
// each once in order.
QStringList RecordGrounds(sql::Connection& connection);

// The rows as CSV (a header row, then rank, person, figure, matches, span).
QString RecordCsv(const std::vector<RecordRow>& rows, bool oneMatch = false);
// A view's rows as CSV: rank, the group under its heading ("Year"), figure and the
// player's matches in the group.
QString RecordViewCsv(const std::vector<RecordRow>& rows, RecordView view);

// Whether each row of the record is one match (an innings, a spell, a total, a
// win), named by its opposition, ground and day, rather than a sum over many.
bool IsOneMatchRecord(const RecordChoice& choice);
// Whether each row of the record is one person (whose card a row opens), rather
// than a team, a pair or a match.
bool IsPersonRecord(const RecordChoice& choice);

} // namespace zorek
