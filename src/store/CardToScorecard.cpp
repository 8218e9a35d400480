#include "CardToScorecard.h"

#include "History.h"
#include "MatchColumns.h"
#include "ScorecardRows.h"
#include "Sqlite.h"
#include "TextConversions.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zorek {

namespace {

using F = MatchField;

// A figure of the card, the place that names its player, the innings of his
// row (a side's bowlers bowled in the other side's innings) and the column.
struct Carried
{
    MatchField name;
    MatchField figure;
    int innings;
    const char* table;
    const char* column;
};

constexpr Carried kCarried[] = {
    { F::FirstScorerName1, F::FirstScorerRuns1, 1, "Batting", "Runs" },
    { F::FirstScorerName2, F::FirstScorerRuns2, 1, "Batting", "Runs" },
    { F::FirstScorerName3, F::FirstScorerRuns3, 1, "Batting", "Runs" },
    { F::FirstScorerName4, F::FirstScorerRuns4, 1, "Batting", "Runs" },
    { F::SecondScorerName1, F::SecondScorerRuns1, 2, "Batting", "Runs" },
    { F::SecondScorerName2, F::SecondScorerRuns2, 2, "Batting", "Runs" },
    { F::SecondScorerName3, F::SecondScorerRuns3, 2, "Batting", "Runs" },
    { F::SecondScorerName4, F::SecondScorerRuns4, 2, "Batting", "Runs" },
    { F::FirstBowlerName1, F::FirstBowlerRuns1, 2, "Bowling", "Runs" },
    { F::FirstBowlerName1, F::FirstBowlerWickets1, 2, "Bowling", "Wickets" },
    { F::FirstBowlerName2, F::FirstBowlerRuns2, 2, "Bowling", "Runs" },
    { F::FirstBowlerName2, F::FirstBowlerWickets2, 2, "Bowling", "Wickets" },
    { F::SecondBowlerName1, F::SecondBowlerRuns1, 1, "Bowling", "Runs" },
    { F::SecondBowlerName1, F::SecondBowlerWickets1, 1, "Bowling", "Wickets" },
    { F::SecondBowlerName2, F::SecondBowlerRuns2, 1, "Bowling", "Runs" },
    { F::SecondBowlerName2, F::SecondBowlerWickets2, 1, "Bowling", "Wickets" },
};

std::optional<QString> personAt(sql::Connection& connection, std::int64_t odi, MatchField place)
{
    sql::Statement person(
        connection, "SELECT Person FROM CardPlaces WHERE Odi = ?1 AND Place = ?2");
    person.bindInt(1, odi);
    person.bindText(2, MatchFieldOf(place).column);
    return person.step() ? std::optional(person.columnQString(0)) : std::nullopt;
}

std::optional<int> numberOf(const QString& text)
{
    bool whole = false;
    const int value = QString(text).remove(u'*').trimmed().toInt(&whole);
    return whole && value >= 0 ? std::optional(value) : std::nullopt;
}

} // namespace

std::set<QString> CarryCardToScorecard(sql::Connection& connection, HistoryLog* history,
    std::int64_t odi, const MatchRecord& from, const MatchRecord& to)
{
    std::set<QString> people;
    sql::Statement imported(connection, "SELECT 1 FROM CricsheetMatches WHERE Odi = ?1");
    imported.bindInt(1, odi);
    if (!imported.step()) {
        return people;
    }
    for (const Carried& carried : kCarried) {
        const QString& figure = FieldText(to, carried.figure);
        if (figure == FieldText(from, carried.figure)
            || FieldText(to, carried.name) != FieldText(from, carried.name)) {
            continue;
        }
        const std::optional<QString> person = personAt(connection, odi, carried.name);
        const std::optional<int> value = numberOf(figure);
        if (!person || !value) {
            continue;
        }
        // The table and column are the list's own, never the card's text.
        sql::Statement was(connection,
            std::string("SELECT ") + carried.column + " FROM " + carried.table
                + " WHERE Odi = ?1 AND Innings = ?2 AND Person = ?3");
        was.bindInt(1, odi);
        was.bindInt(2, carried.innings);
        was.bindText(3, *person);
        if (!was.step() || was.columnInt(0) == *value) {
            continue; // no such row, or already so: nothing changes
        }
        const std::int64_t before = was.columnInt(0);
        const auto keyed = [&](std::int64_t figure) {
            return HistoryValues { { QStringLiteral("Innings"), std::to_string(carried.innings) },
                { QStringLiteral("Person"), person->toStdString() },
                { QString::fromLatin1(carried.column), std::to_string(figure) } };
        };
        WriteScorecardRow(connection, history, QString::fromLatin1(carried.table), odi,
            keyed(before), keyed(*value));
        people.insert(*person);
    }
    if (to.manOfMatch != from.manOfMatch) {
        sql::Statement named(connection,
            "SELECT t.Person FROM TeamSheets t JOIN People p ON p.Person = t.Person"
            " WHERE t.Odi = ?1 AND upper(p.Name) = upper(?2)");
        named.bindInt(1, odi);
        named.bindText(2, to.manOfMatch.trimmed());
        if (named.step()) {
            const QString person = named.columnQString(0);
            sql::Statement before(connection, "SELECT Person FROM Awards WHERE Odi = ?1");
            before.bindInt(1, odi);
            std::vector<QString> awarded;
            while (before.step()) {
                awarded.push_back(before.columnQString(0));
                people.insert(awarded.back());
            }
            // The one man of the match the card names: the others go, he stays or comes.
            const auto awardOf = [](const QString& one) {
                return HistoryValues { { QStringLiteral("Person"), one.toStdString() } };
            };
            for (const QString& was : awarded) {
                if (was != person) {
                    WriteScorecardRow(
                        connection, history, QStringLiteral("Awards"), odi, awardOf(was), {});
                }
            }
            if (std::find(awarded.begin(), awarded.end(), person) == awarded.end()) {
                WriteScorecardRow(
                    connection, history, QStringLiteral("Awards"), odi, {}, awardOf(person));
            }
            const QString place = QString::fromLatin1(MatchFieldOf(F::ManOfMatch).column);
            const std::optional<QString> stood = personAt(connection, odi, F::ManOfMatch);
            if (stood != person) {
                const auto at = [&place](const QString& one) {
                    return HistoryValues { { QStringLiteral("Place"), place.toStdString() },
                        { QStringLiteral("Person"), one.toStdString() } };
                };
                WriteScorecardRow(connection, history, QStringLiteral("CardPlaces"), odi,
                    stood ? at(*stood) : HistoryValues {}, at(person));
            }
            people.insert(person);
        }
    }
    return people;
}

} // namespace zorek
