#include "Records.h"

#include "store/Sqlite.h"

#include <array>
#include <string>

namespace zorek {

namespace {

struct KindDef
{
    RecordKind kind;
    const char* name;
    // The figure of each person (or innings, or spell) over the matches in scope:
    // columns Person, Sort (higher is better) and Figure.
    const char* figures;
};

// "scope" holds the matches of the filter, one row a player of each: Odi, Person,
// Team, Year.
constexpr std::array kKinds = {
    KindDef { RecordKind::MostRuns, "most-runs",
        "SELECT b.Person, sum(b.Runs) AS Sort, sum(b.Runs) AS Figure FROM scope s"
        " JOIN Batting b ON b.Odi = s.Odi AND b.Person = s.Person GROUP BY b.Person" },
    KindDef { RecordKind::MostWickets, "most-wickets",
        "SELECT w.Person, sum(w.Wickets) AS Sort, sum(w.Wickets) AS Figure FROM scope s"
        " JOIN Bowling w ON w.Odi = s.Odi AND w.Person = s.Person GROUP BY w.Person"
        " HAVING sum(w.Wickets) > 0" },
    KindDef { RecordKind::HighestInnings, "highest-innings",
        "SELECT b.Person, b.Runs AS Sort, b.Runs || CASE WHEN b.Out THEN '' ELSE '*' END"
        " AS Figure FROM scope s JOIN Batting b ON b.Odi = s.Odi AND b.Person = s.Person" },
    KindDef { RecordKind::BestBowling, "best-bowling",
        // Most wickets, then fewest runs (no spell concedes 100,000).
        "SELECT w.Person, w.Wickets * 100000 - w.Runs AS Sort, w.Wickets || '/' || w.Runs"
        " AS Figure FROM scope s JOIN Bowling w ON w.Odi = s.Odi AND w.Person = s.Person"
        " WHERE w.Balls > 0" },
    KindDef { RecordKind::MostHundreds, "most-hundreds",
        "SELECT b.Person, count(*) AS Sort, count(*) AS Figure FROM scope s"
        " JOIN Batting b ON b.Odi = s.Odi AND b.Person = s.Person WHERE b.Runs >= 100"
        " GROUP BY b.Person" },
    KindDef { RecordKind::MostAwards, "most-awards",
        "SELECT a.Person, count(*) AS Sort, count(*) AS Figure FROM scope s"
        " JOIN Awards a ON a.Odi = s.Odi AND a.Person = s.Person GROUP BY a.Person" },
};

const KindDef& defOf(RecordKind kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
}

// The matches of the filter: ?1 women, ?2 team, ?3 opposition, ?4 ground, ?5 and
// ?6 the years (0 for none).
constexpr const char* kScope
    = "WITH scope AS (SELECT t.Odi, t.Person, t.Team, substr(c.Played, 1, 4) AS Year"
      " FROM TeamSheets t JOIN CricsheetMatches c ON c.Odi = t.Odi WHERE c.Women = ?1"
      " AND (?2 = '' OR upper(t.Team) = upper(?2))"
      " AND (?3 = '' OR EXISTS (SELECT 1 FROM TeamSheets o WHERE o.Odi = t.Odi"
      " AND o.Team <> t.Team AND upper(o.Team) = upper(?3)))"
      " AND (?4 = '' OR c.Ground = ?4)"
      " AND (?5 = 0 OR CAST(substr(c.Played, 1, 4) AS INTEGER) >= ?5)"
      " AND (?6 = 0 OR CAST(substr(c.Played, 1, 4) AS INTEGER) <= ?6)),"
      " played AS (SELECT Person, count(*) AS Matches, min(Year) AS First, max(Year) AS Last"
      " FROM scope GROUP BY Person) ";

} // namespace

QString RecordKindName(RecordKind kind)
{
    return QString::fromLatin1(defOf(kind).name);
}

std::optional<RecordKind> RecordKindNamed(const QString& name)
{
    for (const KindDef& def : kKinds) {
        if (name == QString::fromLatin1(def.name)) {
            return def.kind;
        }
    }
    return std::nullopt;
}

std::vector<RecordKind> RecordKinds()
{
    std::vector<RecordKind> kinds;
    for (const KindDef& def : kKinds) {
        kinds.push_back(def.kind);
    }
    return kinds;
}

std::vector<RecordRow> RecordOfPlayers(
    sql::Connection& connection, RecordKind kind, const RecordFilter& filter)
{
    const std::string query = std::string(kScope)
        + "SELECT p.Name, f.Sort, f.Figure, pl.Matches,"
          " pl.First, pl.Last FROM ("
        + defOf(kind).figures
        + ") f JOIN played pl ON pl.Person = f.Person JOIN People p ON p.Person = f.Person"
          " ORDER BY f.Sort DESC, p.Name";
    sql::Statement statement(connection, query);
    statement.bindInt(1, filter.women ? 1 : 0);
    statement.bindText(2, filter.team.trimmed());
    statement.bindText(3, filter.opposition.trimmed());
    statement.bindText(4, filter.ground.trimmed());
    statement.bindInt(5, filter.fromYear);
    statement.bindInt(6, filter.toYear);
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
        rows.push_back({ rank, statement.columnQString(0), statement.columnQString(2),
            static_cast<int>(statement.columnInt(3)),
            first == last ? first : first + u'-' + last });
    }
    return rows;
}

namespace {

// A CSV field (RFC 4180): quoted when it holds a comma, a quote or a line break.
QString field(const QString& value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r')) {
        return value;
    }
    return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString RecordCsv(const std::vector<RecordRow>& rows)
{
    QString csv = QStringLiteral("Rank,Person,Figure,Matches,Span\r\n");
    for (const RecordRow& row : rows) {
        csv += QString::number(row.rank) + u',' + field(row.person) + u',' + field(row.figure)
            + u',' + QString::number(row.matches) + u',' + field(row.span) + QStringLiteral("\r\n");
    }
    return csv;
}

} // namespace zorek
