#include "RecordCharts.h"

#include "store/Sqlite.h"

#include <map>

namespace zorek {

namespace {

using YearValues = std::map<int, std::vector<int>>;

// Reads rows of (year, value, value, ...) into the years' values.
YearValues readYears(sql::Statement& statement, std::size_t valueCount)
{
    YearValues years;
    while (statement.step()) {
        std::vector<int> values;
        for (std::size_t v = 0; v < valueCount; ++v) {
            values.push_back(static_cast<int>(statement.columnInt(static_cast<int>(v) + 1)));
        }
        years[static_cast<int>(statement.columnInt(0))] = std::move(values);
    }
    return years;
}

// One chart a title, over every year from the first to the last.
BarChart chartOf(const QString& title, const YearValues& years, const QStringList& names,
    const std::vector<std::size_t>& columns, bool stacked)
{
    BarChart chart;
    chart.title = title;
    chart.stacked = stacked;
    chart.xTitle = QStringLiteral("Year");
    chart.yTitle = names.size() == 1 ? names.front() : QStringLiteral("Matches");
    for (const QString& name : names) {
        chart.series.push_back({ name, {}, {} });
    }
    if (years.empty()) {
        return chart;
    }
    for (int year = years.begin()->first; year <= years.rbegin()->first; ++year) {
        chart.categories.append(QString::number(year));
        const auto found = years.find(year);
        chart.idle.push_back(found == years.end()); // no match that year, not a 0
        for (std::size_t s = 0; s < columns.size(); ++s) {
            chart.series[s].values.push_back(found == years.end() ? 0 : found->second[columns[s]]);
        }
    }
    return chart;
}

// A person's matches of the filter, by year: runs, wickets.
constexpr const char* kPersonYears
    = "SELECT CAST(substr(c.Played, 1, 4) AS INTEGER) AS Year,"
      " sum((SELECT coalesce(sum(b.Runs), 0) FROM Batting b WHERE b.Odi = t.Odi"
      " AND b.Person = t.Person)),"
      " sum((SELECT coalesce(sum(w.Wickets), 0) FROM Bowling w WHERE w.Odi = t.Odi"
      " AND w.Person = t.Person))"
      " FROM People p JOIN TeamSheets t ON t.Person = p.Person"
      " JOIN CricsheetMatches c ON c.Odi = t.Odi WHERE p.Name = ?8 AND";

// The results of a team's sides of the filter (?8 the team; ?9 the opposition or
// '' for any), by year: won, lost, tied, no result.
constexpr const char* kTeamYears
    = "SELECT CAST(Year AS INTEGER), sum(Outcome = 'won' AND Winner = upper(Team)),"
      " sum(Outcome = 'won' AND Winner <> upper(Team)), sum(Outcome = 'tied'),"
      " sum(Outcome = 'no result') FROM filtered WHERE upper(Team) = upper(?8)"
      " AND (?9 = '' OR upper(Opp) = upper(?9)) GROUP BY Year ORDER BY Year";

// Titled with whose they are, so that a chart printed apart from its row still
// says so.
std::vector<BarChart> personCharts(const QString& person, const YearValues& years)
{
    if (years.empty()) {
        return {};
    }
    return { chartOf(person + QStringLiteral(": runs per year"), years, { QStringLiteral("Runs") },
                 { 0 }, false),
        chartOf(person + QStringLiteral(": wickets per year"), years, { QStringLiteral("Wickets") },
            { 1 }, false) };
}

YearValues personYears(
    sql::Connection& connection, const QString& person, const RecordFilter& filter)
{
    sql::Statement statement(connection,
        std::string(kPersonYears) + SheetConditionsText() + " GROUP BY Year ORDER BY Year");
    BindRecordFilter(statement, filter);
    statement.bindText(8, person);
    return readYears(statement, 2);
}

YearValues teamYears(sql::Connection& connection, const QString& team, const QString& opposition,
    const RecordFilter& filter)
{
    sql::Statement statement(connection, TeamSidesText() + kTeamYears);
    BindRecordFilter(statement, filter);
    statement.bindText(8, team);
    statement.bindText(9, opposition);
    return readYears(statement, 4);
}

} // namespace

std::vector<BarChart> PersonYearCharts(
    sql::Connection& connection, const QString& person, const RecordFilter& filter)
{
    return personCharts(person, personYears(connection, person, filter));
}

std::vector<BarChart> PersonCareerCharts(sql::Connection& connection, const QString& person)
{
    // A person plays men's or women's matches, never both; the record keeps them apart.
    RecordFilter filter;
    YearValues years = personYears(connection, person, filter);
    if (years.empty()) {
        filter.women = true;
        years = personYears(connection, person, filter);
    }
    return personCharts(person, years);
}

std::vector<BarChart> TeamYearCharts(
    sql::Connection& connection, const QString& team, const RecordFilter& filter)
{
    const YearValues years = teamYears(connection, team, QString(), filter);
    if (years.empty()) {
        return {};
    }
    return { chartOf(team + QStringLiteral(": results per year"), years,
        { QStringLiteral("won"), QStringLiteral("lost"), QStringLiteral("tied"),
            QStringLiteral("no result") },
        { 0, 1, 2, 3 }, true) };
}

std::vector<BarChart> HeadToHeadCharts(sql::Connection& connection, const QString& team,
    const QString& opposition, const RecordFilter& filter)
{
    const YearValues years = teamYears(connection, team, opposition, filter);
    if (years.empty()) {
        return {};
    }
    return { chartOf(team + QStringLiteral(" v ") + opposition + QStringLiteral(" over the years"),
        years,
        { team + QStringLiteral(" won"), opposition + QStringLiteral(" won"),
            QStringLiteral("tied"), QStringLiteral("no result") },
        { 0, 1, 2, 3 }, true) };
}

std::vector<BarChart> RecordRowCharts(sql::Connection& connection, const RecordChoice& choice,
    const RecordRow& row, const RecordFilter& filter)
{
    if (choice.players && filter.view != RecordView::Overall) {
        // A view's rows are one player's groups: his years are its charts.
        RecordFilter whole = filter;
        whole.view = RecordView::Overall;
        return PersonYearCharts(connection, filter.player.trimmed().toUpper(), whole);
    }
    if (choice.players) {
        // A pair's row has no person's years to chart.
        return IsPersonRecord(choice) ? PersonYearCharts(connection, row.person, filter)
                                      : std::vector<BarChart> {};
    }
    if (choice.teams && filter.view != RecordView::Overall) {
        // A view's rows are one team's groups: its years are its chart.
        RecordFilter whole = filter;
        whole.view = RecordView::Overall;
        whole.result.clear();
        return TeamYearCharts(connection, filter.team.trimmed(), whole);
    }
    if (choice.teams == TeamRecordKind::HeadToHead) {
        return HeadToHeadCharts(connection, row.about.team, row.about.opposition, filter);
    }
    // A team's record in a filter of results ("won") charts the team's every
    // result in the rest of the filter: a chart of one colour says nothing.
    RecordFilter years = filter;
    years.result.clear();
    return TeamYearCharts(connection, row.person, years);
}

} // namespace zorek
