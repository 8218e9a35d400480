#include "PartnershipRecord.h"

#include "store/Sqlite.h"

namespace zorek {

namespace {

// Every stand of the filter's innings, for the filter's wicket alone when it
// names one (?15), with its two batters (their persons, One and Two, and
// printed names), from the stands kept at import. The innings come first and
// their stands by its key: the engine would rather walk every stand by the
// wicket's index and look up its row (four times slower).
constexpr const char* kStands
    = " stand AS (SELECT s.Odi, s.Innings, s.Number, s.Runs, s.Balls, s.Unbroken, f.Team, f.Opp,"
      " f.Year, b1.Person AS One, b2.Person AS Two FROM filtered f"
      " CROSS JOIN Stands s ON s.Odi = f.Odi AND s.Innings = f.Innings"
      " CROSS JOIN Batting b1 ON b1.Odi = s.Odi AND b1.Innings = s.Innings"
      " AND b1.Position = s.First"
      " CROSS JOIN Batting b2 ON b2.Odi = s.Odi AND b2.Innings = s.Innings"
      " AND b2.Position = s.Second"
      " WHERE ?15 = 0 OR s.Wicket = ?15) ";

// The filter's values, the wicket and the rows asked for (?16, -1 for all).
void bindStands(sql::Statement& statement, const RecordFilter& filter)
{
    BindRecordFilter(statement, filter);
    statement.bindInt(15, filter.wicket);
    statement.bindInt(16, filter.limit > 0 ? filter.limit : -1);
}

// The rows of a statement that gives Name, Sort, Figure, Matches, First, Last,
// Odi, Team, Opp, Ground, Played; equal figures share a rank.
std::vector<RecordRow> rowsOf(sql::Statement& statement)
{
    std::vector<RecordRow> rows;
    std::int64_t previous = -1;
    while (statement.step()) {
        RecordRow row;
        const std::int64_t sort = statement.columnInt(1);
        row.rank = rows.empty() || sort != previous ? static_cast<int>(rows.size()) + 1
                                                    : rows.back().rank;
        previous = sort;
        row.person = statement.columnQString(0);
        row.figure = statement.columnQString(2);
        row.matches = static_cast<int>(statement.columnInt(3));
        const QString first = statement.columnQString(4);
        const QString last = statement.columnQString(5);
        row.span = first == last ? first : first + u'-' + last;
        row.about.odi = statement.columnInt(6);
        row.about.team = statement.columnQString(7);
        row.about.opposition = statement.columnQString(8);
        row.about.ground = statement.columnQString(9);
        row.about.date = statement.columnQString(10);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::string PartnershipInningsText()
{
    // Most runs first; of equal runs, the fewer balls, then the earlier match.
    return TeamSidesText() + "," + kStands
        + "SELECT p1.Name || ' & ' || p2.Name, st.Runs,"
          " st.Runs || CASE st.Unbroken WHEN 1 THEN '*' ELSE '' END, 0, '', '', st.Odi, st.Team,"
          " st.Opp, c.Ground, c.Played FROM stand st JOIN People p1 ON p1.Person = st.One"
          " JOIN People p2 ON p2.Person = st.Two JOIN CricsheetMatches c ON c.Odi = st.Odi"
          " ORDER BY st.Runs DESC, st.Balls, st.Odi, st.Innings, st.Number LIMIT ?16";
}

std::string PairPartnershipsText()
{
    // A pair is the two persons in order, whoever came in first; most runs first,
    // of equal runs the fewer stands.
    return TeamSidesText() + "," + kStands
        + ", pair AS (SELECT min(One, Two) AS A, max(One, Two) AS B, sum(Runs) AS Runs,"
          " count(*) AS Stands, min(Year) AS First, max(Year) AS Last FROM stand GROUP BY A, B)"
          " SELECT pa.Name || ' & ' || pb.Name, pr.Runs, pr.Runs, pr.Stands, pr.First, pr.Last,"
          " 0, '', '', '', '' FROM pair pr JOIN People pa ON pa.Person = pr.A"
          " JOIN People pb ON pb.Person = pr.B ORDER BY pr.Runs DESC, pr.Stands, pr.A, pr.B"
          " LIMIT ?16";
}

std::vector<RecordRow> HighestPartnerships(sql::Connection& connection, const RecordFilter& filter)
{
    sql::Statement statement(connection, PartnershipInningsText());
    bindStands(statement, filter);
    return rowsOf(statement);
}

std::vector<RecordRow> PairPartnerships(sql::Connection& connection, const RecordFilter& filter)
{
    sql::Statement statement(connection, PairPartnershipsText());
    bindStands(statement, filter);
    return rowsOf(statement);
}

} // namespace zorek
