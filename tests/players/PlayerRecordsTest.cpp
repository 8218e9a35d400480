/*
 * Checks how a player's career row is added, updated after a match, listed and shown as a card, on
 * a real database file. An entry of typed texts is checked first and reaches the players table
 * when its boxes pass; a refusal returns its message and leaves the table alone. Updates add a
 * match's figures to the stored totals and work out the averages again from those totals. The
 * tests share one valid sample player and a helper that reads a column of his row and then returns
 * to the first record.
 */
#include "players/PlayerRecords.h"

#include "MatchTableTest.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/SortedList.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// A fixed day passed into the add, so that ages worked out from a date of birth do not change with
// the clock.
const QDate kToday(2026, 12, 22);

// A complete entry that the add accepts. Tests copy it and spoil or change one box, so a refusal
// can be traced to that box. The later sums start from its figures: 10 matches, 10 innings, 2 not
// outs, 1000 runs at a strike rate of 80, and 40 runs conceded in 10.3 overs.
NewPlayerEntry sachin()
{
    NewPlayerEntry e;
    e.name = QStringLiteral("Sachin");
    e.nation = QStringLiteral("India");
    e.dobOrAge = QStringLiteral("24/04/1973");
    e.matches = QStringLiteral("10");
    e.manOfMatch = QString();
    e.batHand = QStringLiteral("Right Hand Batsman");
    e.innings = QStringLiteral("10");
    e.notOuts = QStringLiteral("2");
    e.runs = QStringLiteral("1000");
    e.average = QStringLiteral("45.5");
    e.strikeRate = QStringLiteral("80");
    e.fifties = QStringLiteral("5");
    e.hundreds = QStringLiteral("2");
    e.highest = QStringLiteral("143");
    // A hand left unchosen is accepted, as are the empty bowling average, economy and best
    // bowling.
    e.bowlHand = QStringLiteral("Select Any");
    e.wickets = QStringLiteral("0");
    e.bowlAverage = QString();
    e.overs = QStringLiteral("10.3");
    e.maidens = QStringLiteral("0");
    e.bowlRuns = QStringLiteral("40");
    e.economy = QString();
    e.fives = QStringLiteral("0");
    e.best = QString();
    e.catches = QStringLiteral("3");
    return e;
}

class PlayerRecordsTest : public MatchTableTest
{
protected:
    // Fetched from the session at each call, because a test may close the database and put a new
    // session in its place; a reference kept across that would be stale.
    OpenTable& players() { return session->players(); }
    // Finds the row by name, reads the column as text and goes back to the first record. The row
    // read is therefore not necessarily the current one afterwards: find the player again before
    // changing or deleting it.
    QString stored(const char16_t* column)
    {
        FindPlayer(players(), QStringLiteral("Sachin"));
        const QString value = players().text(players().column(column));
        players().moveFirst();
        return value;
    }
};

TEST_F(PlayerRecordsTest, BadBoxesGiveTheirMessageAndStoreNothing)
{
    // A number far too long for any integer type, to show that it is refused and not wrapped
    // round.
    const QString huge(10000, u'9');
    const struct
    {
        // A pointer to the member names the box. It is used twice: to put the bad text into the
        // entry, and as the box the failure must point at.
        QString NewPlayerEntry::*box;
        QString typed;
        const char* message;
    } cases[] = {
        { &NewPlayerEntry::name, QString(), "Invalid Name." },
        { &NewPlayerEntry::name, QStringLiteral("  "), "Invalid Name." },
        { &NewPlayerEntry::name, QString(10000, u'x'), "Invalid Name." },
        { &NewPlayerEntry::dobOrAge, QStringLiteral("31/02/1980"), "Invalid Date of Birth." },
        { &NewPlayerEntry::dobOrAge, QStringLiteral("-5"), "Invalid Date of Birth." },
        { &NewPlayerEntry::matches, QString(), "Invalid Total Matches." },
        { &NewPlayerEntry::matches, QStringLiteral("-1"), "Invalid Total Matches." },
        { &NewPlayerEntry::matches, huge, "Invalid Total Matches." },
        { &NewPlayerEntry::manOfMatch, QStringLiteral("x"), "Invalid Man of the Match." },
        { &NewPlayerEntry::innings, QStringLiteral("ten"), "Invalid Total Inngs." },
        { &NewPlayerEntry::runs, QStringLiteral("1e400"), "Invalid Total Runs." },
        { &NewPlayerEntry::strikeRate, QStringLiteral("fast"), "Invalid Strike Rate." },
        { &NewPlayerEntry::strikeRate, QStringLiteral("-80"), "Invalid Strike Rate." },
        { &NewPlayerEntry::strikeRate, QStringLiteral("0"), "Strike Rate must not be 0." },
        { &NewPlayerEntry::average, QString(300, u'1'), "Invalid Average." },
        { &NewPlayerEntry::overs, QStringLiteral("10.7"), "Invalid Overs." },
        { &NewPlayerEntry::overs, QString(), "Invalid Overs." },
        { &NewPlayerEntry::best, QStringLiteral("five for 23"), "Invalid Best Bowling." },
        { &NewPlayerEntry::catches, QStringLiteral("1.5"), "Invalid Catches." },
    };
    for (const auto& c : cases) {
        // A fresh valid copy for each case, so that a fault from the case before cannot cause the
        // message.
        NewPlayerEntry entry = sachin();
        entry.*c.box = c.typed;
        // The message, and the box that takes the focus.
        EXPECT_EQ(AddPlayer(players(), entry, kToday),
            (AddFailure { QString::fromLatin1(c.message), c.box }))
            << c.typed.left(20).toStdString();
    }
    EXPECT_EQ(players().recordCount(), 0);

    // The add has no rule for the nation: an empty one is stored as typed.
    NewPlayerEntry stateless = sachin();
    stateless.nation.clear();
    // An empty result means that the player was stored.
    EXPECT_EQ(AddPlayer(players(), stateless, kToday), std::nullopt);
    players().moveFirst();
    EXPECT_EQ(players().field(u"Nation"), QString());
}

TEST_F(PlayerRecordsTest, AddUpdateAndCardOnTheFile)
{
    ASSERT_EQ(AddPlayer(players(), sachin(), kToday), std::nullopt);
    // One player, one row: the same name in another letter case or with blanks
    // around it is refused and stores nothing.
    for (const char* name : { "Sachin", " SACHIN ", "sachin" }) {
        NewPlayerEntry twin = sachin();
        twin.name = QString::fromLatin1(name);
        // A different nation shows that the name alone decides whether the player exists.
        twin.nation = QStringLiteral("Elsewhere");
        EXPECT_EQ(AddPlayer(players(), twin, kToday),
            (AddFailure { QStringLiteral("Player already exists."), &NewPlayerEntry::name }));
    }
    EXPECT_EQ(players().recordCount(), 1);
    // A file of an older version may hold a second row of the name.
    {
        // AddPlayer refuses a repeated name, so the row is appended to the table directly. It
        // comes after the first one, and lookups by name are expected to use the first.
        OpenTable::NewRow twin = players().addNew();
        twin.set(players().column(u"Name"), QStringLiteral("Sachin"));
        twin.set(players().column(u"Match"), QStringLiteral("10"));
        players().append(twin);
    }
    // Balls are not typed but derived from runs and strike rate: 1000 * 100 / 80 = 1250.
    EXPECT_EQ(stored(u"Balls"), QStringLiteral("1250"));
    EXPECT_EQ(stored(u"Birth"), QStringLiteral("54"));
    // The man-of-the-match box was left empty, which is stored as 0.
    EXPECT_EQ(stored(u"Man"), QStringLiteral("0"));

    SortedList names;
    // Two rows of one name give a single entry in the list.
    EXPECT_EQ(FillPlayerNames(players(), names), QStringList({ QStringLiteral("Sachin") }));

    // A match with a hundred, a not out and five wickets, so that one update touches nearly all
    // the totals checked below.
    MatchUpdateEntry match;
    match.name = QStringLiteral("Sachin");
    match.date = QStringLiteral("5/3/2004");
    match.against = QStringLiteral("Pakistan");
    match.runsScored = QStringLiteral("143");
    match.ballsFaced = QStringLiteral("131");
    match.notOut = true;
    match.manOfMatch = true;
    match.overs = QStringLiteral("5.4");
    match.maidens = QStringLiteral("1");
    match.runsConceded = QStringLiteral("20");
    match.wickets = QStringLiteral("5");
    match.catches = QStringLiteral("1");
    const MatchUpdateResult result = UpdatePlayer(players(), match);
    ASSERT_EQ(result.failure, std::nullopt);
    // Career figures with this match included: 40 + 20 runs conceded for 0 + 5 wickets is 12.00.
    EXPECT_EQ(result.bowlAverage, QStringLiteral("12.00"));
    EXPECT_EQ(players().position(), 0);

    // Closing and opening the file again makes the checks below read what was really saved, not
    // what the old session held.
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(stored(u"Match"), QStringLiteral("11"));
    EXPECT_EQ(stored(u"Inng"), QStringLiteral("11"));
    EXPECT_EQ(stored(u"Notout"), QStringLiteral("3"));
    EXPECT_EQ(stored(u"Runs"), QStringLiteral("1143"));
    // 1250 balls so far and 131 in this match.
    EXPECT_EQ(stored(u"Balls"), QStringLiteral("1381"));
    EXPECT_EQ(stored(u"Hundred"), QStringLiteral("3"));
    EXPECT_EQ(stored(u"Highest"), QStringLiteral("143*")) << "not out beats an equal score";
    // Runs are divided by the innings in which he was out: 1143 / (11 - 3) = 142.875, shown as
    // 142.88. The average typed at the add plays no part.
    EXPECT_EQ(stored(u"Avg"), QStringLiteral("142.88"));
    // Overs are added as balls, six to the over: 10.3 is 63 and 5.4 is 34, together 97, which is
    // 16 overs and 1 ball. A decimal sum would give 15.7.
    EXPECT_EQ(stored(u"Overs"), QStringLiteral("16.1"));
    // Runs for six balls: 60 * 6 / 97 = 3.71.
    EXPECT_EQ(stored(u"Economy"), QStringLiteral("3.71"));
    EXPECT_EQ(stored(u"Wkts"), QStringLiteral("5"));
    EXPECT_EQ(stored(u"BowlAvg"), QStringLiteral("12.00"));
    EXPECT_EQ(stored(u"Five"), QStringLiteral("1"));
    // The stored best was empty, so this match's five for 20 becomes the best.
    EXPECT_EQ(stored(u"Best"), QStringLiteral("5/20"));
    EXPECT_EQ(stored(u"Catch"), QStringLiteral("4"));
    EXPECT_EQ(stored(u"Man"), QStringLiteral("1"));
    // The date is read day first and stored with two digits for day and month.
    EXPECT_EQ(stored(u"Date"), QStringLiteral("05/03/2004"));
    EXPECT_EQ(stored(u"Last"), QStringLiteral("Pakistan"));
    players().moveLast();
    EXPECT_EQ(players().text(u"Match"), QStringLiteral("10")) << "the second row is untouched";

    // Played, neither batted nor bowled: the match only.
    MatchUpdateEntry only;
    only.name = QStringLiteral("Sachin");
    only.onlyPlayed = true;
    // Runs are filled in on purpose: with onlyPlayed set they must be ignored, and the total stays
    // at 1143.
    only.runsScored = QStringLiteral("99");
    EXPECT_EQ(UpdatePlayer(players(), only).failure, std::nullopt);
    EXPECT_EQ(stored(u"Match"), QStringLiteral("12"));
    EXPECT_EQ(stored(u"Runs"), QStringLiteral("1143"));

    const auto card = ShowPlayerCard(players(), QStringLiteral("Sachin"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nameLine, QStringLiteral("Sachin - India"));
    EXPECT_EQ(CardText(*card, PlayerField::Average), QStringLiteral("142.88"));
    // Worked out from the stored totals, 1143 * 100 / 1381 = 82.77, and not from the typed rate of
    // 80.
    EXPECT_EQ(card->strike, QStringLiteral("82.77"));
    EXPECT_EQ(CardText(*card, PlayerField::Best), QStringLiteral("5/20"));
    EXPECT_EQ(card->record.lastDate, QStringLiteral("05/03/2004"));
    EXPECT_EQ(card->record.lastOpponent, QStringLiteral("Pakistan"));
    EXPECT_EQ(players().position(), 0);
    // The card wants the name in its exact letter case, although the add treats "sachin" and
    // "Sachin" as the same player.
    EXPECT_FALSE(ShowPlayerCard(players(), QStringLiteral("sachin")));
}

// An innings counts as a fifty from 50 to 99 and as a hundred from 100 on, never as both. Each
// case adds the player anew, updates him with one score, compares the counts with those before and
// deletes the row.
TEST_F(PlayerRecordsTest, FiftiesAndHundredsAtTheirBoundaries)
{
    struct Case
    {
        const char* runs;
        int fifties; // counted by this innings
        int hundreds;
    };
    for (const Case& c : { Case { "49", 0, 0 }, Case { "50", 1, 0 }, Case { "99", 1, 0 },
             Case { "100", 0, 1 }, Case { "150", 0, 1 } }) {
        SCOPED_TRACE(c.runs);
        ASSERT_EQ(AddPlayer(players(), sachin(), kToday), std::nullopt);
        const int fifties = stored(u"Fifty").toInt();
        const int hundreds = stored(u"Hundred").toInt();
        MatchUpdateEntry match;
        match.name = QStringLiteral("Sachin");
        match.runsScored = QString::fromLatin1(c.runs);
        ASSERT_EQ(UpdatePlayer(players(), match).failure, std::nullopt);
        EXPECT_EQ(stored(u"Fifty").toInt(), fifties + c.fifties);
        EXPECT_EQ(stored(u"Hundred").toInt(), hundreds + c.hundreds);
        // stored() has moved to the first record, so the row is found again before it is deleted.
        // Without the deletion the next case's add would be refused as a repeated name.
        FindPlayer(players(), QStringLiteral("Sachin"));
        players().deleteCurrent();
    }
}

// A number can be valid as a decimal and still be far too large to count in balls. The update must
// then stop with a message before it writes any column.
TEST_F(PlayerRecordsTest, AStoredFigureBeyondAnyCareerIsRefusedNotOverflowed)
{
    ASSERT_EQ(AddPlayer(players(), sachin(), kToday), std::nullopt);
    FindPlayer(players(), QStringLiteral("Sachin"));
    // Written straight into the column, past the checks that AddPlayer makes.
    players().update(players().column(u"Overs"), QStringLiteral("1e308"));
    MatchUpdateEntry match;
    match.name = QStringLiteral("Sachin");
    match.overs = QStringLiteral("4");
    EXPECT_EQ(UpdatePlayer(players(), match).failure,
        QStringLiteral("The player's record has no bowling or fielding figures."));
    EXPECT_EQ(stored(u"Match"), QStringLiteral("10")) << "nothing was stored";
}

TEST_F(PlayerRecordsTest, RefusedUpdatesLeaveTheRowAsItWas)
{
    ASSERT_EQ(AddPlayer(players(), sachin(), kToday), std::nullopt);
    // Builds an update that would be accepted, lets the caller change one box and returns the
    // failure, empty when the update was stored. It takes a plain function pointer, so the lambdas
    // passed in cannot capture anything.
    const auto update = [&](void (*change)(MatchUpdateEntry&)) {
        MatchUpdateEntry entry;
        entry.name = QStringLiteral("Sachin");
        entry.overs = QStringLiteral("2");
        entry.wickets = QStringLiteral("1");
        change(entry);
        return UpdatePlayer(players(), entry).failure;
    };
    EXPECT_EQ(update([](MatchUpdateEntry& e) { e.name = QStringLiteral("Nobody"); }),
        QStringLiteral("Player not found."));
    // The digit after the point is a number of balls, and an over has six, so 3.9 is no valid
    // figure.
    EXPECT_EQ(update([](MatchUpdateEntry& e) { e.overs = QStringLiteral("3.9"); }),
        QStringLiteral("Invalid Overs."));
    EXPECT_EQ(update([](MatchUpdateEntry& e) { e.wickets = QStringLiteral("-2"); }),
        QStringLiteral("Invalid Wickets."));
    EXPECT_EQ(update([](MatchUpdateEntry& e) { e.runsScored = QString(10000, u'x'); }),
        QStringLiteral("Invalid Runs Scored."));
    EXPECT_EQ(update([](MatchUpdateEntry& e) { e.against = QString(10000, u'x'); }),
        QStringLiteral("Invalid Against."));
    // The refused updates above share this one row; the totals still equal those of the add.
    EXPECT_EQ(stored(u"Match"), QStringLiteral("10"));
    EXPECT_EQ(stored(u"Overs"), QStringLiteral("10.3"));

    // No wickets yet: the average is empty and the update still lands.
    EXPECT_EQ(update([](MatchUpdateEntry& e) { e.wickets.clear(); }), std::nullopt);
    EXPECT_EQ(stored(u"BowlAvg"), QString());
    // No wickets and no runs conceded were entered, both taken as 0, and there was no earlier best
    // to compare with.
    EXPECT_EQ(stored(u"Best"), QStringLiteral("0/0"));
    // The column stays empty while the card shows a dash. The result is dereferenced without a
    // check, which relies on the name matching the row exactly.
    EXPECT_EQ(
        CardText(*ShowPlayerCard(players(), QStringLiteral("Sachin")), PlayerField::BowlAverage),
        QStringLiteral("-"));
}

} // namespace
