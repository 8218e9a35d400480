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
#define ZOREK_AT(path) columns.of([](MatchRecord& r) -> QString& { return r.path; })
    return { {
                 { ZOREK_AT(first.scorers[0].name), ZOREK_AT(first.scorers[0].runs) },
                 { ZOREK_AT(first.scorers[1].name), ZOREK_AT(first.scorers[1].runs) },
                 { ZOREK_AT(first.scorers[2].name), ZOREK_AT(first.scorers[2].runs) },
                 { ZOREK_AT(first.scorers[3].name), ZOREK_AT(first.scorers[3].runs) },
                 { ZOREK_AT(second.scorers[0].name), ZOREK_AT(second.scorers[0].runs) },
                 { ZOREK_AT(second.scorers[1].name), ZOREK_AT(second.scorers[1].runs) },
                 { ZOREK_AT(second.scorers[2].name), ZOREK_AT(second.scorers[2].runs) },
                 { ZOREK_AT(second.scorers[3].name), ZOREK_AT(second.scorers[3].runs) },
             },
        {
            { ZOREK_AT(first.bowlers[0].name), ZOREK_AT(first.bowlers[0].wickets) },
            { ZOREK_AT(first.bowlers[1].name), ZOREK_AT(first.bowlers[1].wickets) },
            { ZOREK_AT(second.bowlers[0].name), ZOREK_AT(second.bowlers[0].wickets) },
            { ZOREK_AT(second.bowlers[1].name), ZOREK_AT(second.bowlers[1].wickets) },
        } };
#undef ZOREK_AT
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

QStringList PlayerBoxEntries(const SortedList& nameList)
{
    // Equal names lie next to each other in the sorted list, so collapsing the
    // repeats offers each distinct name once.
    return nameList.distinctEntries();
}

std::int64_t AddFigure(std::int64_t total, QStringView figure)
{
    return saturatedWhole(
        text::RoundHalfEven(static_cast<double>(total) + text::LeadingNumber(figure)));
}

PlayerPerformance CollectPerformance(OpenTable& matches, const QString& typedName)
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
    const Column man = columns.of([](MatchRecord& r) -> QString& { return r.manOfMatch; });
    const Column player = columns.of([](MatchRecord& r) -> QString& { return r.manOfSeries; });
    const Column series = columns.of([](MatchRecord& r) -> QString& { return r.series; });
    const Column date = columns.of([](MatchRecord& r) -> QString& { return r.date; });
    const Column team1 = columns.of([](MatchRecord& r) -> QString& { return r.first.team; });
    const Column team2 = columns.of([](MatchRecord& r) -> QString& { return r.second.team; });
    const auto matchText = [&]() -> QString {
        return matches.text(team1) + QStringLiteral(" vs ") + matches.text(team2);
    };

    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        for (const ResolvedPlace& place : batting) {
            if (matches.fieldEquals(place.name, name)) {
                if (auto runs = figureOf(matches, place.figure)) {
                    record.batting.push_back({ matches.text(date), matchText(), std::move(*runs) });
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

QString PerformanceFoundText(const PerformanceRecord& record)
{
    return QString::number(record.foundCount()) + QStringLiteral(" Found");
}

} // namespace zorek
