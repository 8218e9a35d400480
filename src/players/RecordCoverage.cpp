#include "RecordCoverage.h"

#include "store/Sqlite.h"

namespace zorek {

std::optional<RecordCoverage> RecordCoverageOf(
    sql::Connection& connection, const QString& printedName)
{
    // One printed name is one person: two people of a name are told apart in it.
    sql::Statement matches(connection,
        "SELECT count(*), min(substr(c.Played, 1, 4)), max(substr(c.Played, 1, 4))"
        " FROM People p JOIN TeamSheets t ON t.Person = p.Person"
        " JOIN CricsheetMatches c ON c.Odi = t.Odi WHERE p.Name = ?1");
    matches.bindText(1, printedName);
    if (!matches.step() || matches.columnInt(0) == 0) {
        return std::nullopt;
    }
    RecordCoverage coverage;
    coverage.matches = static_cast<int>(matches.columnInt(0));
    coverage.firstYear = static_cast<int>(matches.columnInt(1));
    coverage.lastYear = static_cast<int>(matches.columnInt(2));
    sql::Statement stumpings(connection,
        "SELECT count(*) FROM People p JOIN Fielding f ON f.Person = p.Person"
        " JOIN Batting b ON b.Odi = f.Odi AND b.Innings = f.Innings AND b.Position = f.Position"
        " WHERE p.Name = ?1 AND f.Substitute = 0 AND b.HowOut = 'stumped'");
    stumpings.bindText(1, printedName);
    if (stumpings.step()) {
        coverage.stumpings = static_cast<int>(stumpings.columnInt(0));
    }
    return coverage;
}

QString CoverageText(const RecordCoverage& coverage)
{
    const QString years = coverage.firstYear == coverage.lastYear
        ? QString::number(coverage.firstYear)
        : QString::number(coverage.firstYear) + QChar(0x2013) + QString::number(coverage.lastYear);
    return QStringLiteral("from %1 imported %2, %3")
        .arg(coverage.matches)
        .arg(coverage.matches == 1 ? QStringLiteral("match") : QStringLiteral("matches"))
        .arg(years);
}

} // namespace zorek
