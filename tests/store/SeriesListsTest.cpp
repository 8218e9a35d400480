#include "store/SeriesLists.h"

#include "TestDatabase.h"
#include "store/OpenTable.h"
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

// A list read again comes ready from the table until the table changes: every
// kind of write brings the change into the next fill, and a filtered view is
// never mixed up with the whole table.
TEST_F(SeriesListsTest, AListReadAgainFollowsEveryWrite)
{
    addSeries({ QStringLiteral("A") });
    OpenTable& matches = session->matches();
    SortedList list;
    const auto names = [&] {
        FillEntrySeriesList(matches, list);
        return list.entries();
    };
    EXPECT_EQ(names(), QStringList { QStringLiteral("A") });
    addSeries({ QStringLiteral("B") });
    EXPECT_EQ(names(), (QStringList { QStringLiteral("A"), QStringLiteral("B") })) << "append";
    // Appended rows continue the run they follow, as a walk over the whole table would.
    addSeries({ QStringLiteral("B"), QStringLiteral("A") });
    EXPECT_EQ(
        names(), (QStringList { QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B") }));
    for (int i = 0; i < 2; ++i) {
        matches.moveLast();
        matches.deleteCurrent();
    }
    matches.moveLast();
    matches.update(matches.column(u"Series"), QStringLiteral("C"));
    EXPECT_EQ(names(), (QStringList { QStringLiteral("A"), QStringLiteral("C") })) << "update";
    matches.updateRows({ { 0, { { matches.column(u"Series"), QStringLiteral("D") } } } });
    EXPECT_EQ(names(), (QStringList { QStringLiteral("C"), QStringLiteral("D") })) << "rows";
    matches.moveFirst();
    matches.deleteCurrent();
    EXPECT_EQ(names(), QStringList { QStringLiteral("C") }) << "delete";

    addSeries({ QStringLiteral("E") });
    matches.setFilter(matches.column(u"Series"), QStringLiteral("E"));
    EXPECT_EQ(names(), QStringList { QStringLiteral("E") }) << "the filtered view";
    matches.clearFilter();
    EXPECT_EQ(names(), (QStringList { QStringLiteral("C"), QStringLiteral("E") }));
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
