#include "queries/SeriesSearch.h"

#include "MatchTableTest.h"
#include "store/OpenTable.h"
#include "store/Session.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

using SeriesSearchTest = MatchTableTest;

TEST_F(SeriesSearchTest, FindsTheSeriesTypedInAnyCaseWithItsFacts)
{
    add(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("ASIA CUP"),
        { { QStringLiteral("Player"), QStringLiteral("OLD MAN") },
            { QStringLiteral("Final"), QStringLiteral("TRUE") } });
    add(QStringLiteral("KENYA"), QStringLiteral("CANADA"), QStringLiteral("TRI"),
        { { QStringLiteral("Win"), QStringLiteral("KENYA") } });
    add(QStringLiteral("SRI LANKA"), QStringLiteral("INDIA"), QStringLiteral("ASIA CUP"),
        { { QStringLiteral("Player"), QStringLiteral("JAYASURIYA") },
            { QStringLiteral("Final"), QStringLiteral("TRUE") } });

    const auto found = SearchSeries(session->matches(), QStringLiteral("asia cup"));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->cards.size(), 2U);
    EXPECT_EQ(found->cards[1].first.team, QStringLiteral("SRI LANKA"));
    EXPECT_EQ(found->facts.manOfSeries, QStringLiteral("JAYASURIYA"));
    EXPECT_EQ(found->facts.winner, QString()) << "another series' winner is not this one's";
    EXPECT_EQ(found->facts.finalId, QStringLiteral("3"));
    EXPECT_FALSE(session->matches().isFiltered());

    EXPECT_FALSE(SearchSeries(session->matches(), QStringLiteral("ashes")));
    EXPECT_FALSE(SearchSeries(session->matches(), QStringLiteral("' or 1=1 --")));
    EXPECT_FALSE(session->matches().isFiltered());
}

TEST_F(SeriesSearchTest, ListingPageAndCount)
{
    MatchCard first;
    first.date = QStringLiteral("02/04/2011");
    first.first.team = QStringLiteral("INDIA");
    first.second.team = QStringLiteral("SRI LANKA");
    first.result = QStringLiteral("India won by 6 wickets");
    first.manOfMatch = QStringLiteral("MS DHONI");
    MatchCard second = first;
    second.second.team = QStringLiteral("R&D <XI>");
    EXPECT_EQ(SeriesListingPage(QStringLiteral("World cup"), { first, second }),
        QStringLiteral("<html><body topmargin=0 leftmargin=0><table cellspacing=0 cellpadding=0 "
                       "width=700><tr><td colspan=5 bgcolor=999fff align=center><b>World "
                       "cup</b></td></tr><tr><td style=border-bottom:dashed;border-right:solid><b>"
                       "Id</b></td><td style=border-bottom:dashed><b>Date:</b></td><td "
                       "style=border-bottom:dashed><b>Match</b></td><td "
                       "style=border-bottom:dashed><b>Result</b></td><td "
                       "style=border-bottom:dashed><b>Man of the Match</b></td></tr>"
                       "<tr><td style=border-bottom:solid;border-right:solid><b>0</b></td><td><b>"
                       "02/04/2011</b></td><td><b>INDIA vs SRI LANKA</b></td><td><b>India won by "
                       "6 wickets</b></td><td><b>MS DHONI</b></td></tr>"
                       "<tr><td style=border-bottom:solid;border-right:solid><b>1</b></td><td><b>"
                       "02/04/2011</b></td><td><b>INDIA vs R&amp;D &lt;XI&gt;</b></td><td><b>India "
                       "won by 6 wickets</b></td><td><b>MS DHONI</b></td></tr>"));
    EXPECT_EQ(SeriesFoundText(12), QStringLiteral("12  Matches Found."));
}

TEST(SeriesDetailLine, NumberBoxReadings)
{
    const struct
    {
        const char* typed;
        std::size_t count;
        bool refused;
        std::optional<std::size_t> line;
    } cases[] = {
        { "0", 1, false, 0 },
        { "1", 1, true, std::nullopt },
        { "0", 0, true, std::nullopt },
        { "abc", 3, true, std::nullopt },
        { " ", 3, true, std::nullopt },
        { "3", 3, true, std::nullopt },
        { "2.6", 3, false, std::nullopt },
        { "-1", 3, false, std::nullopt },
        { "1.5", 3, false, 2 },
        { "0.5", 3, false, 0 },
        { " 2 ", 3, false, 2 },
    };
    for (const auto& c : cases) {
        const DetailLineChoice choice = ChooseDetailLine(QString::fromLatin1(c.typed), c.count);
        EXPECT_EQ(choice.refused, c.refused) << c.typed;
        EXPECT_EQ(choice.line, c.line) << c.typed;
    }
}

TEST_F(SeriesSearchTest, ASeriesOfManyMatchesIsFoundWhole)
{
    for (int i = 0; i < 111; ++i) {
        add(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("LONG SERIES"));
    }
    const auto found = SearchSeries(session->matches(), QStringLiteral("long series"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->cards.size(), 111U);
    EXPECT_TRUE(SeriesListingPage(QStringLiteral("x"), found->cards)
                    .contains(QStringLiteral("<b>110</b>")));
}

} // namespace
