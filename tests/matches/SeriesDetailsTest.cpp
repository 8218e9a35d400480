#include "matches/SeriesDetails.h"

#include "MatchTableTest.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class SeriesDetailsTest : public MatchTableTest
{
protected:
    void SetUp() override
    {
        MatchTableTest::SetUp();
        // Table order: CUP M1, TRI (its final recorded), CUP M2, CUP M3.
        add(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
        add(QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("TRI"),
            { { QStringLiteral("Final"), QStringLiteral("TRUE") } });
        add(QStringLiteral("AUSTRALIA"), QStringLiteral("INDIA"), QStringLiteral("CUP"),
            { { QStringLiteral("Final"), QStringLiteral("TRUE") } });
        add(QStringLiteral("INDIA"), QStringLiteral("AUSTRALIA"), QStringLiteral("CUP"));
    }
    QStringList column(const char16_t* name)
    {
        QStringList values;
        for (matches().moveFirst(); !matches().eof(); matches().moveNext()) {
            values.append(matches().field(matches().column(name)).value_or(QStringLiteral("-")));
        }
        return values;
    }
    SeriesDetailsEntry validEntry()
    {
        SeriesDetailsEntry entry;
        entry.series = QStringLiteral("CUP");
        entry.manOfSeries = QStringLiteral("sachin");
        entry.winner = QStringLiteral("india");
        entry.winnerEntries = { QStringLiteral("AUSTRALIA"), QStringLiteral("INDIA") };
        entry.finalId = 4;
        return entry;
    }
};

TEST_F(SeriesDetailsTest, ListsAndFinalChoices)
{
    SortedList series, teams;
    add(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("CUP"));
    FillSeriesNames(matches(), series);
    EXPECT_EQ(series.entries(),
        QStringList({ QStringLiteral("CUP"), QStringLiteral("CUP"), QStringLiteral("TRI") }))
        << "a series is added once per run of its matches";
    EXPECT_EQ(DistinctFill(series), QStringList({ QStringLiteral("CUP"), QStringLiteral("TRI") }));
    FillWinnerTeams(matches(), teams);
    EXPECT_EQ(teams.count(), 10);
    EXPECT_EQ(DistinctFill(teams).size(), 7);
    EXPECT_EQ(matches().position(), 0);

    const auto choices = SeriesFinalChoices(matches(), QStringLiteral("CUP"));
    ASSERT_EQ(choices.size(), 4U);
    EXPECT_EQ(choices[1].line, QStringLiteral("01/02/2004 : AUSTRALIA\tINDIA"));
    EXPECT_EQ(choices[1].id, 3);
    EXPECT_FALSE(matches().isFiltered());
    // The name is compared as it stands.
    EXPECT_TRUE(SeriesFinalChoices(matches(), QStringLiteral("cup")).empty());
    EXPECT_FALSE(matches().isFiltered());
    EXPECT_EQ(matches().recordCount(), 5);
}

TEST_F(SeriesDetailsTest, ChecksInTheirOrder)
{
    const struct
    {
        const char* what;
        void (*change)(SeriesDetailsEntry&);
        SeriesDetailsFailure failure;
    } cases[] = {
        { "a winner from no match",
            [](SeriesDetailsEntry& e) { e.winner = QStringLiteral("KENYA XI"); },
            { QStringLiteral("Invalid Data."), QStringLiteral("Message"),
                SeriesDetailsBox::Winner } },
        { "the winner box never entered", [](SeriesDetailsEntry& e) { e.winnerEntries.clear(); },
            { QStringLiteral("Invalid Data."), QStringLiteral("Message"),
                SeriesDetailsBox::Winner } },
        { "no final chosen", [](SeriesDetailsEntry& e) { e.finalId.reset(); },
            { QStringLiteral("Invalid Data"), QStringLiteral("Message"),
                SeriesDetailsBox::FinalList } },
        { "no man of the series", [](SeriesDetailsEntry& e) { e.manOfSeries.clear(); },
            { QStringLiteral("Invalid Data"), QStringLiteral("Message"),
                SeriesDetailsBox::ManOfSeries } },
        { "an empty winner among the entries",
            [](SeriesDetailsEntry& e) {
                e.winner.clear();
                e.winnerEntries.append(QString());
            },
            { QStringLiteral("Invalid Data"), QStringLiteral("Message"),
                SeriesDetailsBox::Winner } },
        { "a series with no match",
            [](SeriesDetailsEntry& e) { e.series = QStringLiteral("ASHES"); },
            { QStringLiteral("Series not Found."), QStringLiteral("Error @ Message"),
                SeriesDetailsBox::Series } },
        { "a final that is no match", [](SeriesDetailsEntry& e) { e.finalId = 99; },
            { QStringLiteral("Series not Found."), QStringLiteral("Error @ Message"),
                SeriesDetailsBox::Series } },
        { "a man of the series too long to store",
            [](SeriesDetailsEntry& e) { e.manOfSeries = QString(256, u'x'); },
            { QStringLiteral("Series not Found."), QStringLiteral("Error @ Message"),
                SeriesDetailsBox::Series } },
    };
    const QStringList finals = column(u"Final");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeriesDetailsEntry entry = validEntry();
        c.change(entry);
        EXPECT_EQ(SaveSeriesDetails(matches(), entry), c.failure);
        // Nothing is written, whichever step refused.
        EXPECT_EQ(column(u"Player"), QStringList(4, QStringLiteral("-")));
        EXPECT_EQ(column(u"Final"), finals);
    }
}

TEST_F(SeriesDetailsTest, StoresTheFactsInTheFirstRowAndMovesOnlyThisSeriesFinal)
{
    SeriesDetailsEntry entry = validEntry();
    entry.manOfSeries = QStringLiteral(" ");
    EXPECT_EQ(SaveSeriesDetails(matches(), entry), std::nullopt);
    EXPECT_EQ(entry.winner, QStringLiteral("INDIA"));
    EXPECT_EQ(matches().position(), 0);

    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(column(u"Player"),
        QStringList({ QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("-"),
            QStringLiteral("-") }));
    EXPECT_EQ(column(u"Win"),
        QStringList({ QStringLiteral("INDIA"), QStringLiteral("-"), QStringLiteral("-"),
            QStringLiteral("-") }));
    // TRI keeps its final; CUP's moves from its second match to its last.
    EXPECT_EQ(column(u"Final"),
        QStringList(
            { QStringLiteral("-"), QStringLiteral("TRUE"), QString(), QStringLiteral("TRUE") }));
    EXPECT_EQ(SeriesDetailsUpdatedText(), QStringLiteral("Man of The Series\randWinner\rUpdated."));
}

} // namespace
