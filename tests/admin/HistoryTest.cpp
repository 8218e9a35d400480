// The test compares with plain string literals.
#undef QT_NO_CAST_FROM_ASCII
// Every kind of change, taken back and done again, read back from the file; the
// history's lines of each, and none for a write that did not land.
#include "store/History.h"

#include "TestDatabase.h"
#include "cricsheet/CricsheetImport.h"
#include "matches/MatchCorrection.h"
#include "matches/MatchDeletion.h"
#include "matches/SeriesDetails.h"
#include "players/PlayerRecords.h"
#include "queries/Records.h"
#include "store/ChangeUndo.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kRecord = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);

int historyLines(Session& session)
{
    sql::Statement count(session.connection(), "SELECT count(*) FROM History");
    return count.step() ? static_cast<int>(count.columnInt(0)) : -1;
}

class HistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
        session->history().setWho(QStringLiteral("tester"));
        ASSERT_GT(ImportCricsheet(*session, { kRecord }).stored, 30);
        AppendMatch(session->matches(),
            SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP")));
        AppendMatch(session->matches(),
            SampleMatch(QStringLiteral("KENYA"), QStringLiteral("INDIA"), QStringLiteral("CUP")));
    }

    // The first imported match, by id; or the first in which both sides batted.
    std::int64_t importedMatch(bool bothBatted = false)
    {
        sql::Statement first(session->connection(),
            "SELECT min(c.Odi) FROM CricsheetMatches c JOIN ODI o ON o.id = c.Odi"
            " WHERE ?1 = 0 OR (o.TRuns1 <> '' AND o.TRuns2 <> '')");
        first.bindInt(1, bothBatted ? 1 : 0);
        return first.step() ? first.columnInt(0) : 0;
    }

    // Makes the change, then takes it back and takes that back, checking the file
    // after each against what it held before and after the change.
    void undoAndRedo(const char* what, const std::function<void()>& change)
    {
        SCOPED_TRACE(what);
        const std::vector<std::string> before = RecordRows(session->connection());
        change();
        const std::int64_t done = session->history().lastChange();
        const std::vector<std::string> after = RecordRows(session->connection());
        ASSERT_TRUE(after != before) << "the change wrote something";
        for (const HistoryLine& line : HistoryOfChange(session->connection(), done)) {
            EXPECT_EQ(line.what, QString::fromLatin1(what));
            EXPECT_EQ(line.who, QStringLiteral("tester"));
        }

        const std::int64_t undone = TakeBackChange(*session, done, QStringLiteral("undone"));
        EXPECT_TRUE(RecordRows(session->connection()) == before) << "undone";
        EXPECT_EQ(HistoryOfChange(session->connection(), undone).at(0).what, "undone");
        const std::int64_t redone = TakeBackChange(*session, undone, QStringLiteral("redone"));
        EXPECT_TRUE(RecordRows(session->connection()) == after) << "redone";
        for (const std::int64_t change : { done, undone, redone }) {
            expectOnlyWhatChanged(change);
        }

        // The open tables agree with the file: read again, nothing differs.
        session = nullptr;
        session = OpenDataBase(folder.databasePath(), kTestPassword);
        session->history().setWho(QStringLiteral("tester"));
        EXPECT_TRUE(RecordRows(session->connection()) == after) << "read again";
    }

    // Each line of the change says what changed and no more: a changed row by the
    // columns that changed, each from one value to another.
    void expectOnlyWhatChanged(std::int64_t change)
    {
        for (const HistoryLine& line : HistoryOfChange(session->connection(), change)) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                             .arg(line.what, line.table)
                             .arg(line.rowId)
                             .toStdString());
            EXPECT_NE(line.before, line.after);
            const HistoryValues before = HistoryValuesOf(line.before);
            const HistoryValues after = HistoryValuesOf(line.after);
            if (before.empty() || after.empty()) {
                continue; // a row stored or deleted, whole
            }
            ASSERT_EQ(before.size(), after.size());
            // A scorecard row's line names the row by its key (the innings and the
            // person) beside the column that changed.
            const bool keyed = line.table == QStringLiteral("Batting")
                || line.table == QStringLiteral("Bowling");
            for (std::size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(before[i].first, after[i].first);
                if (keyed && (before[i].first == u"Innings" || before[i].first == u"Person")) {
                    continue;
                }
                EXPECT_NE(before[i].second, after[i].second) << before[i].first.toStdString();
            }
        }
    }

    TestFolder folder;
    std::unique_ptr<Session> session;
};

TEST_F(HistoryTest, EachKindOfChangeIsTakenBackAndDoneAgain)
{
    undoAndRedo("stored", [&] {
        AppendMatch(session->matches(),
            SampleMatch(QStringLiteral("CANADA"), QStringLiteral("KENYA"), QStringLiteral("CUP")));
    });

    // An imported match holding its series' facts: it goes with its scorecard and
    // its players' careers change, the facts move to the series' next match.
    const std::int64_t imported = importedMatch();
    {
        OpenTable& matches = session->matches();
        const MatchColumns columns(matches);
        ASSERT_TRUE(matches.goToId(imported));
        matches.update({ { columns.manOfSeries(), QStringLiteral("SOMEONE") },
            { columns.winner(), matches.text(columns.team1()) } });
    }
    undoAndRedo("deleted", [&] { ASSERT_TRUE(DeleteMatch(*session, imported)); });

    undoAndRedo("corrected", [&] {
        OpenTable& matches = session->matches();
        matches.moveLast();
        const std::int64_t id = matches.currentId();
        MatchEntry entry = EntryOfStoredCard(MatchColumns(matches).read(matches));
        entry.card.first.runs = QStringLiteral("321");
        ASSERT_TRUE(CorrectMatch(*session, id, entry));
    });

    undoAndRedo("series facts", [&] {
        SeriesDetailsEntry entry;
        entry.series = QStringLiteral("CUP");
        entry.manOfSeries = QStringLiteral("A PLAYER");
        entry.winner = QStringLiteral("INDIA");
        entry.winnerEntries
            = { QStringLiteral("Select a Team"), QStringLiteral("INDIA"), QStringLiteral("KENYA") };
        session->matches().moveLast();
        entry.finalId = session->matches().currentId();
        ASSERT_EQ(SaveSeriesDetails(session->matches(), entry), std::nullopt);
    });

    undoAndRedo("player", [&] {
        NewPlayerEntry entry;
        entry.name = QStringLiteral("Typed Player");
        entry.nation = QStringLiteral("India");
        entry.dobOrAge = QStringLiteral("24/04/1973");
        entry.matches = QStringLiteral("10");
        entry.batHand = QStringLiteral("Right Hand Batsman");
        entry.innings = QStringLiteral("10");
        entry.notOuts = QStringLiteral("2");
        entry.runs = QStringLiteral("1000");
        entry.average = QStringLiteral("45.5");
        entry.strikeRate = QStringLiteral("80");
        entry.fifties = QStringLiteral("5");
        entry.hundreds = QStringLiteral("2");
        entry.highest = QStringLiteral("143");
        entry.bowlHand = QStringLiteral("Select Any");
        entry.wickets = QStringLiteral("0");
        entry.overs = QStringLiteral("10.3");
        entry.maidens = QStringLiteral("0");
        entry.bowlRuns = QStringLiteral("40");
        entry.fives = QStringLiteral("0");
        entry.catches = QStringLiteral("3");
        ASSERT_EQ(AddPlayer(session->players(), entry, QDate(2026, 12, 25)), std::nullopt);
    });
    undoAndRedo("player", [&] {
        MatchUpdateEntry entry;
        entry.name = QStringLiteral("Typed Player");
        entry.date = QStringLiteral("25/12/2026");
        entry.against = QStringLiteral("KENYA");
        entry.runsScored = QStringLiteral("12");
        entry.ballsFaced = QStringLiteral("10");
        ASSERT_EQ(UpdatePlayer(session->players(), entry).failure, std::nullopt);
    });
}

// A change whose row was written again after it is not taken back over the later
// write, which would be lost without a word: refused, the file as it was; once
// the later one is taken back, it can be.
TEST_F(HistoryTest, AChangeIsNotTakenBackOverALaterOne)
{
    const auto correctRuns = [&](const QString& runs) {
        OpenTable& matches = session->matches();
        matches.moveLast();
        const std::int64_t id = matches.currentId();
        MatchEntry entry = EntryOfStoredCard(MatchColumns(matches).read(matches));
        entry.card.first.runs = runs;
        EXPECT_TRUE(CorrectMatch(*session, id, entry));
        return session->history().lastChange();
    };
    const std::vector<std::string> original = RecordRows(session->connection());
    const std::int64_t first = correctRuns(QStringLiteral("321"));
    const std::int64_t second = correctRuns(QStringLiteral("322"));
    const std::vector<std::string> both = RecordRows(session->connection());
    try {
        TakeBackChange(*session, first, QStringLiteral("undone"));
        ADD_FAILURE() << "taken back over the later correction";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("changed after it"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(RecordRows(session->connection()) == both);
    TakeBackChange(*session, second, QStringLiteral("undone"));
    TakeBackChange(*session, first, QStringLiteral("undone"));
    EXPECT_TRUE(RecordRows(session->connection()) == original);
}

TEST_F(HistoryTest, TheLinesOfAChangeHoldItsValuesBeforeAndAfter)
{
    OpenTable& matches = session->matches();
    matches.moveLast();
    const std::int64_t id = matches.currentId();
    MatchEntry entry = EntryOfStoredCard(MatchColumns(matches).read(matches));
    const QString was = entry.card.first.runs;
    entry.card.first.runs = QStringLiteral("321");
    ASSERT_TRUE(CorrectMatch(*session, id, entry));
    const std::vector<HistoryLine> lines = HistoryLines(session->connection(), QString(), id);
    ASSERT_EQ(lines.size(), 2U) << "stored, then corrected";
    EXPECT_EQ(lines[0].what, "stored");
    EXPECT_TRUE(lines[0].before.isEmpty());
    EXPECT_TRUE(lines[0].after.contains(u"\"Team1\":\"KENYA\""));
    EXPECT_EQ(lines[1].what, "corrected");
    EXPECT_EQ(lines[1].before, QStringLiteral("{\"TRuns1\":\"") + was + QStringLiteral("\"}"))
        << "only what changed";
    EXPECT_EQ(lines[1].after, "{\"TRuns1\":\"321\"}");
    const std::optional<RowTimes> times
        = RowTimesOf(session->connection(), QStringLiteral("ODI"), id);
    ASSERT_TRUE(times.has_value());
    EXPECT_LE(times->stored, times->changed);
    EXPECT_FALSE(RowTimesOf(session->connection(), QStringLiteral("ODI"), 999999).has_value());

    // The login's values never go into the history.
    session->login().moveFirst();
    session->login().update(session->login().column(u"Pass"), QStringLiteral("secret hash"));
    const HistoryLine login = HistoryLines(session->connection()).back();
    EXPECT_EQ(login.what, "login");
    EXPECT_TRUE(login.before.isEmpty() && login.after.isEmpty());

    // The CSV: the values as JSON, quoted.
    const QString csv = HistoryCsv({ lines[1] });
    EXPECT_TRUE(csv.startsWith(u"Change,At,Who,What,Table,Row,Before,After\r\n"));
    EXPECT_TRUE(csv.contains(QStringLiteral(",tester,corrected,ODI,") + QString::number(id)
        + QStringLiteral(",\"{\"\"TRuns1")));
}

TEST_F(HistoryTest, AnImportedCardCorrectedKeepsItsSidesWhateverTheTossLetterCase)
{
    OpenTable& matches = session->matches();
    const std::int64_t id = importedMatch(true);
    ASSERT_TRUE(matches.goToId(id));
    const MatchRecord stored = MatchColumns(matches).read(matches);
    ASSERT_NE(stored.toss, stored.first.team) << "the file's spelling, not the card's";
    ASSERT_NE(stored.toss, stored.second.team);
    ASSERT_EQ(stored.toss.compare(stored.first.team, Qt::CaseInsensitive) == 0
            || stored.toss.compare(stored.second.team, Qt::CaseInsensitive) == 0,
        true);

    // The toss takes the card's spelling of its team, which the entry's rules ask.
    MatchEntry entry = EntryOfStoredCard(stored);
    EXPECT_EQ(entry.card.toss.compare(stored.toss, Qt::CaseInsensitive), 0);
    EXPECT_TRUE(entry.card.toss == stored.first.team || entry.card.toss == stored.second.team);
    entry.card.second.runs = QStringLiteral("1");
    const std::optional<EntryFailure> failure = CheckMatchEntry(entry);
    ASSERT_FALSE(failure.has_value()) << failure->message.toStdString();
    ASSERT_TRUE(CorrectMatch(*session, id, entry));
    ASSERT_TRUE(matches.goToId(id));
    MatchRecord expected = stored;
    expected.second.runs = QStringLiteral("1");
    EXPECT_EQ(MatchColumns(matches).read(matches), expected)
        << "the sides and the toss's spelling as they were; the total changed";
    const std::vector<HistoryLine> written
        = HistoryOfChange(session->connection(), session->history().lastChange());
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front().after.contains(QStringLiteral("Toss")), false)
        << "the history holds the change the operator made, and no other";

    // Corrected again with nothing different: nothing is written, and it says so.
    const int lines = historyLines(*session);
    entry = EntryOfStoredCard(MatchColumns(matches).read(matches));
    EXPECT_EQ(CorrectMatchCard(*session, id, entry), CorrectionOutcome::Unchanged);
    EXPECT_EQ(historyLines(*session), lines);
}

// An imported no-result in which one side batted passes its own correction: the
// empty marks it was stored with are taken as they were, and checked only where
// the operator changes them.
TEST(MatchCorrection, AnImportedNoResultIsCorrectedInItsVenueAlone)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(
        ImportCricsheet(*session, { QStringLiteral(ZOREK_CRICSHEET_DIR "/1003271.json") }).stored,
        1);
    OpenTable& matches = session->matches();
    matches.moveFirst();
    const std::int64_t id = matches.currentId();
    const MatchRecord stored = MatchColumns(matches).read(matches);
    ASSERT_EQ(stored.result, QStringLiteral("No result"));

    MatchEntry entry = EntryOfStoredCard(stored);
    EXPECT_TRUE(CheckMatchEntry(entry).has_value()) << "the whole card's rules refuse its marks";
    entry = EntryOfStoredCard(stored);
    const std::optional<EntryFailure> unchanged = CheckCorrectionEntry(entry, stored);
    EXPECT_FALSE(unchanged.has_value()) << unchanged->message.toStdString();
    EXPECT_EQ(CorrectMatchCard(*session, id, entry), CorrectionOutcome::Unchanged);

    entry = EntryOfStoredCard(stored);
    entry.card.venue = QStringLiteral("Stormont, Belfast");
    ASSERT_FALSE(CheckCorrectionEntry(entry, stored).has_value());
    ASSERT_EQ(CorrectMatchCard(*session, id, entry), CorrectionOutcome::Corrected);
    ASSERT_TRUE(matches.goToId(id));
    MatchRecord expected = stored;
    expected.venue = QStringLiteral("Stormont, Belfast");
    EXPECT_EQ(MatchColumns(matches).read(matches), expected) << "the venue and nothing else";

    // A place the operator changes is checked as any card's.
    entry = EntryOfStoredCard(expected);
    entry.card.second.runs = QStringLiteral("abc");
    EXPECT_TRUE(CheckCorrectionEntry(entry, expected).has_value());
}

// A correction of an imported card reaches its scorecard: a top scorer's runs
// his innings, a top bowler's wickets his spell, the man of the match the award;
// the careers and records follow, and taking the corrections back gives back
// the file as it was.
TEST_F(HistoryTest, ACorrectedCardReachesTheScorecardCareersAndRecords)
{
    const std::vector<std::string> original = RecordRows(session->connection());
    const auto awards = [&] {
        std::vector<std::string> all;
        sql::Statement rows(session->connection(), "SELECT Odi, Person FROM Awards ORDER BY Odi");
        while (rows.step()) {
            all.push_back(std::to_string(rows.columnInt(0)) + rows.columnQString(1).toStdString());
        }
        return all;
    };
    const std::vector<std::string> awardsBefore = awards();
    const std::int64_t id = importedMatch(true);
    OpenTable& matches = session->matches();
    ASSERT_TRUE(matches.goToId(id));
    const MatchRecord stored = MatchColumns(matches).read(matches);
    const QString scorer = stored.first.scorers[0].name;
    const int runs = stored.first.scorers[0].runs.toInt();
    const QString careerBefore = [&] {
        OpenTable& players = session->players();
        for (players.moveFirst(); !players.eof(); players.moveNext()) {
            if (players.text(u"Name") == scorer) {
                return players.text(u"Runs");
            }
        }
        return QString();
    }();
    ASSERT_FALSE(careerBefore.isEmpty()) << scorer.toStdString();

    MatchEntry entry = EntryOfStoredCard(stored);
    entry.card.first.scorers[0].runs = QString::number(runs + 1);
    // The man of the match: another player of the XIs.
    const QString other = stored.second.scorers[0].name != stored.manOfMatch
        ? stored.second.scorers[0].name
        : stored.second.scorers[1].name;
    ASSERT_NE(other, stored.manOfMatch);
    entry.card.manOfMatch = other;
    ASSERT_FALSE(CheckCorrectionEntry(entry, stored).has_value());
    ASSERT_EQ(CorrectMatchCard(*session, id, entry), CorrectionOutcome::Corrected);
    const std::int64_t corrected = session->history().lastChange();

    sql::Statement innings(session->connection(),
        "SELECT b.Runs FROM Batting b JOIN People p ON p.Person = b.Person"
        " WHERE b.Odi = ?1 AND b.Innings = 1 AND p.Name = ?2");
    innings.bindInt(1, id);
    innings.bindText(2, scorer);
    ASSERT_TRUE(innings.step());
    EXPECT_EQ(innings.columnInt(0), runs + 1) << "his innings";
    OpenTable& players = session->players();
    QString careerAfter;
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        if (players.text(u"Name") == scorer) {
            careerAfter = players.text(u"Runs");
        }
    }
    EXPECT_EQ(careerAfter.toInt(), careerBefore.toInt() + 1) << "his career";
    bool seen = false;
    for (const RecordRow& row :
        RecordOfPlayers(session->connection(), RecordKind::HighestInnings, {})) {
        seen = seen
            || (row.about.odi == id && row.person == scorer
                && row.figure.startsWith(QString::number(runs + 1)));
    }
    EXPECT_TRUE(seen) << "the record of that innings";
    sql::Statement award(session->connection(),
        "SELECT p.Name FROM Awards a JOIN People p ON p.Person = a.Person WHERE a.Odi = ?1");
    award.bindInt(1, id);
    ASSERT_TRUE(award.step());
    EXPECT_EQ(award.columnQString(0), other) << "the award moved";

    // The history holds each scorecard row the correction changed, by its key and
    // the column that changed, and the award moved; the match's lines take them in.
    const auto scorecardLines = [&](std::int64_t change) {
        QStringList lines;
        for (const HistoryLine& line : HistoryOfChange(session->connection(), change)) {
            if (line.table != QStringLiteral("ODI") && line.table != QStringLiteral("Players")) {
                EXPECT_EQ(line.rowId, id) << "kept under its match's id";
                lines.append(line.table + u' ' + line.before + u' ' + line.after);
            }
        }
        return lines;
    };
    sql::Statement person(session->connection(),
        "SELECT b.Person FROM Batting b JOIN People p ON p.Person = b.Person"
        " WHERE b.Odi = ?1 AND b.Innings = 1 AND p.Name = ?2");
    person.bindInt(1, id);
    person.bindText(2, scorer);
    ASSERT_TRUE(person.step());
    const QString key
        = QStringLiteral("\"Innings\":\"1\",\"Person\":\"%1\"").arg(person.columnQString(0));
    const QStringList lines = scorecardLines(corrected);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(
        QStringLiteral("Batting {") + key + QStringLiteral(",\"Runs\":\"%1\"}").arg(runs)))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",\"Runs\":\"%1\"}").arg(runs + 1)));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Awards {")) && lines[1].endsWith(u' '))
        << "the award that went";
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Awards  {"))) << "the award that came";
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("CardPlaces {\"Place\":\"MAN\"")))
        << "who the card's place names";
    bool listed = false;
    for (const HistoryLine& line : HistoryLines(session->connection(), QString(), id)) {
        listed = listed || line.table == QStringLiteral("Batting");
    }
    EXPECT_TRUE(listed) << "the match's history holds its scorecard's lines";

    const std::int64_t undone = TakeBackChange(*session, corrected, QStringLiteral("undone"));
    EXPECT_TRUE(RecordRows(session->connection()) == original) << "all of it back";
    EXPECT_EQ(awards(), awardsBefore);
    const QStringList back = scorecardLines(undone);
    // The undo's own lines, the last written first: the innings as it was.
    ASSERT_EQ(back.size(), 4) << back.join(u'\n').toStdString();
    EXPECT_TRUE(back[3].startsWith(QStringLiteral("Batting {")));
    EXPECT_TRUE(back[3].endsWith(QStringLiteral(",\"Runs\":\"%1\"}").arg(runs)));
}

TEST_F(HistoryTest, AWriteThatDidNotLandLeavesNoLine)
{
    const int lines = historyLines(*session);
    const std::vector<std::string> before = RecordRows(session->connection());
    OpenTable& matches = session->matches();
    matches.moveLast();
    const std::int64_t id = matches.currentId();
    MatchEntry entry = EntryOfStoredCard(MatchColumns(matches).read(matches));
    entry.card.venue = QString(300, u'x'); // longer than the file takes
    EXPECT_THROW(CorrectMatch(*session, id, entry), StoreError);
    // A write taken back by its caller's transaction.
    EXPECT_THROW(session->writeTogether([&] {
        AppendMatch(session->matches(),
            SampleMatch(QStringLiteral("GONE"), QStringLiteral("B"), QStringLiteral("S")));
        throw StoreError(StoreError::Kind::Io, "the caller gave up");
    }),
        StoreError);
    EXPECT_EQ(historyLines(*session), lines);
    EXPECT_TRUE(RecordRows(session->connection()) == before);
    EXPECT_THROW(TakeBackChange(*session, 999999, QStringLiteral("undone")), StoreError);
}

// Kills a child process that writes, at the point the callback reaches, and
// gives the file's history lines afterwards.
int linesAfterKill(const QString& path, const std::function<void(Session&, int signalFd)>& write)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        try {
            auto session = OpenDataBase(path, kTestPassword);
            write(*session, pipeEnds[1]);
        } catch (...) {
            ::_exit(2);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(pipeEnds[1]);
    char ack = 0;
    const bool reached = ::read(pipeEnds[0], &ack, 1) == 1;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);
    if (!reached) {
        return -1;
    }
    auto session = OpenDataBase(path, kTestPassword);
    return historyLines(*session);
}

void signalReached(int fd)
{
    const char reached = 'r';
    [[maybe_unused]] const auto written = ::write(fd, &reached, 1);
}

TEST(HistoryKill, AKilledWriteLeavesNoLineOrTheWholeChange)
{
    TestFolder folder;
    folder.createDatabase();
    const int made = historyLines(*OpenDataBase(folder.databasePath(), kTestPassword));
    // Killed in the middle of a change of two rows: neither row, no line.
    EXPECT_EQ(made
            + linesAfterKill(folder.databasePath(),
                [](Session& session, int fd) {
                    session.writeTogether([&] {
                        const HistoryLog::Change change(
                            session.history(), QStringLiteral("stored"));
                        AppendMatch(session.matches(),
                            SampleMatch(
                                QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")));
                        AppendMatch(session.matches(),
                            SampleMatch(
                                QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("S")));
                        signalReached(fd);
                        for (;;) {
                            ::pause();
                        }
                    });
                }),
        2 * made);
    // Killed once it landed: both rows and both lines.
    EXPECT_EQ(
        linesAfterKill(folder.databasePath(),
            [](Session& session, int fd) {
                session.writeTogether([&] {
                    const HistoryLog::Change change(session.history(), QStringLiteral("stored"));
                    AppendMatch(session.matches(),
                        SampleMatch(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")));
                    AppendMatch(session.matches(),
                        SampleMatch(QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("S")));
                });
                signalReached(fd);
            }),
        made + 2);
}

} // namespace
