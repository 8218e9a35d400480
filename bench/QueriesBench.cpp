// The searches at 10,000 and 100,000 match rows.
#include "SyntheticMatches.h"
#include "players/PerformancePage.h"
#include "players/PlayersPerformance.h"
#include "queries/ReportPages.h"
#include "queries/SeriesSearch.h"
#include "queries/TeamSearch.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace zorek;
using namespace zorek::bench;

namespace {

// The team search's list as the window fills it: the widest columns measured, and
// the lines of one screen made as the view shows them.
QStringList FoundLines(const FoundMatches& matches)
{
    QStringList lines = matches.widestOfColumns();
    for (std::size_t i = 0; i < std::min<std::size_t>(matches.size(), 20); ++i) {
        lines.append(matches.line(i));
    }
    return lines;
}

void BM_TeamSearchWithLines(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    std::size_t found = 0;
    double added = 0;
    const double before = HeapInUseMegabytes();
    for (auto _ : state) {
        const FoundMatches matches = SearchTeamMatches(session->matches(), QStringLiteral("india"));
        const QStringList lines = FoundLines(matches);
        benchmark::DoNotOptimize(lines);
        found = matches.size();
        // What the found rows and their lines hold while the window shows them.
        added = std::max(added, HeapInUseMegabytes() - before);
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
    int offered = 0;
    for (auto _ : state) {
        SearchPlayers(session->matches(), names);
        offered = PlayerBoxEntries(names).count();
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

// A search against the sqlite3 command line running the same search on an
// unencrypted copy of the file (the rows it finds written out, to nothing), in
// one run: ratio is the search's time over the command line's best of three,
// process start included; negative without sqlite3 or sqlcipher.
template<typename Search>
void AgainstSqlite3(
    benchmark::State& state, const QString& plain, const QString& where, Search search)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        search();
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
        / static_cast<double>(state.iterations());
    double best = -1;
    for (int run = 0; run < 3 && !plain.isEmpty(); ++run) {
        const double once = CommandLineSeconds(QStringLiteral("sqlite3"), plain,
            QStringLiteral(".output /dev/null\nSELECT * FROM ODI WHERE %1;\n").arg(where));
        if (once >= 0 && (best < 0 || once < best)) {
            best = once;
        }
    }
    state.counters["sqlite3_ms"] = best * 1000;
    state.counters["ratio"] = best > 0 ? seconds / best : -1;
}

void BM_TeamSearchAgainstSqlite3(benchmark::State& state)
{
    // Written before the session locks the file.
    const QString plain = PlainSyntheticDatabase(static_cast<int>(state.range(0)));
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    // The search compares the stored names with the typed one in capitals.
    AgainstSqlite3(state, plain, QStringLiteral("team1 = 'INDIA' OR team2 = 'INDIA'"), [&session] {
        const FoundMatches matches = SearchTeamMatches(session->matches(), QStringLiteral("india"));
        benchmark::DoNotOptimize(FoundLines(matches));
    });
}

void BM_SeriesSearchAgainstSqlite3(benchmark::State& state)
{
    // Written before the session locks the file.
    const QString plain = PlainSyntheticDatabase(static_cast<int>(state.range(0)));
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    session->matches().moveLast();
    const QString series = session->matches().text(u"series");
    AgainstSqlite3(state, plain, QStringLiteral("Series = %1").arg(SqlLiteral(series)), [&] {
        const auto result = SearchSeries(session->matches(), series);
        benchmark::DoNotOptimize(SeriesListingPage(series, result->cards));
    });
}

void BM_PerformanceAgainstSqlite3(benchmark::State& state)
{
    // Written before the session locks the file.
    const QString plain = PlainSyntheticDatabase(static_cast<int>(state.range(0)));
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    OpenTable& matches = session->matches();
    matches.moveFirst();
    const QString player = matches.text(u"ap1");
    QStringList columns;
    for (const Column column : MatchColumns(matches).playerNames()) {
        columns.append(QStringLiteral("\"%1\"").arg(matches.columnName(column.index)));
    }
    AgainstSqlite3(state, plain,
        QStringLiteral("%1 IN (%2)").arg(SqlLiteral(player), columns.join(QStringLiteral(", "))),
        [&] {
            const PlayerPerformance found = CollectPerformance(matches, player);
            benchmark::DoNotOptimize(RenderPerformancePage(found.name, found.record));
        });
}

BENCHMARK(BM_TeamSearchAgainstSqlite3)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesSearchAgainstSqlite3)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerformanceAgainstSqlite3)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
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
