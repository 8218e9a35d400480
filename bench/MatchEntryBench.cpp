// Match entry at 10,000 and 100,000 match rows: loading the window's lists, the
// real window's load, and checking and storing one match.
#include "SyntheticMatches.h"
#include "app/toolkit/DesktopService.h"
#include "app/toolkit/MessageService.h"
#include "app/toolkit/ModalService.h"
#include "app/windows/AppContext.h"
#include "matches/EntryLists.h"
#include "matches/MatchEntry.h"
#include "matches/SeriesDetails.h"
#include "matches/windows/MatchEntryWindow.h"
#include "store/Session.h"
#include "store/SortedList.h"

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
    bool open(const QUrl&) override { return true; }
};

void BM_EntryLists(benchmark::State& state)
{
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
    SortedList series, teams, players;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EntrySeriesNames(session->matches(), series));
        MainXXXX(session->matches(), teams);
        MainYYY(session->matches(), players);
        benchmark::DoNotOptimize(UniqueEntries(players));
    }
    state.counters["players"] = static_cast<double>(UniqueEntries(players).size());
}

void BM_Frm1Load(benchmark::State& state)
{
    const QString folder
        = QFileInfo(SyntheticDatabase(static_cast<int>(state.range(0)))).absolutePath();
    SilentMessages messages;
    SilentModal modal;
    SilentDesktop desktop;
    AppContext context(folder, Settings {}, { messages, modal, desktop });
    context.openDataBase();
    MatchEntryState frmState;
    for (auto _ : state) {
        MatchEntryWindow window(context, frmState);
        window.load();
        benchmark::DoNotOptimize(window.playerList().count());
    }
}

MatchEntry sampleEntry()
{
    MatchEntry e;
    e.DTPicker1 = QStringLiteral("02/04/2011");
    e.Text1 = QStringLiteral("India");
    e.Text2 = QStringLiteral("Sri Lanka");
    e.Text3 = QStringLiteral("Wankhede Stadium, Mumbai");
    e.Combo3 = e.TossEntry2 = e.TossWinner = QStringLiteral("Sri Lanka");
    e.TossEntry1 = e.TossLoser = QStringLiteral("India");
    e.Combo2 = BatFirstDecision();
    e.Series = QStringLiteral("ICC Cricket World Cup 2011");
    e.Text4 = QStringLiteral("274");
    e.Text17 = QStringLiteral("6");
    e.Text38 = QStringLiteral("50");
    e.Text18 = QStringLiteral("277");
    e.Text19 = QStringLiteral("4");
    e.Text39 = QStringLiteral("48.2");
    for (QString MatchEntry::*name :
        { &MatchEntry::Text5, &MatchEntry::Text7, &MatchEntry::Text11, &MatchEntry::Text13,
            &MatchEntry::Text24, &MatchEntry::Text27, &MatchEntry::Text30, &MatchEntry::Text33 }) {
        e.*name = QStringLiteral("Some Player");
    }
    for (QString MatchEntry::*figure :
        { &MatchEntry::Text6, &MatchEntry::Text8, &MatchEntry::Text12, &MatchEntry::Text14,
            &MatchEntry::Text25, &MatchEntry::Text26, &MatchEntry::Text28, &MatchEntry::Text29,
            &MatchEntry::Text31, &MatchEntry::Text32, &MatchEntry::Text34, &MatchEntry::Text35 }) {
        e.*figure = QStringLiteral("12");
    }
    e.Text36 = QStringLiteral("India won by 6 wickets");
    e.Text37 = QStringLiteral("MS Dhoni");
    return e;
}

void BM_CheckAndStoreMatch(benchmark::State& state)
{
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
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
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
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

BENCHMARK(BM_SaveSeriesDetails)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryLists)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frm1Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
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
