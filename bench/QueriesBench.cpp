// The searches at 10,000 and 100,000 match rows.
#include "SyntheticMatches.h"
#include "queries/ReportPages.h"
#include "queries/TeamSearch.h"
#include "store/Session.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace zorek;
using namespace zorek::bench;

namespace {

void BM_TeamSearchWithLines(benchmark::State& state)
{
    auto session
        = OpenDataBase(SyntheticDatabase(static_cast<int>(state.range(0))), kBenchPassword);
    std::size_t found = 0;
    for (auto _ : state) {
        const auto cards = SearchTeamMatches(session->matches(), QStringLiteral("india"));
        QStringList lines;
        for (const MatchCard& card : cards) {
            lines.append(TeamResultLine(card));
        }
        benchmark::DoNotOptimize(lines);
        found = cards.size();
    }
    state.counters["matches"] = static_cast<double>(found);
}

void BM_MatchCardPage(benchmark::State& state)
{
    auto session = OpenDataBase(SyntheticDatabase(10000), kBenchPassword);
    session->matches().moveFirst();
    const MatchCard card = ReadMatchCard(session->matches());
    for (auto _ : state) {
        benchmark::DoNotOptimize(MatchCardPage(card));
    }
}

BENCHMARK(BM_TeamSearchWithLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchCardPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
