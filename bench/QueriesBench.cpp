// The searches at 10,000 and 100,000 match rows.
#include "SyntheticMatches.h"
#include "players/PerformancePage.h"
#include "players/PlayersPerformance.h"
#include "queries/ReportPages.h"
#include "queries/SeriesSearch.h"
#include "queries/TeamSearch.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace zorek;
using namespace zorek::bench;

namespace {

void BM_TeamSearchWithLines(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    std::size_t found = 0;
    double added = 0;
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        const FoundMatches matches = SearchTeamMatches(session->matches(), QStringLiteral("india"));
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(matches.size()));
        for (std::size_t i = 0; i < matches.size(); ++i) {
            lines.append(matches.line(i));
        }
        benchmark::DoNotOptimize(lines);
        found = matches.size();
        // What the found rows and their lines hold while the window shows them.
        added = std::max(added, ResidentMegabytes() - before);
    }
    state.counters["matches"] = static_cast<double>(found);
    state.counters["added_MB"] = added;
}

void BM_MatchCardPage(benchmark::State& state)
{
    auto session = OpenDataBase(SyntheticDatabase(10000), kBenchPassword, kBenchCipher);
    session->matches().moveFirst();
    const MatchCard card = ReadMatchCard(session->matches());
    for (auto _ : state) {
        benchmark::DoNotOptimize(MatchCardPage(card));
    }
}

// The name list built when the performance window loads, and the box's entries.
void BM_SearchPlayers(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    SortedList names;
    qsizetype offered = 0;
    for (auto _ : state) {
        SearchPlayers(session->matches(), names);
        offered = PlayerBoxEntries(names).size();
    }
    state.counters["names"] = static_cast<double>(offered);
}

// One player's walk over every match row and his page.
void BM_PerformanceSearchAndPage(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    session->matches().moveFirst();
    const QString player = session->matches().text(u"ap1");
    std::size_t entries = 0;
    qsizetype pageSize = 0;
    for (auto _ : state) {
        const PlayerPerformance found = CollectPerformance(session->matches(), player);
        const QString page = RenderPerformancePage(found.name, found.record);
        entries = found.record.foundCount() + found.record.matchAwards.size();
        pageSize = page.size();
        benchmark::DoNotOptimize(page);
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["page_kB"] = static_cast<double>(pageSize) / 1024.0;
}

// A series search with the listing the window shows.
void BM_SeriesSearchWithListing(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    session->matches().moveLast();
    const QString series = session->matches().text(u"series");
    std::size_t found = 0;
    for (auto _ : state) {
        const auto result = SearchSeries(session->matches(), series);
        benchmark::DoNotOptimize(SeriesListingPage(series, result->cards));
        found = result->cards.size();
    }
    state.counters["matches"] = static_cast<double>(found);
}

BENCHMARK(BM_SeriesSearchWithListing)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPlayers)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerformanceSearchAndPage)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamSearchWithLines)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchCardPage)->Unit(benchmark::kMicrosecond);

} // namespace
