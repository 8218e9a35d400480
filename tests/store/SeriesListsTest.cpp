#include "store/SeriesLists.h"

#include "DistinctStrings.h"
#include "TestDatabase.h"
#include "store/OpenTable.h"
#include "store/SortedList.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

// Every entry in order by Qt's case folding, texts equal but for letter case in the
// order of their first appearance and repeats together: what the list must give
// however it is filled and read.
QStringList ModelOrder(QStringList entries)
{
    QHash<QString, qsizetype> arrival;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!arrival.contains(entries[i])) {
            arrival.insert(entries[i], i);
        }
    }
    std::stable_sort(
        entries.begin(), entries.end(), [&arrival](const QString& a, const QString& b) {
            const QString foldedA = a.toCaseFolded();
            const QString foldedB = b.toCaseFolded();
            return foldedA != foldedB ? foldedA < foldedB : arrival.value(a) < arrival.value(b);
        });
    return entries;
}

TEST(SortedList, ManyTextsMatchAStableSortWhetherReadOnceOrBetweenAdds)
{
    // Thousands of texts (the index grows many times), letter-case twins, accented
    // and non-Latin letters, a letter beyond the 16-bit range, and read between adds
    // so that a sorted list takes in a few new texts as well as many.
    const QStringList pieces { QStringLiteral("ábc"), QStringLiteral("ÁBC"), QStringLiteral("abc"),
        QStringLiteral("Zeta"), QStringLiteral("ß"), QStringLiteral("SS"), QStringLiteral("Ωmega"),
        QStringLiteral("\U0001F3CF bat"), QStringLiteral("\uFB01nal"), QStringLiteral("_x"),
        QStringLiteral("[y") };
    SortedList list;
    QStringList model;
    SortedList copyBefore;
    QStringList modelBefore;
    std::optional<SortedList::Distinct> offeredBefore;
    for (int i = 0; i < 6000; ++i) {
        const QString text = i % 7 == 0 ? pieces[i % pieces.size()]
                                        : (i % 3 == 0 ? QStringLiteral("Series %1").arg(i % 2500)
                                                      : QStringLiteral("series %1").arg(i % 2000));
        list.add(text);
        model.append(text);
        if (i == 3000) {
            copyBefore = list; // shares the entries until one of them changes
            modelBefore = model;
            offeredBefore = list.distinct();
        }
        if (i % 997 == 0 || (i > 5900 && i % 11 == 0)) {
            ASSERT_EQ(list.entries(), ModelOrder(model)) << "after " << i + 1 << " entries";
        }
    }
    EXPECT_EQ(list.entries(), ModelOrder(model));
    EXPECT_EQ(copyBefore.entries(), ModelOrder(modelBefore));
    EXPECT_EQ(list.count(), model.size());
    EXPECT_EQ(list.at(list.count() - 1), ModelOrder(model).last());
    QStringList distinct = ModelOrder(model);
    distinct.removeDuplicates();
    EXPECT_EQ(list.distinctEntries(), distinct);
    // The texts offered one at a time are the same, as they stood when taken.
    EXPECT_EQ(Strings(list.distinct()), distinct);
    QStringList distinctBefore = ModelOrder(modelBefore);
    distinctBefore.removeDuplicates();
    EXPECT_EQ(Strings(*offeredBefore), distinctBefore);
    list.add(QString());
    list.removeAll(QStringLiteral("Zeta"));
    distinct.removeAll(QStringLiteral("Zeta"));
    EXPECT_EQ(Strings(list.distinct(false)), distinct) << "no empty text, nothing removed";
    EXPECT_EQ(Strings(list.distinct(false)), UniqueEntries(list));
    EXPECT_EQ(list.distinct().at(0), QString());
    EXPECT_EQ(list.distinct().at(-1), QString());
    EXPECT_EQ(list.distinct().at(list.distinct().count()), QString());
    SortedList teams;
    for (const char* team : { "INDIA", "Côte d'Ivoire", "KENYA", "" }) {
        teams.add(QString::fromUtf8(team));
    }
    EXPECT_EQ(teams.distinct().longest(), QString::fromUtf8("Côte d'Ivoire"));
    EXPECT_EQ(SortedList().distinct().longest(), QString());
}

// The series search offers each series of the table once, from the list of runs:
// on tables of random series (empty ones first, between and last, letter-case
// twins), the same texts in the same order as a walk of every row gives.
TEST_F(SeriesListsTest, TheRunsOfferEverySeriesOfAWalkInItsOrder)
{
    const QStringList names { QString(), QStringLiteral("CUP"), QStringLiteral("cup"),
        QStringLiteral("Asia Cup"), QStringLiteral("TRI SERIES"), QStringLiteral("Ábc") };
    std::mt19937 random(11);
    for (int table = 0; table < 12; ++table) {
        SCOPED_TRACE(table);
        TestFolder tableFolder;
        tableFolder.createDatabase();
        const auto tableSession = OpenDataBase(tableFolder.databasePath(), kTestPassword);
        OpenTable& matches = tableSession->matches();
        const int rows = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < rows; ++i) {
            AppendMatch(matches,
                SampleMatch(QStringLiteral("A"), QStringLiteral("B"),
                    names[static_cast<qsizetype>(random() % names.size())]));
        }
        EXPECT_EQ(Strings(SeriesRunList(matches, true).distinct()),
            SearchSeriesList(matches).distinctEntries());
    }
}

} // namespace
