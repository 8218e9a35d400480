#include "players/PlayersPerformance.h"

#include "DistinctStrings.h"
#include "MatchTableTest.h"
#include "players/PerformancePage.h"
#include "players/PersonInnings.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kGolden = QStringLiteral(ZOREK_PLAYERS_GOLDEN_DIR);

QJsonObject goldenData()
{
    QFile file(kGolden + QStringLiteral("/performance.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

class PlayersPerformance : public MatchTableTest
{
protected:
    void append(const MatchValues& values) { AppendColumns(matches(), values); }
    void appendGoldenMatches()
    {
        for (const auto& row : goldenData().value(u"matches").toArray()) {
            MatchValues values;
            const QJsonObject object = row.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                values[it.key()] = it.value().toString();
            }
            append(values);
        }
    }
};

TEST_F(PlayersPerformance, PagesMatchTheGoldenFiles)
{
    appendGoldenMatches();
    const QJsonObject pages = goldenData().value(u"pages").toObject();
    ASSERT_FALSE(pages.isEmpty());
    for (auto it = pages.begin(); it != pages.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const PlayerPerformance found = CollectPerformance(matches(), it.value().toString());
        const QString expected = QString::fromUtf8(
            FileBytes(kGolden + QStringLiteral("/performance-") + it.key() + u".htm"));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(RenderPerformancePage(found.name, found.record), expected);
    }
}

TEST_F(PlayersPerformance, WalkCollectsEachPlaceAndTotalsTheFigures)
{
    appendGoldenMatches();
    matches().moveLast();
    const PlayerPerformance found = CollectPerformance(matches(), QStringLiteral("sachin"));
    EXPECT_EQ(found.name, QStringLiteral("SACHIN"));
    const PerformanceRecord& record = found.record;

    // 44* and 12.5 print as stored; Nil prints as Nil and adds 0; the place with
    // no runs gives no entry; the row holding "Sachin" is not his.
    ASSERT_EQ(record.batting.size(), 4U);
    EXPECT_EQ(record.batting[0].runs, QStringLiteral("44*"));
    EXPECT_EQ(record.batting[1].runs, QStringLiteral("Nil"));
    EXPECT_EQ(record.batting[1].match, QStringLiteral("AUSTRALIA vs INDIA"));
    EXPECT_EQ(record.batting[2].runs, QStringLiteral("12.5"));
    EXPECT_EQ(record.batting[3].runs, QStringLiteral("100"));
    // 44 + 0 = 44, + 12.5 = 56.5 rounds to the even 56, + 100 = 156.
    EXPECT_EQ(record.totalRuns, 156);

    ASSERT_EQ(record.bowling.size(), 2U);
    EXPECT_EQ(record.bowling[1].wickets, QStringLiteral("0"));
    EXPECT_EQ(record.totalWickets, 2);
    EXPECT_EQ(record.matchAwards.size(), 2U);
    // The last row names him man of the series of no series: no entry.
    ASSERT_EQ(record.seriesAwards.size(), 2U);
    EXPECT_EQ(record.seriesAwards[1].series, QStringLiteral("Tri <A&B> \"Cup\""));
    EXPECT_EQ(PerformanceFoundText(record), QStringLiteral("6 Found"));
    EXPECT_EQ(matches().position(), 0);
}

TEST_F(PlayersPerformance, AwardsAloneAndEmptyNamesFindNothing)
{
    MatchRecord row
        = SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP"));
    row.manOfMatch = QStringLiteral("AWARDED");
    row.manOfSeries = QStringLiteral("AWARDED");
    AppendMatch(matches(), row);

    const PlayerPerformance awarded = CollectPerformance(matches(), QStringLiteral("Awarded"));
    EXPECT_FALSE(awarded.record.foundAnything());
    EXPECT_EQ(awarded.record.matchAwards.size(), 1U);
    EXPECT_EQ(awarded.record.seriesAwards.size(), 1U);

    for (const QString& typed : { QString(), QStringLiteral(" ") }) {
        const PlayerPerformance found = CollectPerformance(matches(), typed);
        EXPECT_FALSE(found.record.foundAnything());
        EXPECT_EQ(found.name, typed);
    }
}

TEST(PlayersPerformanceTotals, AddFigureReadsTheLeadingNumberAndRoundsHalvesToEven)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    const struct
    {
        std::int64_t total;
        const char* figure;
        std::int64_t expected;
    } cases[] = {
        { 0, "45*", 45 },
        { 10, "Nil", 10 },
        { 0, "DNB", 0 },
        { 0, "1 02", 102 },
        { 44, "12.5", 56 },
        { 45, "12.5", 58 },
        { 5, "-8", -3 },
        { 0, "1e300", max },
        { max, "1", max },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddFigure(c.total, QString::fromLatin1(c.figure)), c.expected) << c.figure;
    }
}

TEST_F(PlayersPerformance, PlayerBoxOffersEachNameOnceAndNeverNil)
{
    appendGoldenMatches();
    matches().moveLast();
    SortedList names;
    SearchPlayers(matches(), names);
    EXPECT_EQ(matches().position(), 0);
    const QStringList offered = Strings(PlayerBoxEntries(names));
    EXPECT_FALSE(offered.contains(QStringLiteral("NIL")));
    // Both letter cases stand in the box, next to each other.
    const auto upper = offered.indexOf(QStringLiteral("SACHIN"));
    const auto lower = offered.indexOf(QStringLiteral("Sachin"));
    ASSERT_GE(upper, 0);
    ASSERT_GE(lower, 0);
    EXPECT_EQ(std::abs(upper - lower), 1);
    EXPECT_EQ(offered.count(QStringLiteral("SACHIN")), 1);
    EXPECT_GT(names.count(), offered.size());
    // Typed by hand, "NIL" is searched like any other name.
    EXPECT_EQ(CollectPerformance(matches(), QStringLiteral("nil")).record.batting.size(), 1U);
}

// The window's list: each match once, in the order played, bat and ball side by
// side, a match he only bowled in among the others.
TEST(PersonMatchLines, EachMatchOnceWithTheBatAndTheBall)
{
    PersonInningsList list;
    list.innings = {
        { 1, QStringLiteral("2020-01-01"), QStringLiteral("ALAND"), QStringLiteral("Oval"),
            QStringLiteral("103*"), 88, 9, 1, QStringLiteral("not out") },
        { 3, QStringLiteral("2020-03-01"), QStringLiteral("BLAND"), QStringLiteral("Park"),
            QStringLiteral("0"), 2, 0, 0, QStringLiteral("bowled") },
    };
    list.spells = {
        { 1, QStringLiteral("2020-01-01"), QStringLiteral("ALAND"), QStringLiteral("Oval"),
            QStringLiteral("10"), 1, 45, 2, QStringLiteral("4.50") },
        { 2, QStringLiteral("2020-02-01"), QStringLiteral("ALAND"), QStringLiteral("Oval"),
            QStringLiteral("7.3"), 0, 30, 0, QStringLiteral("4.00") },
    };
    const std::vector<PersonMatchLine> lines = PersonMatchLines(list);
    ASSERT_EQ(lines.size(), 3U);
    QStringList shown;
    for (const PersonMatchLine& line : lines) {
        shown.append(QString::number(line.odi) + u'|' + line.date + u'|' + line.opposition + u'|'
            + line.batting + u'|' + line.bowling);
    }
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("1|2020-01-01|ALAND|103* (88), not out|10-1-45-2"),
            QStringLiteral("2|2020-02-01|ALAND||7.3-0-30-0"),
            QStringLiteral("3|2020-03-01|BLAND|0 (2), bowled|") }));
    EXPECT_TRUE(PersonMatchLines({}).empty());
}

} // namespace
