// Match entry and the other windows that take lists from the match table, at up to
// 1,000,000 match rows: the lists, the start-up's preparation of them, the real
// windows' first and later openings, and checking and storing one match.
#include "SyntheticMatches.h"
#include "app/ProcessMemory.h"
#include "matches/EntryLists.h"
#include "matches/MatchEntry.h"
#include "matches/SeriesDetails.h"
#include "matches/WindowLists.h"
#include "matches/windows/MatchDeletionWindow.h"
#include "matches/windows/MatchEntryWindow.h"
#include "matches/windows/SeriesDetailsWindow.h"
#include "queries/windows/SeriesSearchWindow.h"
#include "store/Session.h"
#include "store/SortedList.h"
#include "ui/AppContext.h"
#include "ui/DesktopService.h"
#include "ui/MessageService.h"
#include "ui/ModalService.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QUrl>

#include <benchmark/benchmark.h>

using namespace zorek;
using namespace zorek::bench;

namespace {

class SilentMessages final : public MessageService
{
public:
    MessageAnswer show(const QString&, const std::optional<QString>&, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
};
class SilentModal final : public ModalService
{
public:
    void showModal(QDialog&) override { }
};
class SilentDesktop final : public DesktopService
{
public:
    bool open(const QUrl&, FailedLater) override { return true; }
    QStringList chooseFilesToImport(QWidget*) override { return {}; }
};

void BM_EntryLists(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    SortedList series, teams, players;
    OpenTable& matches = session->matches();
    const Column venue = matches.column(u"Venue");
    for (auto _ : state) {
        // A write (not timed) makes the table build its lists afresh, as after a
        // stored match; without one they come ready (BM_Frm1LoadAgain).
        state.PauseTiming();
        matches.moveFirst();
        matches.update(venue, matches.text(venue));
        state.ResumeTiming();
        benchmark::DoNotOptimize(EntrySeriesNames(session->matches(), series));
        FillEntryTeamNames(session->matches(), teams);
        FillEntryPlayerNames(session->matches(), players);
        benchmark::DoNotOptimize(UniqueEntries(players));
    }
    state.counters["players"] = static_cast<double>(UniqueEntries(players).size());
}

// The program as the match entry window finds it: a session on the synthetic
// database, the window's state kept between openings.
struct Frm1Bench
{
    explicit Frm1Bench(int count)
        : context(QFileInfo(SyntheticDatabase(count)).absolutePath(), Settings {},
            { messages, modal, desktop })
    {
        context.openDataBase();
    }
    // Opens the window as the menu does and loads its lists.
    void open()
    {
        MatchEntryWindow window(context, frmState);
        window.load();
        benchmark::DoNotOptimize(window.playerList().count());
    }
    OpenTable& matches() { return context.session().matches(); }

    SilentMessages messages;
    SilentModal modal;
    SilentDesktop desktop;
    AppContext context;
    MatchEntryState frmState;
};

void BM_Frm1Load(benchmark::State& state)
{
    Frm1Bench bench(static_cast<int>(state.range(0)));
    OpenTable& matches = bench.matches();
    const Column venue = matches.column(u"Venue");
    for (auto _ : state) {
        state.PauseTiming();
        matches.moveFirst();
        matches.update(venue, matches.text(venue)); // the lists are built afresh
        state.ResumeTiming();
        bench.open();
    }
}

// The window's first opening in a run of the program: the session opened and its
// lists made ready as the start-up makes them, behind the captions.
void BM_Frm1FirstOpen(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Frm1Bench bench(count);
        PrepareWindowLists(bench.context.session());
        state.ResumeTiming();
        bench.open();
    }
}

// The first opening in a run of the other windows that take lists from the match
// table: the series details window (its lists made ready at start-up), the series
// search (its list gathered as it opens) and the deletion window (a line for every
// match).
// window_MB is what the opened window keeps in memory.
template<typename Window, typename WindowState> void BM_FirstOpenOf(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Frm1Bench bench(count);
        PrepareWindowLists(bench.context.session());
        WindowState windowState;
        const double before = HeapInUseMegabytes();
        state.ResumeTiming();
        Window window(bench.context, windowState);
        window.load();
        state.PauseTiming();
        kept = HeapInUseMegabytes() - before;
        state.ResumeTiming();
    }
    state.counters["window_MB"] = kept;
}

// What the start-up adds to the open on its worker thread, and what the lists it
// makes ready keep in memory after it (lists_MB; rss_MB is the whole process, a
// widgets program).
void BM_PrepareWindowLists(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = OpenDataBase(SyntheticDatabase(count), kBenchPassword, kBenchCipher);
        ReturnFreedMemory(); // what the open let go of is not counted
        before = ResidentMegabytes();
        state.ResumeTiming();
        PrepareWindowLists(*session);
        ReturnFreedMemory();
        state.PauseTiming();
        after = ResidentMegabytes();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = after;
    state.counters["lists_MB"] = after - before;
}

// The window opened again after a match was stored: its lists take in the new row
// only.
void BM_Frm1LoadAgain(benchmark::State& state)
{
    Frm1Bench bench(static_cast<int>(state.range(0)));
    bench.open();
    OpenTable& matches = bench.matches();
    const StoredValues stored = LastRowValues(matches);
    for (auto _ : state) {
        state.PauseTiming();
        AppendRowOf(matches, stored);
        state.ResumeTiming();
        bench.open();
    }
}

MatchEntry sampleEntry()
{
    MatchEntry e;
    e.card.date = QStringLiteral("02/04/2011");
    e.card.first.team = QStringLiteral("India");
    e.card.second.team = QStringLiteral("Sri Lanka");
    e.card.venue = QStringLiteral("Wankhede Stadium, Mumbai");
    e.card.toss = e.tossEntry2 = e.tossWinner = QStringLiteral("Sri Lanka");
    e.tossEntry1 = e.tossLoser = QStringLiteral("India");
    e.card.decision = BatFirstDecision();
    e.card.series = QStringLiteral("ICC Cricket World Cup 2011");
    e.card.first.runs = QStringLiteral("274");
    e.card.first.wickets = QStringLiteral("6");
    e.card.first.overs = QStringLiteral("50");
    e.card.second.runs = QStringLiteral("277");
    e.card.second.wickets = QStringLiteral("4");
    e.card.second.overs = QStringLiteral("48.2");
    for (SideRecord* side : { &e.card.first, &e.card.second }) {
        for (std::size_t place = 0; place < 2; ++place) {
            side->scorers[place] = { QStringLiteral("Some Player"), QStringLiteral("12") };
            side->bowlers[place]
                = { QStringLiteral("Some Player"), QStringLiteral("12"), QStringLiteral("2") };
        }
    }
    e.card.result = QStringLiteral("India won by 6 wickets");
    e.card.manOfMatch = QStringLiteral("MS Dhoni");
    return e;
}

void BM_CheckAndStoreMatch(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    const MatchEntry sample = sampleEntry();
    for (auto _ : state) {
        MatchEntry entry = sample;
        if (CheckMatchEntry(entry)) {
            state.SkipWithError("the sample card does not pass");
            break;
        }
        StoreMatchEntry(entry, session->matches());
    }
    // Leave the shared database as the other benchmarks expect it (not timed).
    for (int i = 0; i < static_cast<int>(state.iterations()); ++i) {
        session->matches().moveLast();
        session->matches().deleteCurrent();
    }
}

// Recording one series' facts: the checks, the pass over the table and the writes.
void BM_SaveSeriesDetails(benchmark::State& state)
{
    auto session = OpenDataBase(
        SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword, kBenchCipher);
    OpenTable& matches = session->matches();
    matches.moveFirst();
    const QString series = matches.text(u"series");
    const QString team = matches.text(u"team1");
    const auto choices = SeriesFinalChoices(matches, series);
    for (auto _ : state) {
        SeriesDetailsEntry entry;
        entry.series = series;
        entry.manOfSeries = QStringLiteral("some player");
        entry.winner = team;
        entry.winnerEntries = { team };
        entry.finalId = choices.back().id;
        if (SaveSeriesDetails(matches, entry)) {
            state.SkipWithError("the series details were refused");
            break;
        }
    }
    state.counters["series_matches"] = static_cast<double>(choices.size());
}

BENCHMARK(BM_SaveSeriesDetails)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryLists)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frm1Load)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frm1FirstOpen)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FirstOpenOf<SeriesDetailsWindow, SeriesDetailsState>)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FirstOpenOf<SeriesSearchWindow, SeriesSearchState>)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FirstOpenOf<MatchDeletionWindow, MatchDeletionState>)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PrepareWindowLists)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Frm1LoadAgain)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAndStoreMatch)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
