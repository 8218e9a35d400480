#include "PlayersPerformance.h"

#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PlayerNames.h"
#include "store/SortedList.h"
#include "store/TextConversions.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

namespace zorek {

namespace {

// A name column and the figure column of the same place.
struct ResolvedPlace
{
    Column name;
    Column figure;
};

// The scorers' places (name, runs) of both sides, then the bowlers' (name,
// wickets), in the table's order.
struct PerformancePlaces
{
    std::vector<ResolvedPlace> batting, bowling;
};

PerformancePlaces placesOf(const MatchColumns& columns)
{
    using F = MatchField;
    const auto place = [&columns](F name, F figure) {
        return ResolvedPlace { columns.of(name), columns.of(figure) };
    };
    return { {
                 place(F::FirstScorerName1, F::FirstScorerRuns1),
                 place(F::FirstScorerName2, F::FirstScorerRuns2),
                 place(F::FirstScorerName3, F::FirstScorerRuns3),
                 place(F::FirstScorerName4, F::FirstScorerRuns4),
                 place(F::SecondScorerName1, F::SecondScorerRuns1),
                 place(F::SecondScorerName2, F::SecondScorerRuns2),
                 place(F::SecondScorerName3, F::SecondScorerRuns3),
                 place(F::SecondScorerName4, F::SecondScorerRuns4),
             },
        {
            place(F::FirstBowlerName1, F::FirstBowlerWickets1),
            place(F::FirstBowlerName2, F::FirstBowlerWickets2),
            place(F::SecondBowlerName1, F::SecondBowlerWickets1),
            place(F::SecondBowlerName2, F::SecondBowlerWickets2),
        } };
}

// The figure of a place, or nothing when the place holds no figure.
std::optional<QString> figureOf(const OpenTable& matches, Column figure)
{
    const auto raw = matches.rawField(figure);
    if (!raw || raw->empty()) {
        return std::nullopt;
    }
    return QString::fromUtf8(raw->data(), static_cast<qsizetype>(raw->size()));
}

std::int64_t saturatedWhole(double value)
{
    // 2^63 as a double; every double below it converts exactly.
    constexpr double limit = 9223372036854775808.0;
    if (value != value) {
        return 0;
    }
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

} // namespace

void SearchPlayers(OpenTable& matches, SortedList& nameList)
{
    FillPlayerNameList(matches, nameList);
}

SortedList::Distinct PlayerBoxEntries(const SortedList& nameList)
{
    // Equal names lie next to each other in the sorted list, so collapsing the
    // repeats offers each distinct name once.
    return nameList.distinct();
}

std::int64_t AddFigure(std::int64_t total, QStringView figure)
{
    return saturatedWhole(
        text::RoundHalfEven(static_cast<double>(total) + text::LeadingNumber(figure)));
}

PlayerPerformance CollectPerformance(
    OpenTable& matches, const QString& typedName, const std::set<std::int64_t>& fromScorecards)
{
    PlayerPerformance result;
    result.name = text::UpperCase(typedName);
    PerformanceRecord& record = result.record;
    if (result.name.isEmpty()) {
        return result;
    }

    const QByteArray utf8 = result.name.toUtf8();
    const std::string_view name(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const MatchColumns columns(matches);
    const auto [batting, bowling] = placesOf(columns);
    const Column man = columns.of(MatchField::ManOfMatch);
    const Column player = columns.of(MatchField::ManOfSeries);
    const Column series = columns.of(MatchField::Series);
    const Column date = columns.of(MatchField::Date);
    const Column team1 = columns.of(MatchField::Team1);
    const Column team2 = columns.of(MatchField::Team2);
    const auto matchText = [&]() -> QString {
        return matches.text(team1) + QStringLiteral(" vs ") + matches.text(team2);
    };

    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        // A match imported with its scorecard: the player's innings come from it.
        if (fromScorecards.empty() || !fromScorecards.contains(matches.currentId())) {
            for (const ResolvedPlace& place : batting) {
                if (matches.fieldEquals(place.name, name)) {
                    if (auto runs = figureOf(matches, place.figure)) {
                        record.batting.push_back(
                            { matches.text(date), matchText(), std::move(*runs) });
                    }
                }
            }
            for (const ResolvedPlace& place : bowling) {
                if (matches.fieldEquals(place.name, name)) {
                    if (auto wickets = figureOf(matches, place.figure)) {
                        record.bowling.push_back(
                            { matches.text(date), matchText(), std::move(*wickets) });
                    }
                }
            }
        }
        if (matches.fieldEquals(man, name)) {
            record.matchAwards.push_back({ matches.text(date), matchText() });
        }
        if (matches.fieldEquals(player, name)) {
            QString seriesName = matches.text(series);
            if (!seriesName.isEmpty()) {
                record.seriesAwards.push_back({ std::move(seriesName) });
            }
        }
    }
    matches.moveFirst();

    for (const BattingEntry& entry : record.batting) {
        record.totalRuns = AddFigure(record.totalRuns, entry.runs);
    }
    for (const BowlingEntry& entry : record.bowling) {
        record.totalWickets = AddFigure(record.totalWickets, entry.wickets);
    }
    return result;
}

QString PerformanceFoundText(const PerformanceRecord& record, std::size_t fromScorecards)
{
    return QString::number(record.foundCount() + fromScorecards) + QStringLiteral(" Found");
}

} // namespace zorek
