#include "store/SeriesLists.h"

#include "TestDatabase.h"
#include "store/SortedList.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class SeriesListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
    }

    void addSeries(const QStringList& names)
    {
        for (const QString& name : names) {
            AppendMatch(
                session->matches(), SampleMatch(QStringLiteral("A"), QStringLiteral("B"), name));
        }
    }

    TestFolder folder;
    std::unique_ptr<Session> session;
};

TEST_F(SeriesListsTest, EmptyTableGivesEmptyLists)
{
    SortedList list;
    list.add(QStringLiteral("stale"));
    FillSearchSeriesList(session->matches(), list);
    EXPECT_EQ(list.count(), 0);
    list.add(QStringLiteral("stale"));
    FillEntrySeriesList(session->matches(), list);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(SeriesListsTest, EntryListTakesRunsAndSearchListTakesEveryMatch)
{
    addSeries({ QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
        QStringLiteral("A") });
    SortedList entry;
    FillEntrySeriesList(session->matches(), entry);
    EXPECT_EQ(entry.entries(),
        (QStringList { QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_EQ(session->matches().position(), 0) << "left on the first row";

    SortedList search;
    FillSearchSeriesList(session->matches(), search);
    EXPECT_EQ(search.entries(),
        (QStringList { QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"),
            QStringLiteral("A"), QStringLiteral("B") }));
    EXPECT_TRUE(session->matches().eof()) << "left past the last row";
    EXPECT_EQ(UniqueEntries(search), (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
}

TEST(SortedList, SortsWithoutRegardToCaseAndKeepsRepeats)
{
    SortedList list;
    for (const char* entry : { "india", "Australia", "INDIA", "england", "India", "" }) {
        list.add(QString::fromLatin1(entry));
    }
    EXPECT_EQ(list.entries(),
        (QStringList { QString(), QStringLiteral("Australia"), QStringLiteral("england"),
            QStringLiteral("india"), QStringLiteral("INDIA"), QStringLiteral("India") }));
    EXPECT_EQ(list.at(99), QString());
    EXPECT_EQ(list.at(-1), QString());
    // The unique fill keeps names that differ in letter case apart and skips the empty text.
    EXPECT_EQ(UniqueEntries(list),
        (QStringList { QStringLiteral("Australia"), QStringLiteral("england"),
            QStringLiteral("india"), QStringLiteral("INDIA"), QStringLiteral("India") }));
}

} // namespace
