#include "PlayersPerformance.h"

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
struct Place
{
    const char16_t* name;
    const char16_t* figure;
};

constexpr std::array kBattingPlaces = {
    Place { u"ap1", u"apr1" },
    Place { u"ap2", u"apr2" },
    Place { u"ap3", u"apr3" },
    Place { u"ap4", u"apr4" },
    Place { u"bp1", u"bpr1" },
    Place { u"bp2", u"bpr2" },
    Place { u"bp3", u"bpr3" },
    Place { u"bp4", u"bpr4" },
};

constexpr std::array kBowlingPlaces = {
    Place { u"ab1", u"abw1" },
    Place { u"ab2", u"abw2" },
    Place { u"bb1", u"bbw1" },
    Place { u"bb2", u"bbw2" },
};

struct ResolvedPlace
{
    Column name;
    Column figure;
};

template<std::size_t N>
std::array<ResolvedPlace, N> resolve(const OpenTable& matches, const std::array<Place, N>& places)
{
    std::array<ResolvedPlace, N> resolved {};
    for (std::size_t i = 0; i < N; ++i) {
        resolved[i] = { matches.column(places[i].name), matches.column(places[i].figure) };
    }
    return resolved;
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
    const auto batting = resolve(matches, kBattingPlaces);
    const auto bowling = resolve(matches, kBowlingPlaces);
    const Column man = matches.column(u"man");
    const Column player = matches.column(u"player");
    const Column series = matches.column(u"series");
    const Column date = matches.column(u"date");
    const Column team1 = matches.column(u"team1");
    const Column team2 = matches.column(u"team2");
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
