// Speed and memory of the data store at 10,000 and 100,000 match rows.
#include "SyntheticMatches.h"
#include "admin/CsvExport.h"
#include "app/ProcessMemory.h"
#include "store/SeriesLists.h"
#include "store/Session.h"
#include "store/SortedList.h"
#include "store/TextPool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace zorek;
using namespace zorek::bench;

namespace {

// rss_MB is the whole process after the last open; kept_MB is what the first open
// of the file adds to it (its rows and the texts it brings to the pool).
void BM_OpenSession(benchmark::State& state)
{
    const QString path = SyntheticDatabase(static_cast<int>(state.range(0)));
    double resident = 0;
    double kept = -1;
    for (auto _ : state) {
        ReturnFreedMemory();
        const double before = ResidentMegabytes();
        auto session = OpenDataBase(path, kBenchPassword, kBenchCipher);
        benchmark::DoNotOptimize(session->matches().recordCount());
        ReturnFreedMemory();
        resident = ResidentMegabytes();
        if (kept < 0) {
            kept = resident - before;
        }
    }
    state.counters["rss_MB"] = resident;
    state.counters["kept_MB"] = kept;
    state.counters["texts"] = static_cast<double>(TextPool::shared().count());
}

void BM_TeamFilterWalk(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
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
    auto session = OpenDataBase(SyntheticDatabase(count), kBenchPassword, kBenchCipher);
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
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    SortedList list;
    for (auto _ : state) {
        FillEntrySeriesList(session->matches(), list);
        benchmark::DoNotOptimize(list.entries().size());
    }
}

void BM_AppendRowDurably(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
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

// The open against the file's own scan, in one run: the ratio is the open's time
// over the command line's.
void BM_OpenAgainstSqlcipherScan(benchmark::State& state)
{
    const QString path = SyntheticDatabase(static_cast<int>(state.range(0)));
    double open = 0;
    double scan = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto session = OpenDataBase(path, kBenchPassword, kBenchCipher);
        open = clock.elapsed() / 1000.0;
        state.counters["rss_MB"] = ResidentMegabytes();
        CloseDataBase(session);
        state.PauseTiming();
        // The command line's full scan of the same file: every row of ODI read,
        // decrypted and written out (to nothing).
        scan = CommandLineSeconds(QStringLiteral("sqlcipher"), path,
            SqlcipherKeyScript() + QStringLiteral(".output /dev/null\nSELECT * FROM ODI;\n"));
        state.ResumeTiming();
    }
    state.counters["open_s"] = open;
    state.counters["sqlcipher_s"] = scan;
    state.counters["ratio"] = scan > 0 ? open / scan : 0;
}

// The CSV export against the command line's -csv output of the same table, and
// the memory it takes beyond the open table.
void BM_CsvExportAgainstSqlcipher(benchmark::State& state)
{
    const QString path = SyntheticDatabase(static_cast<int>(state.range(0)));
    QTemporaryDir out;
    double export_ = 0;
    double peer = 0;
    double extra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = OpenDataBase(path, kBenchPassword, kBenchCipher);
        state.ResumeTiming();
        const double before = ResidentMegabytes();
        QElapsedTimer clock;
        clock.start();
        ExportCsv(*session, out.path());
        export_ = clock.elapsed() / 1000.0;
        extra = ResidentMegabytes() - before;
        state.PauseTiming();
        // The session holds the file's lock; the command line needs it.
        CloseDataBase(session);
        peer = CommandLineSeconds(QStringLiteral("sqlcipher"), path,
            SqlcipherKeyScript()
                + QStringLiteral(".output %1\nSELECT * FROM ODI;\nSELECT * FROM Players;\n")
                      .arg(QDir(out.path()).filePath(QStringLiteral("peer.csv"))),
            { QStringLiteral("-csv"), QStringLiteral("-header") });
        state.ResumeTiming();
    }
    state.counters["export_s"] = export_;
    state.counters["sqlcipher_csv_s"] = peer;
    state.counters["ratio"] = peer > 0 ? export_ / peer : 0;
    state.counters["extra_MB"] = extra;
}

// A deletion at the size of the table (its line leaves the window's list alone).
void BM_DeleteMatch(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    OpenTable& matches = session->matches();
    const StoredValues kept = LastRowValues(matches);
    for (auto _ : state) {
        matches.moveLast();
        matches.deleteCurrent();
        state.PauseTiming();
        // The row goes back, so the shared database stays as the others expect it.
        AppendRowOf(matches, kept);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenSession)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenAgainstSqlcipherScan)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CsvExportAgainstSqlcipher)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_DeleteMatch)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TeamFilterWalk)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindById)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillEntrySeriesList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendRowDurably)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace
