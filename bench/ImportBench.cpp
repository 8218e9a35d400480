// Importing a Cricsheet download's worth of ODIs: 2,500 files of real matches
// (the test files of both fixture folders, each written again under new dates so
// none is a repeat), with their scorecards, people and careers, timed against
// python's json.loads of the same files in the same run; and the same download
// imported a second time, when every file is already in the table.
#include "CricsheetCopies.h"
#include "cricsheet/CricsheetImport.h"
#include "store/Session.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <sys/resource.h>

using namespace zorek;

namespace {

constexpr int kFiles = 2500;
const QString kPassword = QStringLiteral("bench-password");

qint64 writeCopies(const QString& folder)
{
    return bench::WriteCricsheetCopies(folder, kFiles,
        { QStringLiteral(ZOREK_CRICSHEET_DIR), QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) });
}

// A new, empty database in the folder, open.
std::unique_ptr<Session> newDatabaseIn(const QTemporaryDir& data)
{
    const QString path = QDir(data.path()).filePath(QStringLiteral("Info.mdb"));
    CreateDataBase(path, kPassword, nullptr);
    return OpenDataBase(path, kPassword);
}

void BM_ImportCricsheet(benchmark::State& state)
{
    QTemporaryDir files;
    const qint64 bytes = writeCopies(files.path());
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        auto session = newDatabaseIn(data);
        state.ResumeTiming();
        stored = ImportCricsheet(*session, { files.path() }).stored;
        state.PauseTiming();
        CloseDataBase(session);
        state.ResumeTiming();
    }
    state.counters["stored"] = stored;
    state.counters["json_MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_ImportCricsheet)->Unit(benchmark::kSecond)->Iterations(1);

// The seconds python takes to read and json.loads every file of the folder, as
// python itself measures it (its start-up not counted); negative when it cannot run.
double pythonParseSeconds(const QString& folder)
{
    const QString script
        = QStringLiteral("import glob, json, os, sys, time\n"
                         "files = sorted(glob.glob(os.path.join(sys.argv[1], '*.json')))\n"
                         "start = time.perf_counter()\n"
                         "for name in files:\n"
                         "    with open(name, 'rb') as f:\n"
                         "        json.loads(f.read())\n"
                         "print(time.perf_counter() - start)\n");
    QProcess python;
    python.start(QStringLiteral("python3"), { QStringLiteral("-c"), script, folder });
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        return -1;
    }
    bool ok = false;
    const double seconds
        = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// The whole import (reading, checking, storing) against python's parse alone; the
// ratio is the import's best time over python's.
void BM_ImportAgainstPythonParse(benchmark::State& state)
{
    QTemporaryDir files;
    writeCopies(files.path());
    double python = 0;
    double import = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double pythonNow = pythonParseSeconds(files.path());
        if (pythonNow < 0) {
            state.SkipWithError("python3 could not parse the files");
            return;
        }
        QTemporaryDir data;
        auto session = newDatabaseIn(data);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        ImportCricsheet(*session, { files.path() });
        const double importNow
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The best of the runs of each: what the machine's other work took away is
        // not the program's.
        python = python == 0 ? pythonNow : std::min(python, pythonNow);
        import = import == 0 ? importNow : std::min(import, importNow);
        state.PauseTiming();
        CloseDataBase(session);
        state.ResumeTiming();
    }
    state.counters["python_s"] = python;
    state.counters["import_s"] = import;
    state.counters["ratio"] = import / python;
}

BENCHMARK(BM_ImportAgainstPythonParse)->Unit(benchmark::kSecond)->Iterations(5);

// The whole download again into the table it filled: every file read and found
// there already.
void BM_ReimportOfTheWholeDownload(benchmark::State& state)
{
    QTemporaryDir files;
    writeCopies(files.path());
    QTemporaryDir data;
    auto session = newDatabaseIn(data);
    ImportCricsheet(*session, { files.path() });
    int skipped = 0;
    for (auto _ : state) {
        skipped = static_cast<int>(ImportCricsheet(*session, { files.path() }).skipped.size());
    }
    state.counters["skipped"] = skipped;
    CloseDataBase(session);
}

BENCHMARK(BM_ReimportOfTheWholeDownload)->Unit(benchmark::kSecond)->Iterations(3);

// The download replicated to 100,000 files, imported once into a new table:
// its time against python's parse of the same files, the cost of a file at the
// start and at the end (as flat as the table grows), the settling of names and
// careers, and the process's peak resident memory, which this import sets.
void BM_ImportOfAHundredThousandFiles(benchmark::State& state)
{
    QTemporaryDir files;
    bench::WriteCricsheetCopies(files.path(), 100000,
        { QStringLiteral(ZOREK_CRICSHEET_DIR), QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) });
    const double python = pythonParseSeconds(files.path());
    double seconds = 0;
    double firstMs = 0;
    double lastMs = 0;
    double settleSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir data;
        auto session = newDatabaseIn(data);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        auto at = start;
        int storedAt = 0;
        std::optional<std::chrono::steady_clock::time_point> settling;
        ImportCricsheet(*session, { files.path() }, [&](const ImportReport& report) {
            const auto now = std::chrono::steady_clock::now();
            // A file's cost over the first and the last ten thousand stored.
            if (report.stored == 10000 && storedAt < 10000) {
                firstMs = std::chrono::duration<double, std::milli>(now - at).count() / 10000;
            }
            if (report.stored == 90000 && storedAt < 90000) {
                at = now;
            }
            if (report.stored == 100000 && storedAt < 100000) {
                lastMs = std::chrono::duration<double, std::milli>(now - at).count() / 10000;
            }
            if (report.stored == 10000 && storedAt < 10000) {
                at = now;
            }
            storedAt = report.stored;
            if (report.settling && !settling) {
                settling = now;
            }
        });
        const auto end = std::chrono::steady_clock::now();
        seconds = std::chrono::duration<double>(end - start).count();
        settleSeconds = settling ? std::chrono::duration<double>(end - *settling).count() : 0;
        state.PauseTiming();
        CloseDataBase(session);
        state.ResumeTiming();
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["import_s"] = seconds;
    state.counters["python_s"] = python;
    state.counters["ratio"] = python > 0 ? seconds / python : 0;
    state.counters["ms_a_file_first_10k"] = firstMs;
    state.counters["ms_a_file_last_10k"] = lastMs;
    state.counters["settle_s"] = settleSeconds;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ImportOfAHundredThousandFiles)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
