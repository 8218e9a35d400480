// Migrating an older installation's Jet 4 Info.mdb of 5,000 matches and 3,000
// players (written by make_jet_bench.py) into a new database file.
#include "store/JetMigration.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zorek;

namespace {

void BM_MigrateJetDatabase(benchmark::State& state)
{
    QTemporaryDir source;
    const QString jet = QDir(source.path()).filePath(QStringLiteral("big.mdb"));
    // The Jet file is written once, before the timed loop. execute waits for the script and gives
    // a negative number when python3 cannot start or crashes, so comparing with 0 catches those
    // cases as well as a failing exit code.
    if (QProcess::execute(QStringLiteral("python3"),
            { QStringLiteral(ZOREK_BENCH_DIR "/make_jet_bench.py"), jet })
        != 0) {
        state.SkipWithError("python3 could not write the Jet file");
        return;
    }
    JetMigrationReport report;
    for (auto _ : state) {
        state.PauseTiming();
        // Each run gets a new folder and its own copy of the Jet file, made while the clock is
        // stopped, so big.mdb serves every run.
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Info.mdb"));
        QFile::copy(jet, path);
        state.ResumeTiming();
        report = MigrateJetDatabase(path, QStringLiteral("bench-password"));
    }
    // The counts come from the last run, as each one replaces the report.
    state.counters["matches"] = report.matches;
    state.counters["players"] = report.players;
}

BENCHMARK(BM_MigrateJetDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
