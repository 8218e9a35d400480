// Speed and memory of the data store at 10,000 and 100,000 match rows.
#include "SyntheticMatches.h"
#include "store/SeriesLists.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <random>

using namespace zorek;
using namespace zorek::bench;

namespace {

// Resident memory of this process in megabytes (VmRSS).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

void BM_OpenSession(benchmark::State& state)
{
    const QString path = SyntheticDatabase(static_cast<int>(state.range(0)));
    double resident = 0;
    for (auto _ : state) {
        auto session = OpenDataBase(path, kBenchPassword);
        benchmark::DoNotOptimize(session->matches().recordCount());
        resident = residentMegabytes();
    }
    state.counters["rss_MB"] = resident;
}

void BM_TeamFilterWalk(benchmark::State& state)
{
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
    OpenTable& matches = session->matches();
    const Column team1 = matches.column(u"team1");
    const Column team2 = matches.column(u"team2");
    std::int64_t rows = 0;
    for (auto _ : state) {
        matches.setFilter(team1, team2, QStringLiteral("INDIA"));
        // Read every column of every row, as a match card does.
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            for (int c = 0; c < matches.columnCount(); ++c) {
                benchmark::DoNotOptimize(matches.field(Column { c }));
            }
            ++rows;
        }
        matches.clearFilter();
    }
    state.counters["rows"]
        = benchmark::Counter(static_cast<double>(rows) / static_cast<double>(state.iterations()));
}

void BM_FindById(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    auto session = OpenDataBase(SyntheticDatabase(count), kBenchPassword);
    OpenTable& matches = session->matches();
    const Column id = matches.column(u"Id");
    std::mt19937 random(7);
    for (auto _ : state) {
        const QString wanted
            = QString::number(1 + static_cast<int>(random() % static_cast<unsigned>(count)));
        matches.moveFirst();
        benchmark::DoNotOptimize(matches.find(id, wanted));
    }
}

void BM_FillEntrySeriesList(benchmark::State& state)
{
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
    SortedList list;
    for (auto _ : state) {
        FillEntrySeriesList(session->matches(), list);
        benchmark::DoNotOptimize(list.entries().size());
    }
}

void BM_AppendRowDurably(benchmark::State& state)
{
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
    OpenTable& matches = session->matches();
    session->matches().moveFirst();
    std::vector<std::pair<Column, QString>> values;
    for (int c = 1; c < matches.columnCount() - 3; ++c) {
        values.emplace_back(Column { c }, matches.text(Column { c }));
    }
    for (auto _ : state) {
        OpenTable::NewRow row = matches.addNew();
        for (const auto& [column, value] : values) {
            row.set(column, value);
        }
        matches.append(row);
    }
    // Leave the shared database as the other benchmarks expect it (not timed).
    for (int i = 0; i < static_cast<int>(state.iterations()); ++i) {
        matches.moveLast();
        matches.deleteCurrent();
    }
}

BENCHMARK(BM_OpenSession)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TeamFilterWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindById)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillEntrySeriesList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendRowDurably)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace
