// The test compares with plain string literals.
#undef QT_NO_CAST_FROM_ASCII
// An imported match corrected in its scorecard: the card, its totals, the
// careers, the records and the history follow, and the undo gives all of it
// back; a value out of range is refused, naming its box; nothing changed writes
// nothing.
#include "matches/ScorecardCorrection.h"

#include "TestDatabase.h"
#include "cricsheet/CricsheetImport.h"
#include "queries/Records.h"
#include "store/ChangeUndo.h"
#include "store/History.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kRecord = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);

// Each test gets a folder, a database and an import of its own, so what one corrects cannot reach
// another. The members hold the match chosen and its scorecard as imported, the starting point for
// every correction.
class ScorecardCorrectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
        session->history().setWho(QStringLiteral("tester"));
        ASSERT_GT(ImportCricsheet(*session, { kRecord }).stored, 30);
        // A match both sides batted in, with extras in its first innings.
        sql::Statement match(session->connection(),
            "SELECT min(c.Odi) FROM CricsheetMatches c JOIN ODI o ON o.id = c.Odi"
            " WHERE o.TRuns1 <> '' AND o.TRuns2 <> ''");
        // min() without a GROUP BY gives a row even when no match qualifies, so it is the
        // scorecard read next that tells whether one was found.
        ASSERT_TRUE(match.step());
        odi = match.columnInt(0);
        const auto card = CorrectableScorecardOf(*session, odi);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // innings of the stored scorecard without checking again.
        ASSERT_TRUE(card.has_value());
        ASSERT_EQ(card->innings.size(), 2U);
        stored = *card;
    }

    // Walks the session's own players table, not a fresh query, so it shows whether the open table
    // follows a correction. It moves that table's current row, stops at the first player of the
    // name, and gives an empty string for a name not found, which toInt() turns into 0.
    QString career(const QString& name, const char16_t* column)
    {
        OpenTable& players = session->players();
        for (players.moveFirst(); !players.eof(); players.moveNext()) {
            if (players.text(u"Name") == name) {
                return players.text(column);
            }
        }
        return {};
    }

    // Reads the match as the open table has it now, after moving the table to its row. The check
    // is an EXPECT because gtest's fatal assertions need a function that returns void.
    MatchRecord card()
    {
        OpenTable& matches = session->matches();
        EXPECT_TRUE(matches.goToId(odi));
        return MatchColumns(matches).read(matches);
    }

    // The innings' top scorer as the card has him: his row in the scorecard.
    CorrectableBatter& topScorerOf(CorrectableScorecard& scorecard, int innings)
    {
        // The name comes from the card as imported, not from the scorecard passed in, so it is not
        // affected by edits already made there. Innings are numbered from 1 and the vector from 0.
        // The reference returned points into the caller's scorecard, so a change through it is a
        // change to that scorecard.
        const QString name
            = innings == 1 ? stored.card.first.scorers[0].name : stored.card.second.scorers[0].name;
        for (CorrectableBatter& batter : scorecard.innings[innings - 1].batters) {
            if (batter.name == name) {
                return batter;
            }
        }
        // The function must return a batter, so it records the failure and hands back the first
        // one instead of stopping the test here.
        ADD_FAILURE() << "no top scorer " << name.toStdString();
        return scorecard.innings[innings - 1].batters.front();
    }

    TestFolder folder;
    std::unique_ptr<Session> session;
    std::int64_t odi = 0;
    CorrectableScorecard stored;
};

// A run added to a top scorer adds to his innings, the card's place and total,
// his career and the record of that innings; a run moved to him from the extras
// keeps the total. Each is taken back and done again whole.
TEST_F(ScorecardCorrectionTest, ABattersRunReachesTheCardTheCareerAndTheRecordAndComesBack)
{
    struct Case
    {
        const char* what;
        bool fromExtras;
        // How far the innings' total should move: a run added to the batter alone gives 1, while
        // one added to him and taken from the extras gives 1 - 1 = 0.
        int totalMoves;
    };
    // Both cases run on the same database, so the first must end with its correction undone for
    // the second to start from the imported match.
    for (const Case& c :
        { Case { "a run more", false, 1 }, Case { "a run from the extras", true, 0 } }) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> before = RecordRows(session->connection());
        // The correction is described by two whole scorecards, the one read and an edited copy.
        // Both the check and the write take the pair.
        const CorrectableScorecard was = *CorrectableScorecardOf(*session, odi);
        CorrectableScorecard now = was;
        CorrectableBatter& batter = topScorerOf(now, 1);
        const QString name = batter.name;
        const int runs = batter.runs.toInt();
        batter.runs = QString::number(runs + 1);
        if (c.fromExtras) {
            CorrectableExtras& extras = now.innings[0].extras;
            // A reference to whichever box has a run to give, the wides first and otherwise the
            // leg byes, so the assignment below writes into the edited scorecard. With 3 wides, 2
            // remain. The assertion comes before the subtraction, which would turn 0 into -1.
            QString& taken = extras.wides.toInt() > 0 ? extras.wides : extras.legByes;
            ASSERT_GT(taken.toInt(), 0) << "the innings has extras to move";
            taken = QString::number(taken.toInt() - 1);
        }
        // The total and the career runs are read before the correction is written, as afterwards
        // the tables hold the new figures.
        const int total = was.card.first.runs.toInt();
        const int careerRuns = career(name, u"Runs").toInt();
        ASSERT_FALSE(CheckScorecardCorrection(was, now).has_value());
        // Works the total out from the two scorecards before anything is written: from 250 it
        // gives 251 for the run more and 250 for the run from the extras.
        const auto shown = CorrectedTotalOf(was, now, 1);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->runs.toInt(), total + c.totalMoves) << "the total shown before Submit";

        ASSERT_EQ(CorrectImportedScorecard(*session, was, now), CorrectionOutcome::Corrected);
        // Kept at once, since each undo below becomes the last change in its turn.
        const std::int64_t change = session->history().lastChange();
        const MatchRecord corrected = card();
        // He is still first among the scorers, because a run more for the top scorer cannot put
        // anyone ahead of him.
        EXPECT_EQ(corrected.first.scorers[0].runs.toInt(), runs + 1);
        EXPECT_EQ(corrected.first.runs.toInt(), total + c.totalMoves);
        EXPECT_EQ(corrected.toss, was.card.toss) << "the toss as stored";
        EXPECT_EQ(career(name, u"Runs").toInt(), careerRuns + 1) << "his career";
        bool recorded = false;
        for (const RecordRow& row :
            RecordOfPlayers(session->connection(), RecordKind::HighestInnings, {})) {
            // The row must be of this match and this player, with a figure that begins with the
            // new runs. Only the beginning is compared, so text after the number does no harm.
            recorded = recorded
                || (row.about.odi == odi && row.person == name
                    && row.figure.startsWith(QString::number(runs + 1)));
        }
        EXPECT_TRUE(recorded) << "the record of that innings";
        // The history holds the innings, the extras and the card, nothing more.
        QStringList tables;
        for (const HistoryLine& line : HistoryOfChange(session->connection(), change)) {
            tables.append(line.table);
            EXPECT_NE(line.before, line.after);
        }
        EXPECT_TRUE(tables.contains("ODI"));
        // One batter's row changed, so the table appears once. The extras appear just when the run
        // came from them, and the award was not touched.
        EXPECT_EQ(tables.count("Batting"), 1) << tables.join(' ').toStdString();
        EXPECT_EQ(tables.count("InningsExtras"), c.fromExtras ? 1 : 0);
        EXPECT_FALSE(tables.contains("Awards"));
        const std::vector<std::string> after = RecordRows(session->connection());

        // Taking a change back is itself a change, and its number is returned. Taking that one
        // back in turn brings the correction in again, which is how the redo below works.
        const std::int64_t undone = TakeBackChange(*session, change, QStringLiteral("undone"));
        EXPECT_TRUE(RecordRows(session->connection()) == before) << "undone";
        EXPECT_EQ(career(name, u"Runs").toInt(), careerRuns);
        EXPECT_TRUE(*CorrectableScorecardOf(*session, odi) == was);
        TakeBackChange(*session, undone, QStringLiteral("redone"));
        EXPECT_TRUE(RecordRows(session->connection()) == after) << "redone";
        // The redo is now the last change, so this undoes it and leaves the match as imported for
        // the next case.
        TakeBackChange(*session, session->history().lastChange(), QStringLiteral("undone"));
        EXPECT_TRUE(RecordRows(session->connection()) == before) << "undone again";
    }
}

// A wicket more to the side batting second's best bowler and the award moved:
// the card's bowler place, the man of the match, both players' awards and the
// bowler's career follow, and the undo gives them back.
TEST_F(ScorecardCorrectionTest, ABowlersWicketAndTheAwardMoveTheCardAndTheCareers)
{
    const std::vector<std::string> before = RecordRows(session->connection());
    CorrectableScorecard now = stored;
    // Innings 1 is bowled by the side batting second: the card's second bowlers.
    const QString bowlerName = stored.card.second.bowlers[0].name;
    // Points into the edited scorecard's own list, so raising the wickets through it changes that
    // scorecard. The pointer holds because the list is not resized afterwards. It stays null if no
    // bowler has the name, which the assertion catches.
    CorrectableBowler* bowler = nullptr;
    for (CorrectableBowler& one : now.innings[0].bowlers) {
        bowler = one.name == bowlerName ? &one : bowler;
    }
    ASSERT_NE(bowler, nullptr) << bowlerName.toStdString();
    const int wickets = bowler->wickets.toInt();
    bowler->wickets = QString::number(wickets + 1);
    const QString was = stored.award;
    // Each entry pairs the value the award is stored by with the player's name. The choice leaves
    // out the present holder, so that the award really moves, and the bowler, so that the wicket
    // and the award fall on different players.
    const auto other = std::find_if(now.players.begin(), now.players.end(),
        [&](const auto& player) { return player.first != was && player.second != bowlerName; });
    ASSERT_NE(other, now.players.end());
    now.award = other->first;
    const QString wasName = stored.card.manOfMatch;
    // The careers are read before the correction so that the checks below can compare against
    // them: one award fewer, one award more, one wicket more.
    const int wasAwards = career(wasName, u"Man").toInt();
    const int otherAwards = career(other->second, u"Man").toInt();
    const int careerWickets = career(bowlerName, u"Wkts").toInt();

    ASSERT_FALSE(CheckScorecardCorrection(stored, now).has_value());
    ASSERT_EQ(CorrectImportedScorecard(*session, stored, now), CorrectionOutcome::Corrected);
    const MatchRecord corrected = card();
    // The best bowler with another wicket is still the best, so his place on the card stays the
    // first.
    EXPECT_EQ(corrected.second.bowlers[0].wickets.toInt(), wickets + 1);
    EXPECT_EQ(corrected.manOfMatch, other->second);
    EXPECT_EQ(career(bowlerName, u"Wkts").toInt(), careerWickets + 1);
    EXPECT_EQ(career(wasName, u"Man").toInt(), wasAwards - 1);
    EXPECT_EQ(career(other->second, u"Man").toInt(), otherAwards + 1);
    // The scorecard gives the award by the entry's first value, while the card above shows the
    // second, the name.
    EXPECT_EQ(CorrectableScorecardOf(*session, odi)->award, other->first);

    // The wicket and the award went in as one correction, so taking back one change restores both.
    TakeBackChange(*session, session->history().lastChange(), QStringLiteral("undone"));
    EXPECT_TRUE(RecordRows(session->connection()) == before);
    EXPECT_EQ(career(wasName, u"Man").toInt(), wasAwards);
}

// Each value out of range is refused, naming its box and its place; nothing is
// then written. The same scorecard unchanged passes and writes nothing.
TEST_F(ScorecardCorrectionTest, AValueOutOfRangeIsRefusedAndNothingChangedWritesNothing)
{
    struct Case
    {
        const char* what;
        // Spoils one value of a scorecard that is otherwise as stored, so the failure reported can
        // be checked against that one box. The message must match in full; of the place only the
        // end is compared.
        std::function<void(CorrectableScorecard&)> change;
        const char* message;
        const char* placeEnd;
    };
    // The return type is written out because a lambda would otherwise return a copy, and the edits
    // would be lost. The batter is from the first innings and the bowler from the second.
    const auto batter
        = [](CorrectableScorecard& c) -> CorrectableBatter& { return c.innings[0].batters[0]; };
    const auto bowler
        = [](CorrectableScorecard& c) -> CorrectableBowler& { return c.innings[1].bowlers[0]; };
    const Case cases[] = {
        { "runs not a number", [&](auto& c) { batter(c).runs = "12a"; }, "Invalid Runs.", ".runs" },
        { "runs past the most", [&](auto& c) { batter(c).runs = "401"; }, "Invalid Runs.",
            ".runs" },
        { "more in boundaries than runs",
            [&](auto& c) { batter(c).sixes = QString::number(batter(c).runs.toInt() / 6 + 1); },
            "Invalid Sixes.", ".sixes" },
        { "a catch without its fielder",
            [&](auto& c) {
                // Takes the first batter with no fielder named, because "caught" is wrong only for
                // such a one. Were there none, the scorecard would stay unchanged and the
                // assertion that a failure is reported would not hold.
                for (auto& b : c.innings[0].batters) {
                    if (!b.fieldersNamed) {
                        b.howOut = "caught";
                        return;
                    }
                }
            },
            "Invalid How Out.", ".howout" },
        { "a dismissal of no kind", [&](auto& c) { batter(c).howOut = "vanished"; },
            "Invalid How Out.", ".howout" },
        { "overs of seven balls", [&](auto& c) { bowler(c).overs = "9.6"; }, "Invalid Overs.",
            ".overs" },
        { "more maidens than overs", [&](auto& c) { bowler(c).maidens = "15"; }, "Invalid Maidens.",
            ".maidens" },
        { "eleven wickets", [&](auto& c) { bowler(c).wickets = "11"; }, "Invalid Wickets.",
            ".wickets" },
        { "negative extras", [&](auto& c) { c.innings[1].extras.byes = "-1"; }, "Invalid Byes.",
            "extras.2.byes" },
        { "a man of the match who did not play", [&](auto& c) { c.award = "nobody"; },
            "Invalid Player of the Match.", "award" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one case's bad value does not carry over into the next.
        CorrectableScorecard now = stored;
        c.change(now);
        const auto failure = CheckScorecardCorrection(stored, now);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, c.message);
        EXPECT_TRUE(failure->place.endsWith(c.placeEnd)) << failure->place.toStdString();
    }

    const std::int64_t last = session->history().lastChange();
    ASSERT_FALSE(CheckScorecardCorrection(stored, stored).has_value());
    // The outcome says that nothing changed, and the number of the last change confirms that the
    // history gained no entry.
    EXPECT_EQ(CorrectImportedScorecard(*session, stored, stored), CorrectionOutcome::Unchanged);
    EXPECT_EQ(session->history().lastChange(), last) << "no line for nothing changed";
}

// A scorecard corrected where the card shows nothing of it (a batter's balls)
// still counts as changed by hand: a later revision of its file is skipped,
// and taken in its place only when asked for, naming it.
TEST_F(ScorecardCorrectionTest, ACorrectedScorecardIsKeptFromALaterRevisionUnlessAsked)
{
    CorrectableScorecard now = stored;
    CorrectableBatter& batter = now.innings[1].batters[0];
    batter.balls = QString::number(batter.balls.toInt() + 1);
    ASSERT_EQ(CorrectImportedScorecard(*session, stored, now), CorrectionOutcome::Corrected);
    EXPECT_TRUE(card() == stored.card) << "the card shows nothing of a batter's balls";

    sql::Statement named(
        session->connection(), "SELECT MatchId, Revision FROM CricsheetMatches WHERE Odi = ?1");
    named.bindInt(1, odi);
    ASSERT_TRUE(named.step());
    // The file is named after the match's identifier, which leads back to the very file this match
    // was imported from.
    const QString file = named.columnQString(0) + ".json";
    QFile original(kRecord + '/' + file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QJsonObject match = QJsonDocument::fromJson(original.readAll()).object();
    QJsonObject meta = match.value("meta").toObject();
    // Only the revision is raised, say from 1 to 2, and the figures stay those of the first
    // import. Any difference from the stored scorecard is therefore the correction's.
    meta.insert("revision", static_cast<int>(named.columnInt(1)) + 1);
    // The object taken out above is a copy, so it has to be put back for the new revision to reach
    // the document.
    match.insert("meta", meta);
    // The later revision goes into the test's own folder under the same file name, leaving the
    // shared record folder as it was.
    const QString revision = folder.path() + '/' + file;
    QFile later(revision);
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    later.write(QJsonDocument(match).toJson());
    // Closing writes out what is still buffered; the import opens the file by its path and must
    // find it whole.
    later.close();

    const ImportReport skipped = ImportCricsheet(*session, { revision });
    ASSERT_EQ(skipped.skipped.size(), 1U);
    EXPECT_EQ(skipped.skipped[0].reason, "changed since import");
    // The scorecard read again equals the corrected one in every box, so the skipped import
    // replaced none of it.
    EXPECT_TRUE(*CorrectableScorecardOf(*session, odi) == now) << "the correction stays";

    ImportChoices takeRevisions;
    // The same file is given again and only this choice differs, so the different result comes
    // from it.
    takeRevisions.takeRevisions = true;
    const ImportReport taken = ImportCricsheet(*session, { revision }, {}, takeRevisions);
    EXPECT_EQ(taken.updated, 1);
    // The report names the replaced correction by the path that was given to the import.
    EXPECT_EQ(taken.replacedCorrections, std::vector<QString> { revision });
    EXPECT_EQ(CorrectableScorecardOf(*session, odi)->innings[1].batters[0].balls,
        stored.innings[1].batters[0].balls)
        << "the file's figures in place of the correction";
}

} // namespace
