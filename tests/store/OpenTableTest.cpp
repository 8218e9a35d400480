#include "TestDatabase.h"
#include "store/MatchColumns.h"
#include "store/PackedRow.h"
#include "store/StoreError.h"
#include "store/TextPool.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zorek;
using namespace zorek::testing;

namespace {

class OpenTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
    }

    void reopen()
    {
        CloseDataBase(session);
        session = OpenDataBase(folder.databasePath(), kTestPassword);
    }

    OpenTable& matches() { return session->matches(); }

    void addMatches(const std::vector<std::pair<QString, QString>>& teams,
        const QString& series = QStringLiteral("S"))
    {
        for (const auto& [a, b] : teams) {
            AppendMatch(matches(), SampleMatch(a, b, series));
        }
    }

    QStringList column(const char16_t* name)
    {
        QStringList values;
        const Column c = matches().column(name);
        for (matches().moveFirst(); !matches().eof(); matches().moveNext()) {
            values.append(matches().field(c).value_or(QStringLiteral("<missing>")));
        }
        return values;
    }

    TestFolder folder;
    std::unique_ptr<Session> session;
};

TEST_F(OpenTableTest, ColumnNamesIgnoreLetterCaseAndUnknownOnesFail)
{
    addMatches({ { QStringLiteral("INDIA"), QStringLiteral("PAKISTAN") } });
    matches().moveFirst();
    EXPECT_EQ(matches().field(u"team1"), matches().field(u"Team1"));
    EXPECT_EQ(matches().field(u"TEAM1"), QStringLiteral("INDIA"));
    EXPECT_THROW(matches().column(u"Team3"), StoreError);
    // Every column of the layout, the id first.
    EXPECT_EQ(matches().columnCount(), static_cast<int>(MatchFields().size()));
}

TEST_F(OpenTableTest, ColumnsNeverWrittenReadAsMissing)
{
    addMatches({ { QStringLiteral("A"), QStringLiteral("B") } });
    matches().moveFirst();
    EXPECT_EQ(matches().field(u"Player"), std::nullopt);
    EXPECT_EQ(matches().field(u"Final"), std::nullopt);
    EXPECT_EQ(matches().text(u"Win"), QString());
    reopen();
    matches().moveFirst();
    EXPECT_EQ(matches().field(u"Player"), std::nullopt);
    EXPECT_EQ(matches().field(u"Series"), QStringLiteral("S"));
}

TEST_F(OpenTableTest, PositionIsSharedAndEofBehaves)
{
    EXPECT_EQ(matches().recordCount(), 0);
    matches().moveFirst();
    EXPECT_TRUE(matches().eof());
    EXPECT_THROW(matches().field(u"Team1"), StoreError);
    matches().moveNext(); // stays at the end without failing
    EXPECT_TRUE(matches().eof());

    addMatches({ { QStringLiteral("A"), QStringLiteral("B") },
        { QStringLiteral("C"), QStringLiteral("D") },
        { QStringLiteral("E"), QStringLiteral("F") } });
    // The new row is the current one; every user of the table sees the same position.
    OpenTable& alias = session->matches();
    EXPECT_EQ(alias.text(u"Team1"), QStringLiteral("E"));
    matches().moveFirst();
    matches().moveNext();
    EXPECT_EQ(alias.text(u"Team1"), QStringLiteral("C"));
    alias.moveLast();
    EXPECT_EQ(matches().text(u"Team1"), QStringLiteral("E"));
    matches().moveNext();
    EXPECT_TRUE(alias.eof());
}

TEST_F(OpenTableTest, FiltersTakeTheValueLiterally)
{
    const QString tricky[]
        = { QStringLiteral("O'BRIEN"), QStringLiteral("100%"), QStringLiteral("A*"),
              QStringLiteral("' OR 1=1 --"), QStringLiteral("\"Q\""), QStringLiteral("[X]") };
    for (const QString& name : tricky) {
        addMatches({ { name, QStringLiteral("PLAIN") } });
    }
    addMatches({ { QStringLiteral("AB"), QStringLiteral("PLAIN") } });
    const Column team1 = matches().column(u"Team1");
    for (const QString& name : tricky) {
        matches().setFilter(team1, name);
        ASSERT_EQ(matches().recordCount(), 1) << name.toStdString();
        EXPECT_EQ(matches().text(team1), name);
    }
    matches().setFilter(team1, QStringLiteral("A%"));
    EXPECT_EQ(matches().recordCount(), 0);
    matches().setFilter(team1, QStringLiteral("o'brien"));
    EXPECT_EQ(matches().recordCount(), 0) << "letter case counts";
    matches().clearFilter();
    EXPECT_EQ(matches().recordCount(), 7);
}

TEST_F(OpenTableTest, EitherColumnFilterKeepsTableOrder)
{
    addMatches({ { QStringLiteral("INDIA"), QStringLiteral("PAKISTAN") },
        { QStringLiteral("AUSTRALIA"), QStringLiteral("ENGLAND") },
        { QStringLiteral("SRI LANKA"), QStringLiteral("INDIA") } });
    matches().setFilter(
        matches().column(u"team1"), matches().column(u"team2"), QStringLiteral("INDIA"));
    EXPECT_EQ(matches().recordCount(), 2);
    EXPECT_EQ(
        column(u"Team1"), (QStringList { QStringLiteral("INDIA"), QStringLiteral("SRI LANKA") }));
    // A write through the filtered view lands on the right row.
    matches().moveFirst();
    matches().moveNext();
    matches().update(matches().column(u"Final"), QStringLiteral("TRUE"));
    matches().clearFilter();
    EXPECT_EQ(column(u"Final"),
        (QStringList {
            QStringLiteral("<missing>"), QStringLiteral("<missing>"), QStringLiteral("TRUE") }));
}

TEST_F(OpenTableTest, FindGoesForwardFromTheCurrentRow)
{
    addMatches({ { QStringLiteral("A"), QStringLiteral("X") },
        { QStringLiteral("B"), QStringLiteral("X") },
        { QStringLiteral("A"), QStringLiteral("Y") } });
    const Column team1 = matches().column(u"Team1");
    matches().moveFirst();
    ASSERT_TRUE(matches().find(team1, u"A"));
    EXPECT_EQ(matches().text(u"Team2"), QStringLiteral("X"));
    ASSERT_TRUE(matches().find(team1, u"A")) << "the current row counts";
    EXPECT_EQ(matches().text(u"Team2"), QStringLiteral("X"));
    matches().moveNext();
    ASSERT_TRUE(matches().find(team1, u"A"));
    EXPECT_EQ(matches().text(u"Team2"), QStringLiteral("Y"));
    matches().moveNext();
    EXPECT_FALSE(matches().find(team1, u"A"));
    EXPECT_TRUE(matches().eof());

    // The id is compared as a number, whatever its text looks like.
    const Column id = matches().column(u"Id");
    matches().moveFirst();
    ASSERT_TRUE(matches().find(id, u" 2"));
    EXPECT_EQ(matches().text(team1), QStringLiteral("B"));
    matches().moveFirst();
    EXPECT_TRUE(matches().find(id, u"3.0"));
    matches().moveFirst();
    EXPECT_FALSE(matches().find(id, u"2 OR 1=1"));
    matches().moveFirst();
    EXPECT_FALSE(matches().findId(99));
}

TEST_F(OpenTableTest, RefusedWritesLeaveFileAndTableAsTheyWere)
{
    addMatches({ { QStringLiteral("A"), QStringLiteral("B") } });
    const QString tooLong(256, u'x');

    MatchRecord values = SampleMatch(QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("S"));
    values.venue = tooLong;
    EXPECT_THROW(AppendMatch(matches(), values), StoreError);
    EXPECT_EQ(matches().recordCount(), 1);

    matches().moveFirst();
    try {
        matches().update({ { matches().column(u"Player"), QStringLiteral("X") },
            { matches().column(u"Win"), tooLong } });
        FAIL() << "a text of 256 characters was taken";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), StoreError::Kind::Refused);
    }
    EXPECT_EQ(matches().field(u"Player"), std::nullopt) << "half of the update landed";
    EXPECT_THROW(matches().update(matches().column(u"id"), QStringLiteral("7")), StoreError);

    // 255 characters, also beyond ASCII, are fine.
    matches().update(matches().column(u"Win"), QString(255, u'é'));
    reopen();
    EXPECT_EQ(matches().recordCount(), 1);
    matches().moveFirst();
    EXPECT_EQ(matches().field(u"Player"), std::nullopt);
    EXPECT_EQ(matches().text(u"Win"), QString(255, u'é'));
    EXPECT_EQ(matches().text(u"Venue"), QStringLiteral("Nil"));
}

TEST_F(OpenTableTest, ChangesToSeveralRowsLandTogetherOrNotAtAll)
{
    addMatches({ { QStringLiteral("A"), QStringLiteral("B") },
        { QStringLiteral("C"), QStringLiteral("D") } });
    const Column final = matches().column(u"Final");
    const Column player = matches().column(u"Player");
    matches().moveFirst();
    EXPECT_THROW(matches().updateRows({ { 0, { { player, QStringLiteral("X") } } },
                     { 1, { { final, QString(256, u'x') } } } }),
        StoreError);
    EXPECT_THROW(matches().updateRows({ { 0, { { player, QStringLiteral("X") } } },
                     { 2, { { final, QStringLiteral("TRUE") } } } }),
        StoreError);
    EXPECT_EQ(column(u"Player"),
        QStringList({ QStringLiteral("<missing>"), QStringLiteral("<missing>") }));
    reopen(); // nor did the file take the first row's change
    EXPECT_EQ(column(u"Player"),
        QStringList({ QStringLiteral("<missing>"), QStringLiteral("<missing>") }));

    matches().moveLast();
    matches().updateRows(
        { { 0, { { player, QStringLiteral("X") }, { final, QStringLiteral("TRUE") } } },
            { 1, { { final, QStringLiteral("TRUE") } } }, { 0, { { final, QString() } } } });
    EXPECT_EQ(matches().position(), 1);
    reopen();
    EXPECT_EQ(column(u"Player"), QStringList({ QStringLiteral("X"), QStringLiteral("<missing>") }));
    EXPECT_EQ(column(u"Final"), QStringList({ QString(), QStringLiteral("TRUE") }));
}

TEST_F(OpenTableTest, NumberColumnsRefuseTextsThatAreNoNumbers)
{
    OpenTable& players = session->players();
    OpenTable::NewRow row = players.addNew();
    row.set(players.column(u"Name"), QStringLiteral("X"));
    row.set(players.column(u"Overs"), QStringLiteral("abc"));
    EXPECT_THROW(players.append(row), StoreError);
    EXPECT_EQ(players.recordCount(), 0);

    row.set(players.column(u"Overs"), QStringLiteral("16.1"));
    row.set(players.column(u"Runs"), QStringLiteral("1000"));
    players.append(row);
    reopen();
    OpenTable& reopened = session->players();
    reopened.moveFirst();
    EXPECT_EQ(reopened.text(u"overs"), QStringLiteral("16.1"));
    EXPECT_EQ(reopened.text(u"runs"), QStringLiteral("1000"));
    EXPECT_EQ(reopened.field(u"Man"), std::nullopt);
    EXPECT_TRUE(reopened.find(reopened.column(u"Runs"), u"1000.0"));
}

TEST_F(OpenTableTest, AddedRowsGoToTheEndAndDeletedOnesDropOut)
{
    addMatches({ { QStringLiteral("A"), QStringLiteral("1") },
        { QStringLiteral("B"), QStringLiteral("2") },
        { QStringLiteral("C"), QStringLiteral("3") } });
    matches().moveFirst();
    matches().moveNext();
    const QString deletedId = matches().text(u"id");
    matches().deleteCurrent();
    EXPECT_EQ(matches().text(u"Team1"), QStringLiteral("C")) << "the next row becomes current";
    addMatches({ { QStringLiteral("D"), QStringLiteral("4") } });
    EXPECT_EQ(column(u"Team1"),
        (QStringList { QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D") }));
    reopen();
    EXPECT_EQ(column(u"Team1"),
        (QStringList { QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D") }));
    // Ids are never handed out twice, even after the last row was deleted.
    matches().moveLast();
    const QString lastId = matches().text(u"id");
    matches().deleteCurrent();
    addMatches({ { QStringLiteral("E"), QStringLiteral("5") } });
    EXPECT_GT(matches().text(u"id").toInt(), lastId.toInt());
    EXPECT_NE(matches().text(u"id"), deletedId);
}

TEST_F(OpenTableTest, DeletingInAFilteredViewKeepsTheViewRight)
{
    addMatches({ { QStringLiteral("A"), QStringLiteral("X") },
        { QStringLiteral("B"), QStringLiteral("X") }, { QStringLiteral("A"), QStringLiteral("Y") },
        { QStringLiteral("A"), QStringLiteral("Z") } });
    matches().setFilter(matches().column(u"Team1"), QStringLiteral("A"));
    matches().moveFirst();
    matches().deleteCurrent();
    EXPECT_EQ(matches().recordCount(), 2);
    EXPECT_EQ(matches().text(u"Team2"), QStringLiteral("Y"));
    matches().moveNext();
    EXPECT_EQ(matches().text(u"Team2"), QStringLiteral("Z"));
    matches().clearFilter();
    EXPECT_EQ(column(u"Team2"),
        (QStringList { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z") }));
}

} // namespace

namespace {

// Rows keep missing values apart from empty texts, whatever the texts: short,
// of 127 and 128 bytes (where a length takes a second byte), of more than 32 KB,
// and longer than a chunk of the text pool.
TEST(PackedRow, ValuesComeBackAsPackedInEveryForm)
{
    for (const std::size_t longText : { std::size_t { 10 }, std::size_t { 127 },
             std::size_t { 128 }, std::size_t { 40000 }, std::size_t { 3 } << 20 }) {
        SCOPED_TRACE(longText);
        std::vector<std::optional<std::string>> values = { std::string("INDIA"), std::nullopt,
            std::string(), std::string(longText, 'x'), std::nullopt };
        for (int i = 0; i < 40; ++i) {
            values.push_back(
                i % 7 == 0 ? std::nullopt : std::optional<std::string>(std::to_string(i * 37)));
        }
        const PackedRow row(values);
        EXPECT_EQ(row.size(), 45);
        EXPECT_EQ(row.unpack(), values);
        for (int i = 0; i < row.size(); ++i) {
            const auto& value = values[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.isMissing(i), !value.has_value()) << i;
            EXPECT_EQ(row.text(i), value.value_or(std::string())) << i;
        }
        const PackedRow copy = row; // shares the buffer
        EXPECT_EQ(copy.text(0).data(), row.text(0).data());
    }
}

// The first place three bytes cannot hold is the mark of a missing value: a text
// that lands exactly there is written in four, and reads back as itself.
TEST(PackedRow, ATextAtTheFirstPlaceBeyondTheNarrowOnesIsKept)
{
    TextPool& pool = TextPool::shared();
    constexpr std::size_t kChunk = std::size_t { 1 } << 20;
    constexpr std::uint32_t kBeyond = 0xFFFFFFU; // chunk 63's last unit
    // A text of a chunk less its three length bytes fills a chunk of its own.
    std::uint32_t at = 0;
    for (int i = 0; (at >> 18) < 62; ++i) {
        std::string whole(kChunk - 3, 'w');
        whole.replace(0, 12, "filler " + std::to_string(100000 + i));
        at = pool.placeOfText(whole);
        if (at > kBeyond) {
            GTEST_SKIP() << "the pool of this process is past the place already";
        }
    }
    // Chunk 63 filled up to its last unit, then a text of one unit.
    std::string most(kChunk - 4 - 3, 'm');
    ASSERT_EQ(pool.placeOfText(most) >> 18, 63U);
    const PackedRow row(
        std::vector<std::optional<std::string>> { std::string("q7!"), std::nullopt });
    ASSERT_EQ(pool.placeOfText("q7!"), kBeyond);
    EXPECT_FALSE(row.isMissing(0));
    EXPECT_EQ(row.text(0), "q7!");
    EXPECT_TRUE(row.isMissing(1));
}

// A row keeps three bytes a place while the pool is under 64 MiB and four once it
// names a text beyond; rows of both widths read alike, side by side.
TEST(PackedRow, RowsNamingTextsBeyondTheNarrowPlacesTakeWideOnes)
{
    using Values = std::vector<std::optional<std::string>>;
    const Values early = { std::string("INDIA"), std::nullopt, std::string() };
    const PackedRow narrow(early);
    for (int i = 0; i < 70; ++i) { // a chunk each: past 64 MiB
        const PackedRow filler(
            Values { std::string(std::size_t { 1 } << 20, 'a' + i % 26) + std::to_string(i) });
        ASSERT_EQ(filler.text(0).size(), (std::size_t { 1 } << 20) + std::to_string(i).size());
    }
    const Values late
        = { std::string("INDIA"), std::nullopt, std::string("A TEXT OF LATE"), std::string() };
    const PackedRow wide(late);
    EXPECT_EQ(wide.unpack(), late);
    EXPECT_TRUE(wide.isMissing(1));
    EXPECT_EQ(narrow.unpack(), early);
    EXPECT_EQ(narrow.text(0).data(), wide.text(0).data());
    std::vector<std::uint32_t> above;
    const PackedRow repeated(
        std::vector<std::optional<std::string_view>> { "INDIA", "" }, above, -1);
    EXPECT_EQ(repeated.text(0), "INDIA");
    EXPECT_EQ(repeated.text(1), "");
}

// A pool keeps each distinct text once and gives it back by its place, over many
// chunks of texts and while its index grows.
TEST(TextPool, EachDistinctTextOnceByItsPlace)
{
    TextPool pool;
    std::vector<std::string> texts;
    for (int i = 0; i < 200000; ++i) {
        texts.push_back(
            "PLAYER " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 9), 'x'));
    }
    std::vector<std::optional<std::string_view>> row(1);
    std::vector<std::uint32_t> numbers;
    for (const std::string& text : texts) {
        row[0] = text;
        std::uint32_t number = 0;
        pool.placesOf(row, &number);
        numbers.push_back(number);
    }
    EXPECT_EQ(pool.count(), texts.size());
    for (std::size_t i = 0; i < texts.size(); i += 997) {
        EXPECT_EQ(pool.text(numbers[i]), texts[i]);
        row[0] = texts[i];
        std::uint32_t again = 0;
        pool.placesOf(row, &again);
        EXPECT_EQ(again, numbers[i]) << "found, not added again";
    }
    EXPECT_EQ(pool.count(), texts.size());
}

// Each repeated text is kept once, for every row and column that holds it, and
// rows packed one after another (as a table is read) come back as the plain
// values did: repeats of the row above, texts beyond ASCII, empty and missing.
TEST(PackedRow, ARepeatedTextIsKeptOnceAndComesBackAsGiven)
{
    using Values = std::vector<std::optional<std::string_view>>;
    const std::string long1(300, 'y');
    const std::vector<Values> rows = {
        { "INDIA", "SRI LANKA", "", std::nullopt, "Côte d'Ivoire", long1 },
        { "INDIA", "SRI LANKA", "", std::nullopt, "Côte d'Ivoire", long1 }, // all repeated
        { "SRI LANKA", "INDIA", std::nullopt, "", "日本", std::string_view(long1).substr(1) },
        { "INDIA", "INDIA", "", "", "Côte d'Ivoire", std::nullopt },
    };
    std::vector<std::uint32_t> above;
    std::vector<PackedRow> packed;
    for (const Values& values : rows) {
        packed.emplace_back(values, above, -1);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(packed[r].size(), static_cast<int>(rows[r].size()));
        for (int c = 0; c < packed[r].size(); ++c) {
            const auto& value = rows[r][static_cast<std::size_t>(c)];
            EXPECT_EQ(packed[r].isMissing(c), !value.has_value()) << c;
            EXPECT_EQ(packed[r].text(c), value.value_or(std::string_view())) << c;
        }
        // The same values packed alone, with no row above, come back alike.
        EXPECT_EQ(PackedRow(rows[r]).unpack(), packed[r].unpack());
    }
    // One copy of a text, wherever it stands.
    EXPECT_EQ(packed[0].text(0).data(), packed[2].text(1).data());
    EXPECT_EQ(packed[3].text(0).data(), packed[3].text(1).data());
    EXPECT_EQ(packed[0].text(4).data(), PackedRow(Values { "Côte d'Ivoire" }).text(0).data());
    EXPECT_NE(packed[0].text(5).data(), packed[2].text(5).data());
    // A key's values are each their row's own: kept as given, never looked up.
    std::vector<std::uint32_t> keyAbove;
    const PackedRow first(Values { "7", "INDIA", std::nullopt }, keyAbove, 0);
    const PackedRow second(Values { "8", "INDIA", "" }, keyAbove, 0);
    EXPECT_EQ(
        first.unpack(), (std::vector<std::optional<std::string>> { "7", "INDIA", std::nullopt }));
    EXPECT_EQ(second.unpack(), (std::vector<std::optional<std::string>> { "8", "INDIA", "" }));
    EXPECT_EQ(first.text(1).data(), packed[0].text(0).data());
}

} // namespace
