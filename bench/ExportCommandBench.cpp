// The exports as the operator runs them: zorek-admin export-csv and export-xlsx on
// synthetic databases of 10,000, 100,000 and 1,000,000 matches, each command's
// time and peak resident memory (the kernel's count for the child process), side
// by side with the sqlite3 command line writing the same tables as CSV from an
// unencrypted copy.
#include "SyntheticMatches.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace zorek;
using namespace zorek::bench;

namespace {

struct CommandRun
{
    double seconds = -1;
    double peakMegabytes = -1;
};

// Runs the program with the arguments (standard input from the file, when given),
// waiting for it: its wall time and its largest resident size.
CommandRun runCommand(const std::vector<std::string>& arguments, const std::string& input = {})
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!input.empty()) {
            if (std::FILE* in = std::freopen(input.c_str(), "r", stdin); in == nullptr) {
                ::_exit(127);
            }
        }
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            ::_exit(127);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        return {};
    }
    return { std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
        static_cast<double>(usage.ru_maxrss) / 1024.0 };
}

std::string folderOf(const QString& database)
{
    return QFileInfo(database).absolutePath().toStdString();
}

void report(benchmark::State& state, const char* name, const CommandRun& run)
{
    // Appended piece by piece: GCC 12 warns (wrongly) about a literal joined to a
    // temporary std::string.
    std::string seconds = name;
    seconds += "_s";
    std::string peak = name;
    peak += "_peak_MiB";
    state.counters[seconds] = run.seconds;
    state.counters[peak] = run.peakMegabytes;
}

void BM_ExportCsvCommand(benchmark::State& state)
{
    const QString database = SyntheticDatabase(static_cast<int>(state.range(0)));
    const QString plain = PlainSyntheticDatabase(static_cast<int>(state.range(0)));
    QTemporaryDir out;
    CommandRun ours;
    CommandRun peer;
    for (auto _ : state) {
        ours = runCommand({ ZOREK_ADMIN, "export-csv", "--folder", folderOf(database),
            out.path().toStdString() });
        state.PauseTiming();
        const std::string script
            = QDir(out.path()).filePath(QStringLiteral("peer.sql")).toStdString();
        if (std::FILE* file = std::fopen(script.c_str(), "w")) {
            std::fputs(".headers on\n.mode csv\n.output /dev/null\nSELECT * FROM ODI;\n"
                       "SELECT * FROM Players;\n",
                file);
            std::fclose(file);
        }
        peer = plain.isEmpty() ? CommandRun {}
                               : runCommand({ "sqlite3", plain.toStdString() }, script);
        state.ResumeTiming();
    }
    report(state, "export_csv", ours);
    report(state, "sqlite3_csv", peer);
    state.counters["ratio"] = peer.seconds > 0 ? ours.seconds / peer.seconds : 0;
}

void BM_ExportXlsxCommand(benchmark::State& state)
{
    const QString database = SyntheticDatabase(static_cast<int>(state.range(0)));
    QTemporaryDir out;
    CommandRun xlsx;
    CommandRun csv;
    for (auto _ : state) {
        xlsx = runCommand({ ZOREK_ADMIN, "export-xlsx", "--folder", folderOf(database),
            QDir(out.path()).filePath(QStringLiteral("records.xlsx")).toStdString() });
        state.PauseTiming();
        csv = runCommand({ ZOREK_ADMIN, "export-csv", "--folder", folderOf(database),
            out.path().toStdString() });
        state.ResumeTiming();
    }
    report(state, "export_xlsx", xlsx);
    report(state, "export_csv", csv);
    state.counters["ratio_to_csv"] = csv.seconds > 0 ? xlsx.seconds / csv.seconds : 0;
}

BENCHMARK(BM_ExportCsvCommand)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_ExportXlsxCommand)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
