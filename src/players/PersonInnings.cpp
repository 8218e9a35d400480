#include "PersonInnings.h"

#include "store/Sqlite.h"
#include "store/TextConversions.h"

#include <algorithm>
#include <map>
#include <string>

namespace zorek {

namespace {

// The person's rows of a scorecard table (Batting or Bowling, as x), each with its
// match, date, opposition (the other side of the card) and ground first, in the
// order the matches were played.
std::string personRows(const char* columns, const char* table)
{
    return std::string("SELECT c.Odi, c.Played,"
                       " (SELECT CASE WHEN upper(o.Team1) = upper(t.Team) THEN o.Team2"
                       " ELSE o.Team1 END FROM ODI o WHERE o.id = c.Odi), c.Ground, ")
        + columns + " FROM People p JOIN " + table
        + " x ON x.Person = p.Person JOIN CricsheetMatches c ON c.Odi = x.Odi"
          " LEFT JOIN TeamSheets t ON t.Odi = x.Odi AND t.Person = p.Person"
          " WHERE p.Name = ?1 ORDER BY c.Played, c.MatchId, x.Innings";
}

// Each row of the statement as a line: the match's part read here, the rest by fill.
template<typename Line, typename Fill>
std::vector<Line> personLines(
    sql::Connection& connection, const std::string& sqlText, const QString& name, Fill fill)
{
    std::vector<Line> lines;
    sql::Statement row(connection, sqlText);
    row.bindText(1, name);
    while (row.step()) {
        Line line;
        line.odi = row.columnInt(0);
        line.date = row.columnQString(1);
        line.opposition = row.columnQString(2);
        line.ground = row.columnQString(3);
        fill(row, line);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

PersonInningsList PersonInningsOf(sql::Connection& connection, const QString& printedName)
{
    PersonInningsList list;
    list.innings = personLines<InningsLine>(connection,
        personRows("x.Runs, x.Out, x.Balls, x.Fours, x.Sixes, x.HowOut", "Batting"), printedName,
        [&list](sql::Statement& row, InningsLine& line) {
            const int runs = static_cast<int>(row.columnInt(4));
            const bool out = row.columnInt(5) != 0;
            line.runs = QString::number(runs) + (out ? QString() : QStringLiteral("*"));
            line.balls = static_cast<int>(row.columnInt(6));
            line.fours = static_cast<int>(row.columnInt(7));
            line.sixes = static_cast<int>(row.columnInt(8));
            const QString kind = row.columnQString(9);
            line.howOut = out || !kind.isEmpty() ? kind : QStringLiteral("not out");
            list.runs += runs;
            list.notOuts += out ? 0 : 1;
        });
    list.spells = personLines<SpellLine>(connection,
        personRows("x.OverBalls, x.Maidens, x.Runs, x.Wickets", "Bowling"), printedName,
        [&list](sql::Statement& row, SpellLine& line) {
            const int balls = static_cast<int>(row.columnInt(4));
            line.overs = text::OversText(balls);
            line.maidens = static_cast<int>(row.columnInt(5));
            line.runs = static_cast<int>(row.columnInt(6));
            line.wickets = static_cast<int>(row.columnInt(7));
            line.economy = balls > 0 ? QString::number(line.runs * 6.0 / balls, 'f', 2)
                                     : QStringLiteral("-");
            list.wickets += line.wickets;
            list.runsConceded += line.runs;
        });
    return list;
}

std::vector<PersonMatchLine> PersonMatchLines(const PersonInningsList& list)
{
    std::vector<PersonMatchLine> lines;
    std::map<std::int64_t, std::size_t> placeOf; // by the match
    const auto lineOf = [&](const auto& from) -> PersonMatchLine& {
        const auto [place, added] = placeOf.try_emplace(from.odi, lines.size());
        if (added) {
            lines.push_back({ from.odi, from.date, from.opposition, from.ground, {}, {} });
        }
        return lines[place->second];
    };
    // A match's parts join with "; " should a match ever hold two of one kind.
    const auto add = [](QString& to, const QString& part) {
        to += (to.isEmpty() ? QString() : QStringLiteral("; ")) + part;
    };
    for (const InningsLine& innings : list.innings) {
        add(lineOf(innings).batting,
            QStringLiteral("%1 (%2), %3").arg(innings.runs).arg(innings.balls).arg(innings.howOut));
    }
    for (const SpellLine& spell : list.spells) {
        add(lineOf(spell).bowling,
            QStringLiteral("%1-%2-%3-%4")
                .arg(spell.overs)
                .arg(spell.maidens)
                .arg(spell.runs)
                .arg(spell.wickets));
    }
    // Spells of matches he did not bat in come last from the loop above; the
    // list goes in the order the matches were played.
    std::stable_sort(lines.begin(), lines.end(),
        [](const PersonMatchLine& a, const PersonMatchLine& b) { return a.date < b.date; });
    return lines;
}

} // namespace zorek
