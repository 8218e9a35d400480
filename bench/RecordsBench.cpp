// The records of a download's worth of imported matches (2,500 copies of the
// fixture files, with their scorecards) and of 100,000, each kind with no filter
// and with a team's filter, side by side
// with the sqlite3 command line running the same statement on an unencrypted
// copy of the file (its process start included, as for the other peers).
#include "CricsheetCopies.h"
#include "SyntheticMatches.h"
#include "cricsheet/CricsheetImport.h"
#include "matches/EntryLists.h"
#include "queries/RecordColumns.h"
#include "queries/Records.h"
#include "store/PageCache.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

using namespace zorek;
using namespace zorek::bench;

namespace {

// The imported database and its plain copy, made once for the run.
struct ImportedDownload
{
    QTemporaryDir folder;
    QString path;
    QString plain;
};

// ZOREK_BENCH_KEEP names a folder where they are kept from one run to the next
// (the 100,000 take minutes to make).
const ImportedDownload& download(int kFiles)
{
    static std::map<int, std::unique_ptr<ImportedDownload>> made;
    std::unique_ptr<ImportedDownload>& sized = made[kFiles];
    const QString kept = qEnvironmentVariable("ZOREK_BENCH_KEEP");
    if (!sized && !kept.isEmpty()) {
        const QString folder = QDir(kept).filePath(QString::number(kFiles));
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("plain.db")))) {
            sized = std::make_unique<ImportedDownload>();
            sized->path = QDir(folder).filePath(QStringLiteral("Info.mdb"));
            sized->plain = QDir(folder).filePath(QStringLiteral("plain.db"));
        }
    }
    if (!sized) {
        sized = [kFiles, &kept] {
            auto made = std::make_unique<ImportedDownload>();
            const QString files = QDir(made->folder.path()).filePath(QStringLiteral("files"));
            QDir().mkpath(files);
            WriteCricsheetCopies(files, kFiles,
                { QStringLiteral(ZOREK_CRICSHEET_DIR),
                    QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) });
            made->path = QDir(made->folder.path()).filePath(QStringLiteral("Info.mdb"));
            CreateDataBase(made->path, kBenchPassword, nullptr, kBenchCipher);
            {
                auto session = OpenDataBase(made->path, kBenchPassword, kBenchCipher);
                ImportCricsheet(*session, { files });
            }
            made->plain = PlainCopyOf(made->path);
            if (!kept.isEmpty()) {
                const QString folder = QDir(kept).filePath(QString::number(kFiles));
                QDir().mkpath(folder);
                QFile::rename(made->path, QDir(folder).filePath(QStringLiteral("Info.mdb")));
                QFile::rename(made->plain, QDir(folder).filePath(QStringLiteral("plain.db")));
                made->path = QDir(folder).filePath(QStringLiteral("Info.mdb"));
                made->plain = QDir(folder).filePath(QStringLiteral("plain.db"));
            }
            return made;
        }();
    }
    return *sized;
}

// A line of the process's status, in megabytes ("VmRSS:", "VmHWM:").
double residentMegabytes(const char* line)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& text : status.readAll().split('\n')) {
        if (text.startsWith(line)) {
            return text.mid(static_cast<qsizetype>(std::strlen(line)))
                       .trimmed()
                       .split(' ')
                       .at(0)
                       .toDouble()
                / 1024;
        }
    }
    return 0;
}

// The statement as the command line takes it: the filter's values set first,
// as BindRecordFilter binds them, with the partnerships' wicket (?15) and the rows
// asked for (?16, all).
QString peerScript(const std::string& query, const RecordFilter& filter)
{
    const QString team = filter.team.isEmpty() ? QStringLiteral("''") : u'\'' + filter.team + u'\'';
    return QStringLiteral(".parameter init\n.parameter set ?1 0\n.parameter set ?2 \"") + team
        + QStringLiteral("\"\n"
                         ".parameter set ?3 \"''\"\n.parameter set ?4 \"''\"\n"
                         ".parameter set ?5 \"''\"\n.parameter set ?6 \"''\"\n"
                         ".parameter set ?7 \"''\"\n.parameter set ?10 0\n"
                         ".parameter set ?11 0\n.parameter set ?12 \"''\"\n"
                         ".parameter set ?13 \"''\"\n.parameter set ?14 0\n"
                         ".parameter set ?15 0\n.parameter set ?16 -1\n")
        + QString::fromStdString(query) + QStringLiteral(";\n");
}

template<typename Kind, typename Run>
void measure(benchmark::State& state, Kind kind, Run run, const std::string& query)
{
    const ImportedDownload& data = download(static_cast<int>(state.range(1)));
    RecordFilter filter;
    if (state.range(2) != 0) {
        filter.team = QStringLiteral("India");
    }
    double ours = 0;
    std::size_t rows = 0;
    double read = -1, fromColumns = -1, readingPeak = 0;
    std::size_t columnBytes = 0;
    {
        auto session
            = OpenDataBase(data.path, kBenchPassword, kBenchCipher, TableRows::ColumnsOnly);
        const PageCache cache(session->connection(), 64); // as zorek-admin records has it
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            rows = run(session->connection(), kind, filter).size();
            const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            ours = ours == 0 ? seconds : std::min(ours, seconds);
        }
        // The same record from the figures held in memory: their reading once
        // (the tables side by side on readers of their own, as the program reads
        // them), then each record.
        const auto fromMemory = [&](const RecordColumns& columns) {
            if constexpr (std::is_same_v<Kind, RecordKind>) {
                return columns.recordOf(kind, filter);
            } else {
                return columns.teamRecordOf(kind, filter);
            }
        };
        bool held = true;
        if constexpr (std::is_same_v<Kind, TeamRecordKind>) {
            held = RecordColumns::HoldsTeamRecord(kind, filter);
        }
        if (held) {
            // The peak of resident memory is counted afresh from here.
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly)) {
                clear.write("5");
                clear.close();
            }
            const double before = residentMegabytes("VmRSS:");
            QElapsedTimer clock;
            clock.start();
            const RecordColumns columns(session->connection(), [&data] {
                return OpenDataBase(
                    data.path, kBenchPassword, kBenchCipher, TableRows::ColumnsOnly, Access::Read);
            });
            read = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            readingPeak = residentMegabytes("VmHWM:") - before;
            columnBytes = columns.bytes();
            for (int i = 0; i < 3; ++i) {
                clock.restart();
                if (fromMemory(columns).size() != rows) {
                    state.SkipWithError("the columns' record differs from the statements'");
                }
                const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
                fromColumns = fromColumns < 0 ? seconds : std::min(fromColumns, seconds);
            }
        }
    } // the cache goes back before the session closes
    double peer = -1;
    for (int i = 0; i < 3 && !data.plain.isEmpty(); ++i) {
        const double seconds
            = CommandLineSeconds(QStringLiteral("sqlite3"), data.plain, peerScript(query, filter));
        peer = peer < 0 ? seconds : std::min(peer, seconds);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["ours_ms"] = ours * 1000;
    state.counters["sqlite3_ms"] = peer * 1000;
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    if (fromColumns >= 0) {
        state.counters["columns_read_ms"] = read * 1000;
        state.counters["columns_ms"] = fromColumns * 1000;
        state.counters["columns_MB"] = static_cast<double>(columnBytes) / 1e6;
        state.counters["reading_peak_MB"] = readingPeak;
        state.counters["columns_ratio"] = peer > 0 ? fromColumns / peer : 0;
    }
}

void BM_PlayerRecord(benchmark::State& state)
{
    const auto kind = static_cast<RecordKind>(state.range(0));
    state.SetLabel(RecordKindName(kind).toStdString() + (state.range(2) != 0 ? " India" : ""));
    RecordFilter asMeasured;
    if (state.range(2) != 0) {
        asMeasured.team = QStringLiteral("India");
    }
    measure(state, kind, RecordOfPlayers, RecordQueryText(kind, asMeasured));
}

void BM_TeamRecord(benchmark::State& state)
{
    const auto kind = static_cast<TeamRecordKind>(state.range(0));
    state.SetLabel(TeamRecordKindName(kind).toStdString() + (state.range(2) != 0 ? " India" : ""));
    measure(state, kind, RecordOfTeams, TeamRecordQueryText(kind));
}

// What the records window reads as it opens: the teams (from the list the
// start-up made ready) and the grounds its filters offer.
void BM_RecordsWindowLists(benchmark::State& state)
{
    const ImportedDownload& data = download(static_cast<int>(state.range(0)));
    auto session = OpenDataBase(data.path, kBenchPassword, kBenchCipher);
    EntryTeamList(session->matches()); // as the start-up does
    std::size_t entries = 0;
    for (auto _ : state) {
        entries = UniqueEntries(EntryTeamList(session->matches())).size()
            + RecordGrounds(session->connection()).size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_RecordsWindowLists)->Arg(2500)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each kind, at 2,500 and 100,000 matches, over all of them and over one team's,
// the partnerships among them (from the stands kept at import).
BENCHMARK(BM_PlayerRecord)
    ->ArgsProduct(
        { benchmark::CreateDenseRange(0, static_cast<int>(RecordKind::MostPartnershipRuns), 1),
            { 2500, 100000 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_TeamRecord)
    ->ArgsProduct(
        { benchmark::CreateDenseRange(0, static_cast<int>(TeamRecordKind::TeamResults), 1),
            { 2500, 100000 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
