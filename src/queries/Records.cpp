#include "Records.h"

#include "PartnershipRecord.h"
#include "store/CsvField.h"
#include "store/Grounds.h"
#include "store/Sqlite.h"

#include <array>
#include <string>
#include <string_view>

namespace zorek {

namespace {

// The filter over a team sheet's row t of a match c: ?1 women, ?2 team, ?3
// opposition, ?4 ground, ?5 and ?6 the first and last days ('' for none), ?7 the result ('' for
// none), ?11 the innings of the row's side (1 batting first, 2 second, 0 either),
// ?12 the series ('' for any). ?8 to ?10 are the statements' own. Each condition
// beyond the first holds unless its value is set (the guard), and is set when
// the filter gives it a value.
struct SheetCondition
{
    const char* guard;
    const char* test;
    bool (*set)(const RecordFilter& filter);
};

constexpr SheetCondition kSheetConditions[] = {
    { "?2 = ''", "upper(t.Team) = upper(?2)",
        [](const RecordFilter& f) { return !f.team.trimmed().isEmpty(); } },
    { "?3 = ''",
        "EXISTS (SELECT 1 FROM TeamSheets o WHERE o.Odi = t.Odi AND o.Team <> t.Team"
        " AND upper(o.Team) = upper(?3))",
        [](const RecordFilter& f) { return !f.opposition.trimmed().isEmpty(); } },
    { "?4 = ''",
        "c.GroundKey = ?4 OR (substr(?4, -1) = '|' AND c.GroundKey > ?4"
        " AND c.GroundKey < ?4 || char(1114111))",
        [](const RecordFilter& f) { return !f.ground.trimmed().isEmpty(); } },
    { "?5 = ''", "c.Played >= ?5",
        [](const RecordFilter& f) { return !f.fromDate.trimmed().isEmpty() || f.fromYear > 0; } },
    { "?6 = ''", "c.Played <= ?6",
        [](const RecordFilter& f) { return !f.toDate.trimmed().isEmpty() || f.toYear > 0; } },
    { "?7 = ''",
        "(?7 = 'won' AND c.Outcome = 'won' AND c.Winner = upper(t.Team))"
        " OR (?7 = 'lost' AND c.Outcome = 'won' AND c.Winner <> upper(t.Team))"
        " OR (?7 = 'tied' AND c.Outcome = 'tied') OR (?7 = 'no result' AND c.Outcome = ?7)",
        [](const RecordFilter& f) { return !f.result.isEmpty(); } },
    { "?11 = 0",
        "(?11 = 1) = (SELECT upper(m.Team1) = upper(t.Team) FROM ODI m WHERE m.id = t.Odi)",
        [](const RecordFilter& f) { return f.innings != 0; } },
    { "?12 = ''", "(SELECT upper(m.Series) FROM ODI m WHERE m.id = c.Odi) = upper(?12)",
        [](const RecordFilter& f) { return !f.series.trimmed().isEmpty(); } },
};

// Every condition, each behind its guard, for a statement that serves any filter.
std::string allConditions()
{
    std::string text = " c.Women = ?1";
    for (const SheetCondition& condition : kSheetConditions) {
        text += std::string(" AND (") + condition.guard + " OR " + condition.test + ")";
    }
    return text;
}

// The conditions the filter sets alone: the engine of the file's age plans a
// statement before it sees the values, and a condition that can never hold back
// a row still costs it its test on every row (five times over, for the highest
// innings). The numbers of the parameters are the same; none is a text of the
// filter's.
std::string activeConditions(const RecordFilter& filter)
{
    std::string text = " c.Women = ?1";
    for (const SheetCondition& condition : kSheetConditions) {
        if (condition.set(filter)) {
            text += std::string(" AND (") + condition.test + ")";
        }
    }
    return text;
}

struct KindDef
{
    RecordKind kind;
    const char* name;
    // The figure of each person (or innings, or spell) over the matches of the
    // filter: columns Person, Sort (higher is better), Figure and the Odi of a
    // figure made in one match (0 for a sum); read from the scorecard table
    // under its alias, and what follows the filter (more conditions, the grouping).
    const char* select;
    const char* table;
    const char* alias;
    const char* rest;
};

constexpr std::array kKinds = {
    KindDef { RecordKind::MostRuns, "most-runs",
        "SELECT b.Person, sum(b.Runs) AS Sort, sum(b.Runs) AS Figure, 0 AS Odi", "Batting", "b",
        " GROUP BY b.Person" },
    KindDef { RecordKind::MostWickets, "most-wickets",
        "SELECT w.Person, sum(w.Wickets) AS Sort, sum(w.Wickets) AS Figure, 0 AS Odi", "Bowling",
        "w", " GROUP BY w.Person HAVING sum(w.Wickets) > 0" },
    KindDef { RecordKind::HighestInnings, "highest-innings",
        "SELECT b.Person, b.Runs AS Sort, b.Runs || CASE WHEN b.Out THEN '' ELSE '*' END"
        " AS Figure, b.Odi",
        "Batting", "b", "" },
    KindDef { RecordKind::BestBowling, "best-bowling",
        // Most wickets, then fewest runs (no spell concedes 100,000).
        "SELECT w.Person, w.Wickets * 100000 - w.Runs AS Sort, w.Wickets || '/' || w.Runs"
        " AS Figure, w.Odi",
        "Bowling", "w", " AND w.Balls > 0" },
    KindDef { RecordKind::MostHundreds, "most-hundreds",
        "SELECT b.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi", "Batting", "b",
        " AND b.Runs >= 100 GROUP BY b.Person" },
    KindDef { RecordKind::MostAwards, "most-awards",
        "SELECT a.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi", "Awards", "a",
        " GROUP BY a.Person" },
    KindDef { RecordKind::MostFifties, "most-fifties",
        "SELECT b.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi", "Batting", "b",
        " AND b.Runs >= 50 AND b.Runs < 100 GROUP BY b.Person" },
    KindDef { RecordKind::MostDucks, "most-ducks",
        "SELECT b.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi", "Batting", "b",
        " AND b.Runs = 0 AND b.Out = 1 GROUP BY b.Person" },
    KindDef { RecordKind::MostFours, "most-fours",
        "SELECT b.Person, sum(b.Fours) AS Sort, sum(b.Fours) AS Figure, 0 AS Odi", "Batting", "b",
        " GROUP BY b.Person HAVING sum(b.Fours) > 0" },
    KindDef { RecordKind::MostSixes, "most-sixes",
        "SELECT b.Person, sum(b.Sixes) AS Sort, sum(b.Sixes) AS Figure, 0 AS Odi", "Batting", "b",
        " GROUP BY b.Person HAVING sum(b.Sixes) > 0" },
    // Runs per dismissal, over at least ?10 innings (20 unless given).
    KindDef { RecordKind::HighestAverage, "highest-average",
        "SELECT b.Person, CAST(round(sum(b.Runs) * 10000.0 / sum(b.Out)) AS INTEGER) AS Sort,"
        " printf('%.2f', sum(b.Runs) * 1.0 / sum(b.Out)) AS Figure, 0 AS Odi",
        "Batting", "b",
        " GROUP BY b.Person HAVING sum(b.Out) > 0"
        " AND count(*) >= CASE WHEN ?10 > 0 THEN ?10 ELSE 20 END" },
    // Runs per hundred balls, over at least ?10 balls faced (500 unless given).
    KindDef { RecordKind::BestStrikeRate, "best-strike-rate",
        "SELECT b.Person, CAST(round(sum(b.Runs) * 1000000.0 / sum(b.Balls)) AS INTEGER) AS Sort,"
        " printf('%.2f', sum(b.Runs) * 100.0 / sum(b.Balls)) AS Figure, 0 AS Odi",
        "Batting", "b",
        " GROUP BY b.Person HAVING sum(b.Balls) > 0"
        " AND sum(b.Balls) >= CASE WHEN ?10 > 0 THEN ?10 ELSE 500 END" },
    KindDef { RecordKind::MostMaidens, "most-maidens",
        "SELECT w.Person, sum(w.Maidens) AS Sort, sum(w.Maidens) AS Figure, 0 AS Odi", "Bowling",
        "w", " GROUP BY w.Person HAVING sum(w.Maidens) > 0" },
    // Runs per over as bowled, fewest first, over at least ?10 balls bowled (600,
    // a hundred overs, unless given).
    KindDef { RecordKind::BestEconomy, "best-economy",
        "SELECT w.Person, -CAST(round(sum(w.Runs) * 60000.0 / sum(w.OverBalls)) AS INTEGER) AS "
        "Sort,"
        " printf('%.2f', sum(w.Runs) * 6.0 / sum(w.OverBalls)) AS Figure, 0 AS Odi",
        "Bowling", "w",
        " GROUP BY w.Person HAVING sum(w.OverBalls) > 0"
        " AND sum(w.OverBalls) >= CASE WHEN ?10 > 0 THEN ?10 ELSE 600 END" },
    KindDef { RecordKind::MostFourWickets, "most-four-wickets",
        "SELECT w.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi", "Bowling", "w",
        " AND w.Wickets = 4 GROUP BY w.Person" },
    KindDef { RecordKind::MostFiveWickets, "most-five-wickets",
        "SELECT w.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi", "Bowling", "w",
        " AND w.Wickets >= 5 GROUP BY w.Person" },
    // A catch in the field (a substitute's is no player's) or off his own bowling.
    KindDef { RecordKind::MostCatches, "most-catches",
        "SELECT k.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi",
        "(SELECT x.Odi, x.Person FROM Fielding x JOIN Batting d ON d.Odi = x.Odi"
        " AND d.Innings = x.Innings AND d.Position = x.Position WHERE x.Substitute = 0"
        " AND d.HowOut = 'caught' UNION ALL SELECT Odi, Bowler FROM Batting"
        " WHERE HowOut = 'caught and bowled')",
        "k", " GROUP BY k.Person" },
    KindDef { RecordKind::MostStumpings, "most-stumpings",
        "SELECT k.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi",
        "(SELECT x.Odi, x.Person FROM Fielding x JOIN Batting d ON d.Odi = x.Odi"
        " AND d.Innings = x.Innings AND d.Position = x.Position WHERE d.HowOut = 'stumped')",
        "k", " GROUP BY k.Person" },
    // Worked out from the balls of the filter's innings, not by a statement of its
    // own (HighestPartnerships).
    KindDef { RecordKind::HighestPartnerships, "highest-partnerships", nullptr, nullptr, nullptr,
        nullptr },
    // Runs per wicket, fewest first, over at least ?10 wickets (20 unless given).
    KindDef { RecordKind::BestBowlingAverage, "best-bowling-average",
        "SELECT w.Person, -CAST(round(sum(w.Runs) * 10000.0 / sum(w.Wickets)) AS INTEGER) AS Sort,"
        " printf('%.2f', sum(w.Runs) * 1.0 / sum(w.Wickets)) AS Figure, 0 AS Odi",
        "Bowling", "w",
        " GROUP BY w.Person HAVING sum(w.Wickets) > 0"
        " AND sum(w.Wickets) >= CASE WHEN ?10 > 0 THEN ?10 ELSE 20 END" },
    // Legal balls per wicket, fewest first, over at least ?10 wickets (20).
    KindDef { RecordKind::BestBowlingStrikeRate, "best-bowling-strike-rate",
        "SELECT w.Person, -CAST(round(sum(w.Balls) * 10000.0 / sum(w.Wickets)) AS INTEGER) AS Sort,"
        " printf('%.2f', sum(w.Balls) * 1.0 / sum(w.Wickets)) AS Figure, 0 AS Odi",
        "Bowling", "w",
        " GROUP BY w.Person HAVING sum(w.Wickets) > 0"
        " AND sum(w.Wickets) >= CASE WHEN ?10 > 0 THEN ?10 ELSE 20 END" },
    KindDef { RecordKind::MostRunOuts, "most-run-outs",
        "SELECT k.Person, count(*) AS Sort, count(*) AS Figure, 0 AS Odi",
        "(SELECT x.Odi, x.Person FROM Fielding x JOIN Batting d ON d.Odi = x.Odi"
        " AND d.Innings = x.Innings AND d.Position = x.Position WHERE x.Substitute = 0"
        " AND d.HowOut = 'run out')",
        "k", " GROUP BY k.Person" },
    // From the balls too (PairPartnerships).
    KindDef { RecordKind::MostPartnershipRuns, "most-partnership-runs", nullptr, nullptr, nullptr,
        nullptr },
};

// The figures' statement. The matches come first, then their scorecard rows by
// the key's first column, then each row's team sheet by its key: the engine
// would rather start from the person index, which looks up every row of the
// table and of its match one at a time (three times slower).
// A batting record's innings at one place in the order (?14, 0 for any).
std::string positionCondition(const KindDef& def)
{
    return std::string_view(def.table) == "Batting"
        ? std::string(" AND (?14 = 0 OR ") + def.alias + ".Position = ?14)"
        : std::string();
}

std::string figuresText(const KindDef& def, const RecordFilter& filter)
{
    const std::string alias = def.alias;
    return std::string(def.select) + " FROM CricsheetMatches c CROSS JOIN " + def.table + " "
        + alias + " ON " + alias + ".Odi = c.Odi CROSS JOIN TeamSheets t ON t.Odi = " + alias
        + ".Odi AND t.Person = " + alias + ".Person WHERE" + activeConditions(filter)
        + positionCondition(def) + def.rest;
}

// The group of a team sheet's row t of a match c, for each view.
const char* groupOf(RecordView view)
{
    switch (view) {
    case RecordView::Year:
        return "substr(c.Played, 1, 4)";
    case RecordView::Opposition:
        return "(SELECT o.Team FROM TeamSheets o WHERE o.Odi = t.Odi AND o.Team <> t.Team LIMIT 1)";
    case RecordView::Ground:
        // A ground by the name of its latest match that names its city.
        return "(SELECT g.Ground FROM CricsheetMatches g WHERE g.GroundKey = c.GroundKey"
               " ORDER BY instr(g.Ground, ',') > 0 DESC, g.Played DESC LIMIT 1)";
    case RecordView::Series:
        return "(SELECT m.Series FROM ODI m WHERE m.id = c.Odi)";
    case RecordView::Overall:
    case RecordView::Innings: // no group: a row an innings
        break;
    }
    return "''";
}

constexpr const char* kTheViewsPlayer
    = " AND t.Person = (SELECT Person FROM People WHERE upper(Name) = upper(?13))";

// One player's figures of a record that adds up, a row a group: the group, the
// figure, the player's matches in the group, in the order of the groups (years
// in time, the rest by the figure).
std::string viewText(const KindDef& def, RecordView view, const RecordFilter& filter)
{
    const std::string conditions = activeConditions(filter);
    const std::string alias = def.alias;
    const std::string group = groupOf(view);
    std::string select = def.select;
    select.insert(select.find(',') + 1, " " + group + " AS Grp,");
    std::string rest = def.rest;
    const std::string by = "GROUP BY " + alias + ".Person";
    rest.insert(rest.find(by) + by.size(), ", Grp");
    return "WITH scope AS (SELECT t.Odi, " + group
        + " AS Grp FROM CricsheetMatches c CROSS JOIN TeamSheets t ON t.Odi = c.Odi WHERE"
        + conditions + kTheViewsPlayer
        + "), played AS (SELECT Grp, count(*) AS Matches FROM scope GROUP BY Grp) SELECT f.Grp,"
          " f.Sort, f.Figure, pl.Matches, f.Grp, f.Grp, 0 FROM ("
        + select + " FROM CricsheetMatches c CROSS JOIN " + def.table + " " + alias + " ON " + alias
        + ".Odi = c.Odi CROSS JOIN TeamSheets t ON t.Odi = " + alias
        + ".Odi AND t.Person = " + alias + ".Person WHERE" + conditions + kTheViewsPlayer
        + positionCondition(def) + rest + ") f JOIN played pl ON pl.Grp IS f.Grp ORDER BY "
        + (view == RecordView::Year ? "f.Grp" : "f.Sort DESC, f.Grp");
}

const KindDef& defOf(RecordKind kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
}

// The matches of the filter, one row a player of each, and each player's count
// and span of them.
std::string scopeText(const RecordFilter& filter)
{
    return std::string("WITH scope AS (SELECT t.Odi, t.Person, t.Team, substr(c.Played, 1, 4)"
                       " AS Year FROM CricsheetMatches c CROSS JOIN TeamSheets t ON t.Odi = c.Odi"
                       " WHERE")
        + activeConditions(filter)
        + "), played AS (SELECT Person, count(*) AS Matches, min(Year) AS First,"
          " max(Year) AS Last FROM scope GROUP BY Person) ";
}

// Reads the rows (name, sort, figure, matches, first and last year, the odi, and
// for the head-to-head the two sides), ranked by their sort.
std::vector<RecordRow> rowsOf(sql::Statement& statement, const RecordFilter& filter)
{
    BindRecordFilter(statement, filter);
    const bool sides = statement.columnCount() > 8;
    const bool named = statement.columnCount() > 10; // its match's ground and day
    std::vector<RecordRow> rows;
    std::int64_t previous = 0;
    while (statement.step()) {
        if (filter.limit > 0 && static_cast<int>(rows.size()) >= filter.limit) {
            break;
        }
        const std::int64_t sort = statement.columnInt(1);
        // Equal figures share a rank; the next rank counts them all.
        const int rank = rows.empty() || sort != previous ? static_cast<int>(rows.size()) + 1
                                                          : rows.back().rank;
        previous = sort;
        const QString first = statement.columnQString(4);
        const QString last = statement.columnQString(5);
        RecordRow row { rank, statement.columnQString(0), statement.columnQString(2),
            static_cast<int>(statement.columnInt(3)), first == last ? first : first + u'-' + last };
        row.about.odi = statement.columnInt(6);
        if (sides) {
            row.about.team = statement.columnQString(7);
            row.about.opposition = statement.columnQString(8);
        }
        if (named) {
            row.about.ground = statement.columnQString(9);
            row.about.date = statement.columnQString(10);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The sides of the imported matches of the filter, one row a side: Odi, Year,
// Outcome, Winner, ByRuns, ByWickets, Team, Opp, Runs, Wkts, Innings (1 for the
// side batting first) and Overs; and each team's matches among them.
constexpr const char* kSides
    = "WITH scope AS (SELECT c.Odi, substr(c.Played, 1, 4) AS Year, c.Outcome, c.Winner,"
      " c.ByRuns, c.ByWickets FROM CricsheetMatches c WHERE c.Women = ?1"
      " AND (?4 = '' OR c.GroundKey = ?4 OR (substr(?4, -1) = '|' AND c.GroundKey > ?4"
      " AND c.GroundKey < ?4 || char(1114111)))"
      " AND (?5 = '' OR c.Played >= ?5)"
      " AND (?6 = '' OR c.Played <= ?6)"
      " AND (?12 = '' OR (SELECT upper(m.Series) FROM ODI m WHERE m.id = c.Odi) = upper(?12))),"
      " sides AS (SELECT s.*, o.Team1 AS Team, o.Team2 AS Opp, o.TRuns1 AS Runs, o.Wkt1 AS Wkts,"
      " 1 AS Innings, o.Ovr1 AS Overs FROM scope s JOIN ODI o ON o.id = s.Odi UNION ALL"
      " SELECT s.*, o.Team2, o.Team1, o.TRuns2, o.Wkt2, 2, o.Ovr2 FROM scope s"
      " JOIN ODI o ON o.id = s.Odi),"
      " filtered AS (SELECT * FROM sides WHERE (?2 = '' OR upper(Team) = upper(?2))"
      " AND (?3 = '' OR upper(Opp) = upper(?3)) AND (?11 = 0 OR Innings = ?11)"
      " AND (?7 = '' OR (?7 = 'won' AND Outcome = 'won' AND Winner = upper(Team))"
      " OR (?7 = 'lost' AND Outcome = 'won' AND Winner <> upper(Team))"
      " OR (?7 = 'tied' AND Outcome = 'tied') OR (?7 = 'no result' AND Outcome = ?7))),"
      " played AS (SELECT Team, count(*) AS Matches, min(Year) AS First, max(Year) AS Last"
      " FROM filtered GROUP BY Team) ";

// A side's results over a group of its matches: the share won of those with a
// result (the sort), the counts and the share as the figure, the matches and
// their span.
constexpr const char* kTeamResultsColumns
    = "CAST(round(sum(Outcome = 'won' AND Winner = upper(Team)) * 10000.0"
      " / max(1, count(*) - sum(Outcome = 'no result'))) AS INTEGER) AS Sort,"
      " 'won ' || sum(Outcome = 'won' AND Winner = upper(Team)) || ', lost '"
      " || sum(Outcome = 'won' AND Winner <> upper(Team)) || ', tied ' || sum(Outcome = 'tied')"
      " || ', no result ' || sum(Outcome = 'no result') || ' (' || printf('%.2f',"
      " sum(Outcome = 'won' AND Winner = upper(Team)) * 100.0"
      " / max(1, count(*) - sum(Outcome = 'no result'))) || '%)',"
      " count(*), min(Year), max(Year), 0";

struct TeamKindDef
{
    TeamRecordKind kind;
    const char* name;
    // After kSides: the figures (Name, Sort, Figure, Odi), or for the head-to-head
    // the whole rows (name, sort, figure, matches, first, last, 0, team, opposition).
    const char* query;
};

constexpr std::array kTeamKinds = {
    TeamKindDef { TeamRecordKind::HighestTotals, "highest-totals",
        "SELECT Team AS Name, CAST(Runs AS INTEGER) AS Sort, Runs || '/' || Wkts AS Figure,"
        " Odi FROM filtered WHERE Runs <> ''" },
    // Completed innings only: a no result's short innings is none, nor a chase
    // that won (it stopped at the target). An innings neither all out nor of
    // the full fifty overs was of overs the umpires reduced: marked with them.
    TeamKindDef { TeamRecordKind::LowestTotals, "lowest-totals",
        "SELECT Team AS Name, -CAST(Runs AS INTEGER) AS Sort, Runs || '/' || Wkts ||"
        " CASE WHEN CAST(Wkts AS INTEGER) < 10 AND CAST(Overs AS REAL) < 50"
        " THEN ' (' || Overs || ' ov)' ELSE '' END AS Figure,"
        " Odi FROM filtered WHERE Runs <> '' AND Outcome <> 'no result'"
        " AND NOT (Innings = 2 AND Outcome = 'won' AND Winner = upper(Team))" },
    TeamKindDef { TeamRecordKind::LargestWins, "largest-wins",
        // Every win by runs ranks above every win by wickets.
        "SELECT Team AS Name, CASE WHEN ByRuns IS NOT NULL THEN 100000 + ByRuns"
        " ELSE ByWickets END AS Sort, CASE WHEN ByRuns IS NOT NULL THEN ByRuns || CASE ByRuns WHEN "
        "1 THEN ' run' ELSE"
        " ' runs' END ELSE ByWickets || CASE ByWickets WHEN 1 THEN ' wicket' ELSE ' wickets'"
        " END END AS Figure, Odi FROM filtered WHERE Outcome = 'won' AND Winner = upper(Team)"
        " AND (ByRuns IS NOT NULL OR ByWickets IS NOT NULL)" },
    TeamKindDef { TeamRecordKind::HeadToHead, "head-to-head",
        "SELECT Team || ' v ' || Opp, count(*), 'won ' || sum(Outcome = 'won' AND Winner ="
        " upper(Team)) || ', lost ' || sum(Outcome = 'won' AND Winner <> upper(Team)) ||"
        " ', tied ' || sum(Outcome = 'tied') || ', no result ' || sum(Outcome = 'no result'),"
        " count(*), min(Year), max(Year), 0, Team, Opp FROM filtered GROUP BY Team, Opp"
        " ORDER BY count(*) DESC, Team, Opp" },
    // The share won of the matches with a result, highest first.
    TeamKindDef { TeamRecordKind::TeamResults, "team-results",
        // The columns are kTeamResultsColumns, shared with the team's views.
        nullptr },
};

// The names and lists of either table of kinds.
template<typename Def, std::size_t N>
std::optional<decltype(Def::kind)> kindNamed(const std::array<Def, N>& defs, const QString& name)
{
    for (const Def& def : defs) {
        if (name == QString::fromLatin1(def.name)) {
            return def.kind;
        }
    }
    return std::nullopt;
}

template<typename Def, std::size_t N>
std::vector<decltype(Def::kind)> kindsOf(const std::array<Def, N>& defs)
{
    std::vector<decltype(Def::kind)> kinds;
    for (const Def& def : defs) {
        kinds.push_back(def.kind);
    }
    return kinds;
}

} // namespace

RecordFilterValues RecordFilterValuesOf(const RecordFilter& filter)
{
    RecordFilterValues values;
    values.women = filter.women;
    // In women's matches "India" is "India Women", as their cards name the side.
    const auto team = [&filter](const QString& typed) {
        const QString name = typed.trimmed();
        return filter.women && !name.isEmpty()
                && !name.endsWith(QStringLiteral(" Women"), Qt::CaseInsensitive)
            ? name + QStringLiteral(" Women")
            : name;
    };
    values.team = team(filter.team);
    values.opposition = team(filter.opposition);
    // A ground by its key, whatever its spelling; one typed without its city is
    // the ground of that name in any city.
    values.groundKey
        = filter.ground.trimmed().isEmpty() ? QString() : GroundKeyOf(filter.ground.trimmed());
    // The first and the last day, from the days given or else the years: the
    // record's days are "yyyy-mm-dd", so a text comparison orders them.
    const auto day = [](const QString& date, int year, const char* monthAndDay) {
        if (!date.trimmed().isEmpty()) {
            return date.trimmed();
        }
        return year > 0
            ? QString::number(year).rightJustified(4, u'0') + QLatin1StringView(monthAndDay)
            : QString();
    };
    values.fromDay = day(filter.fromDate, filter.fromYear, "-01-01");
    values.toDay = day(filter.toDate, filter.toYear, "-12-31");
    values.result = filter.result;
    values.minimum = filter.minimum;
    values.innings = filter.innings;
    values.series = filter.series.trimmed();
    values.player = filter.player.trimmed();
    values.position = filter.position;
    values.limit = filter.limit > 0 ? filter.limit : -1;
    return values;
}

void BindRecordFilter(sql::Statement& statement, const RecordFilter& filter)
{
    const RecordFilterValues values = RecordFilterValuesOf(filter);
    statement.bindInt(1, values.women ? 1 : 0);
    statement.bindText(2, values.team);
    statement.bindText(3, values.opposition);
    statement.bindText(4, values.groundKey);
    statement.bindText(5, values.fromDay);
    statement.bindText(6, values.toDay);
    statement.bindText(7, values.result);
    // Only the averages and rates take a minimum; a statement of its own may take
    // none of the rest.
    if (statement.parameterCount() >= 10) {
        statement.bindInt(10, values.minimum);
    }
    if (statement.parameterCount() >= 12) {
        statement.bindInt(11, values.innings);
        statement.bindText(12, values.series);
    }
    if (statement.parameterCount() >= 13) {
        statement.bindText(13, values.player);
    }
    if (statement.parameterCount() >= 14) {
        statement.bindInt(14, values.position);
    }
    // The rows asked for (-1 for all): the engine then keeps only the best while
    // it sorts. Rows of equal figure past the last are cut as the limit cuts them.
    if (statement.parameterCount() >= 16) {
        statement.bindInt(16, values.limit);
    }
}

bool IsRecordResult(const QString& result)
{
    return result.isEmpty() || result == QStringLiteral("won") || result == QStringLiteral("lost")
        || result == QStringLiteral("tied") || result == QStringLiteral("no result");
}

QString RecordKindName(RecordKind kind)
{
    return QString::fromLatin1(defOf(kind).name);
}

std::optional<RecordKind> RecordKindNamed(const QString& name)
{
    return kindNamed(kKinds, name);
}

std::vector<RecordKind> RecordKinds()
{
    return kindsOf(kKinds);
}

QString TeamRecordKindName(TeamRecordKind kind)
{
    return QString::fromLatin1(kTeamKinds[static_cast<std::size_t>(kind)].name);
}

std::optional<TeamRecordKind> TeamRecordKindNamed(const QString& name)
{
    return kindNamed(kTeamKinds, name);
}

std::vector<TeamRecordKind> TeamRecordKinds()
{
    return kindsOf(kTeamKinds);
}

std::string SheetConditionsText()
{
    return allConditions();
}

std::string TeamSidesText()
{
    return kSides;
}

std::vector<RecordChoice> AllRecordChoices()
{
    std::vector<RecordChoice> choices;
    for (RecordKind kind : RecordKinds()) {
        choices.push_back({ kind, std::nullopt });
    }
    for (TeamRecordKind kind : TeamRecordKinds()) {
        choices.push_back({ std::nullopt, kind });
    }
    return choices;
}

QString RecordChoiceName(const RecordChoice& choice)
{
    return choice.players ? RecordKindName(*choice.players) : TeamRecordKindName(*choice.teams);
}

QString RecordTitle(const RecordChoice& choice)
{
    // "most-runs" is "Most runs"; "head-to-head", "Head to head".
    QString title = RecordChoiceName(choice).replace(u'-', u' ');
    if (!title.isEmpty()) {
        title[0] = title[0].toUpper();
    }
    return title;
}

QStringList RecordGrounds(sql::Connection& connection)
{
    // Each ground once, by the name of its latest match that names its city.
    sql::Statement statement(connection,
        "SELECT (SELECT g.Ground FROM CricsheetMatches g WHERE g.GroundKey = c.GroundKey"
        " ORDER BY instr(g.Ground, ',') > 0 DESC, g.Played DESC LIMIT 1) AS Name"
        " FROM CricsheetMatches c WHERE c.Ground <> '' GROUP BY c.GroundKey ORDER BY Name");
    QStringList grounds;
    while (statement.step()) {
        grounds.append(statement.columnQString(0));
    }
    return grounds;
}

std::vector<RecordRow> RecordOf(
    sql::Connection& connection, const RecordChoice& choice, const RecordFilter& filter)
{
    return choice.players ? RecordOfPlayers(connection, *choice.players, filter)
                          : RecordOfTeams(connection, *choice.teams, filter);
}

std::string RecordQueryText(RecordKind kind, const RecordFilter& filter)
{
    if (kind == RecordKind::HighestPartnerships) {
        return PartnershipInningsText();
    }
    if (kind == RecordKind::MostPartnershipRuns) {
        return PairPartnershipsText();
    }
    // A figure made in one match names it: the side it was against, the ground
    // and the day (none for a sum, whose Odi is 0).
    return scopeText(filter)
        + "SELECT p.Name, f.Sort, f.Figure, pl.Matches,"
          " pl.First, pl.Last, f.Odi, '',"
          " coalesce(CASE WHEN upper(o.Team1) = upper(ts.Team) THEN o.Team2 ELSE o.Team1 END, ''),"
          " coalesce(m.Ground, ''), coalesce(m.Played, '') FROM ("
        + figuresText(defOf(kind), filter)
        // The figures first, then each one's player: the engine would otherwise scan
        // every match for each player of the filter (five times slower).
        + ") f CROSS JOIN played pl ON pl.Person = f.Person JOIN People p ON p.Person = f.Person"
          " LEFT JOIN CricsheetMatches m ON m.Odi = f.Odi LEFT JOIN ODI o ON o.id = f.Odi"
          " LEFT JOIN TeamSheets ts ON ts.Odi = f.Odi AND ts.Person = f.Person"
          // A player's equal innings in order of play, so that every way of reading
          // the record gives its rows in one order.
          " ORDER BY f.Sort DESC, p.Name, f.Odi, f.Figure LIMIT ?16";
}

std::string TeamRecordQueryText(TeamRecordKind kind)
{
    const TeamKindDef& def = kTeamKinds[static_cast<std::size_t>(kind)];
    if (kind == TeamRecordKind::TeamResults) {
        return std::string(kSides) + "SELECT Team, " + kTeamResultsColumns
            + " FROM filtered GROUP BY Team ORDER BY 2 DESC, count(*) DESC, Team";
    }
    if (kind == TeamRecordKind::HeadToHead) {
        return std::string(kSides) + def.query;
    }
    // The figures first, then each one's team, as for the players' records; each
    // row's match named in the same statement (the side it was against, the
    // ground, the day).
    return std::string(kSides)
        + "SELECT f.Name, f.Sort, f.Figure, pl.Matches, pl.First, pl.Last, f.Odi, '',"
          " coalesce(CASE WHEN upper(o.Team1) = upper(f.Name) THEN o.Team2 ELSE o.Team1 END,"
          " ''), coalesce(m.Ground, ''), coalesce(m.Played, '') FROM ("
        + def.query
        + ") f CROSS JOIN played pl ON pl.Team = f.Name LEFT JOIN CricsheetMatches m"
          " ON m.Odi = f.Odi LEFT JOIN ODI o ON o.id = f.Odi ORDER BY f.Sort DESC, f.Name, f.Odi";
}

namespace {

// Names the match of each row of a player's innings: the side he was against,
// the ground and the day; read for the rows given only.
void nameTheMatches(sql::Connection& connection, std::vector<RecordRow>& rows)
{
    sql::Statement match(connection,
        "SELECT CASE WHEN upper(o.Team1) = upper(t.Team) THEN o.Team2 ELSE o.Team1 END,"
        " c.Ground, c.Played FROM CricsheetMatches c JOIN ODI o ON o.id = c.Odi"
        " LEFT JOIN TeamSheets t ON t.Odi = c.Odi AND t.Person ="
        " (SELECT Person FROM People WHERE Name = ?2) WHERE c.Odi = ?1");
    for (RecordRow& row : rows) {
        if (row.about.odi == 0) {
            continue;
        }
        match.reset();
        match.bindInt(1, row.about.odi);
        match.bindText(2, row.person);
        if (match.step()) {
            row.about.opposition = match.columnQString(0);
            row.about.ground = match.columnQString(1);
            row.about.date = match.columnQString(2);
        }
    }
}

} // namespace

std::optional<RecordKind> OneMatchKindOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::MostRuns:
    case RecordKind::MostHundreds:
    case RecordKind::MostFifties:
    case RecordKind::MostDucks:
    case RecordKind::MostFours:
    case RecordKind::MostSixes:
        return RecordKind::HighestInnings;
    case RecordKind::MostWickets:
    case RecordKind::MostMaidens:
    case RecordKind::MostFourWickets:
    case RecordKind::MostFiveWickets:
        return RecordKind::BestBowling;
    default:
        return std::nullopt;
    }
}

namespace {

// The player's innings (or spells) of the filter, in the order played, each
// numbered and naming its match.
std::vector<RecordRow> inningsOf(
    sql::Connection& connection, RecordKind kind, const RecordFilter& filter)
{
    const std::optional<RecordKind> oneMatch = OneMatchKindOf(kind);
    if (!oneMatch) {
        return {};
    }
    sql::Statement statement(connection,
        scopeText(filter)
            + "SELECT p.Name, f.Sort, f.Figure, pl.Matches, pl.First, pl.Last, f.Odi FROM ("
            + figuresText(defOf(*oneMatch), filter) + kTheViewsPlayer
            + ") f CROSS JOIN played pl ON pl.Person = f.Person JOIN People p ON p.Person = "
              "f.Person"
              " JOIN CricsheetMatches m ON m.Odi = f.Odi ORDER BY m.Played, m.MatchId");
    std::vector<RecordRow> rows = rowsOf(statement, filter);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<int>(i) + 1; // the innings' number, not a rank
    }
    nameTheMatches(connection, rows);
    return rows;
}

} // namespace

std::vector<RecordRow> RecordOfPlayers(
    sql::Connection& connection, RecordKind kind, const RecordFilter& filter)
{
    if (kind == RecordKind::HighestPartnerships) {
        return HighestPartnerships(connection, filter);
    }
    if (kind == RecordKind::MostPartnershipRuns) {
        return filter.view == RecordView::Overall ? PairPartnerships(connection, filter)
                                                  : std::vector<RecordRow> {};
    }
    if (filter.view == RecordView::Innings) {
        return inningsOf(connection, kind, filter);
    }
    if (filter.view != RecordView::Overall) {
        if (!HasGroupedViews(kind)) {
            return {};
        }
        sql::Statement view(connection, viewText(defOf(kind), filter.view, filter));
        std::vector<RecordRow> rows = rowsOf(view, filter);
        // The group is the row's name; it has no span of its own to show.
        for (RecordRow& row : rows) {
            row.span.clear();
        }
        return rows;
    }
    sql::Statement statement(connection, RecordQueryText(kind, filter));
    return rowsOf(statement, filter);
}

namespace {

// A side's results group by group (by year, opposition, ground or series), a row
// a group: the group, the results as the team results write them, the matches.
// The ground of the match of that Odi by the name of its latest match that names
// its city; and its series.
std::string groundNameOf(const char* odi)
{
    return std::string("(SELECT g.Ground FROM CricsheetMatches g WHERE g.GroundKey = (SELECT")
        + " k.GroundKey FROM CricsheetMatches k WHERE k.Odi = " + odi
        + ") ORDER BY instr(g.Ground, ',') > 0 DESC, g.Played DESC LIMIT 1)";
}

std::string seriesOf(const char* odi)
{
    return std::string("(SELECT m.Series FROM ODI m WHERE m.id = ") + odi + ")";
}

std::string teamResultsViewText(RecordView view)
{
    std::string group;
    switch (view) {
    case RecordView::Year:
        group = "Year";
        break;
    case RecordView::Opposition:
        group = "Opp";
        break;
    case RecordView::Ground:
        // A ground by the name of its latest match that names its city.
        group = groundNameOf("filtered.Odi");
        break;
    case RecordView::Series:
        group = seriesOf("filtered.Odi");
        break;
    case RecordView::Overall:
    case RecordView::Innings:
        break;
    }
    return std::string(kSides) + "SELECT " + group + " AS Grp, " + kTeamResultsColumns
        + " FROM filtered GROUP BY Grp ORDER BY "
        + (view == RecordView::Year ? "Grp" : "count(*) DESC, Grp");
}

// A side's best of a one-match record (a total, a win) in each group of its
// matches, a row a group: the group, the best figure and its match, and how many
// of the record's kind the group holds; years in time, the rest best first.
std::string teamBestViewText(const TeamKindDef& def, RecordView view)
{
    std::string group;
    switch (view) {
    case RecordView::Year:
        group = "(SELECT substr(c.Played, 1, 4) FROM CricsheetMatches c WHERE c.Odi = q.Odi)";
        break;
    case RecordView::Opposition:
        group = "(SELECT CASE WHEN upper(o.Team1) = upper(q.Name) THEN o.Team2 ELSE o.Team1 END"
                " FROM ODI o WHERE o.id = q.Odi)";
        break;
    case RecordView::Ground:
        group = groundNameOf("q.Odi");
        break;
    case RecordView::Series:
        group = seriesOf("q.Odi");
        break;
    case RecordView::Overall:
    case RecordView::Innings:
        break;
    }
    // The figure and the match are those of the group's best row, the earliest
    // match's of equal best rows.
    const std::string best = "FROM grouped b WHERE b.Grp IS g.Grp AND b.Sort = g.Best"
                             " ORDER BY b.Odi LIMIT 1)";
    return std::string(kSides) + ", grouped AS (SELECT " + group
        + " AS Grp, q.Sort, q.Figure, q.Odi FROM (" + def.query + ") q)"
        + " SELECT g.Grp, g.Best, (SELECT b.Figure " + best + ", g.Count, g.Grp, g.Grp,"
        + " (SELECT b.Odi " + best
        + " FROM (SELECT Grp, max(Sort) AS Best, count(*) AS Count FROM grouped GROUP BY Grp) g"
          " ORDER BY "
        + (view == RecordView::Year ? "g.Grp" : "g.Best DESC, g.Grp");
}

} // namespace

bool HasTeamViews(TeamRecordKind kind, RecordView view)
{
    return kind != TeamRecordKind::HeadToHead && view != RecordView::Overall
        && view != RecordView::Innings;
}

std::vector<RecordRow> RecordOfTeams(
    sql::Connection& connection, TeamRecordKind kind, const RecordFilter& filter)
{
    if (filter.view != RecordView::Overall) {
        if (!HasTeamViews(kind, filter.view) || filter.team.trimmed().isEmpty()) {
            return {};
        }
        sql::Statement view(connection,
            kind == TeamRecordKind::TeamResults
                ? teamResultsViewText(filter.view)
                : teamBestViewText(kTeamKinds[static_cast<std::size_t>(kind)], filter.view));
        std::vector<RecordRow> rows = rowsOf(view, filter);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].span.clear(); // the group is the row's name
            if (filter.view == RecordView::Year) {
                rows[i].rank = static_cast<int>(i) + 1; // years in time, not ranked
            }
        }
        return rows;
    }
    sql::Statement statement(connection, TeamRecordQueryText(kind));
    return rowsOf(statement, filter);
}

QString RecordViewCsv(const std::vector<RecordRow>& rows, RecordView view)
{
    QString group = RecordViewName(view);
    if (!group.isEmpty()) {
        group[0] = group[0].toUpper();
    }
    QString csv = QStringLiteral("Rank,") + group + QStringLiteral(",Figure,Matches\r\n");
    for (const RecordRow& row : rows) {
        csv += QString::number(row.rank) + u',' + CsvField(row.person) + u',' + CsvField(row.figure)
            + u',' + QString::number(row.matches) + QStringLiteral("\r\n");
    }
    return csv;
}

bool IsOneMatchRecord(const RecordChoice& choice)
{
    if (choice.players) {
        return *choice.players == RecordKind::HighestInnings
            || *choice.players == RecordKind::BestBowling
            || *choice.players == RecordKind::HighestPartnerships;
    }
    return choice.teams && *choice.teams != TeamRecordKind::HeadToHead
        && *choice.teams != TeamRecordKind::TeamResults;
}

bool HasGroupedViews(RecordKind kind)
{
    const KindDef& def = defOf(kind);
    // A sum over many matches; an average or a rate has a minimum (?10) of its own.
    return def.select != nullptr
        && std::string_view(def.rest).find("GROUP BY") != std::string_view::npos
        && std::string_view(def.rest).find("?10") == std::string_view::npos;
}

namespace {

constexpr std::array<std::pair<RecordView, const char*>, 6> kViews = { {
    { RecordView::Overall, "overall" },
    { RecordView::Year, "year" },
    { RecordView::Opposition, "opposition" },
    { RecordView::Ground, "ground" },
    { RecordView::Series, "series" },
    { RecordView::Innings, "innings" },
} };

} // namespace

QString RecordViewName(RecordView view)
{
    for (const auto& [each, name] : kViews) {
        if (each == view) {
            return QString::fromLatin1(name);
        }
    }
    return {};
}

std::optional<RecordView> RecordViewNamed(const QString& name)
{
    for (const auto& [view, each] : kViews) {
        if (name == QString::fromLatin1(each)) {
            return view;
        }
    }
    return std::nullopt;
}

bool IsPersonRecord(const RecordChoice& choice)
{
    return choice.players && *choice.players != RecordKind::HighestPartnerships
        && *choice.players != RecordKind::MostPartnershipRuns;
}

QString RecordCsv(const std::vector<RecordRow>& rows, bool oneMatch)
{
    QString csv = oneMatch ? QStringLiteral("Rank,Person,Figure,Against,Ground,Date\r\n")
                           : QStringLiteral("Rank,Person,Figure,Matches,Span\r\n");
    for (const RecordRow& row : rows) {
        csv += QString::number(row.rank) + u',' + CsvField(row.person) + u',' + CsvField(row.figure)
            + u','
            + (oneMatch ? QString(CsvField(row.about.opposition) + u',' + CsvField(row.about.ground)
                   + u',' + CsvField(row.about.date))
                        : QString(QString::number(row.matches) + u',' + CsvField(row.span)))
            + QStringLiteral("\r\n");
    }
    return csv;
}

} // namespace zorek
