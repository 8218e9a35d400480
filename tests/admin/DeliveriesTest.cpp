// Every ball of an imported innings is kept, and adds up to the scorecard.
#include "TestDatabase.h"
#include "cricsheet/CricsheetImport.h"
#include "matches/MatchDeletion.h"
#include "players/PersonInnings.h"
#include "queries/FullScorecard.h"
#include "queries/Records.h"
#include "queries/ScorecardPage.h"
#include "store/InningsBalls.h"
#include "store/OpenTable.h"
#include "store/Partnerships.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Imports real match files into a fresh database, reads back what was stored, and compares it with
// printed figures or with totals counted again straight from the JSON. A test that needs a
// database makes its own TestFolder, imports through ImportCricsheet, and then reads balls,
// scorecards, records or careers from the session. The importing helpers return null when the
// number of stored matches is not the expected one, so callers assert the session before using it.
// The tests of the how-out text and of the packed form need no database. The last two database
// tests also alter stored rows by hand, to check that a second import or a new opening restores
// them.
const QString kFiles = QStringLiteral(ZOREK_CRICSHEET_DIR);

// Runs a query for one number and returns its first column. The -1 for no row at all cannot be
// confused with a real count, since count(*) gives a row even when it finds nothing.
std::int64_t countOf(Session& session, const char* sqlText)
{
    sql::Statement statement(session.connection(), sqlText);
    return statement.step() ? statement.columnInt(0) : -1;
}

// A new database of the folder holding the one match of the file; nothing when
// the file was not stored.
std::unique_ptr<Session> importedAlone(TestFolder& folder, const QString& file)
{
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // A skipped or refused file leaves the count at 0, and the session is then destroyed on
    // return. Callers see only the null pointer, not the reason.
    if (ImportCricsheet(*session, { file }).stored != 1) {
        return nullptr;
    }
    return session;
}

// Moves the session's own matches cursor to the first row and returns its id. The table must hold
// a match, and a caller walking the same table loses its place.
std::int64_t firstMatch(Session& session)
{
    session.matches().moveFirst();
    return session.matches().currentId();
}

// A figure of each place in an innings' order, from its Batting or Bowling rows.
std::map<int, std::pair<int, int>> figures(
    Session& session, const char* sqlText, std::int64_t odi, int innings)
{
    // The query must select the position first and then two figures, and the pair keeps the order
    // of the SELECT. Batting is read as runs then balls, Bowling as balls then runs, to fit the
    // maps the figures are compared with.
    std::map<int, std::pair<int, int>> rows;
    sql::Statement statement(session.connection(), sqlText);
    statement.bindInt(1, odi);
    statement.bindInt(2, innings);
    while (statement.step()) {
        rows[static_cast<int>(statement.columnInt(0))] = { static_cast<int>(statement.columnInt(1)),
            static_cast<int>(statement.columnInt(2)) };
    }
    return rows;
}

// The World Cup final of 2011, ball by ball: each innings' balls add up to its
// total, each batter's to his runs and balls, each bowler's to his figures, and
// its wickets are the card's.
TEST(Deliveries, EveryBallOfAMatchAddsUpToItsScorecard)
{
    // The folder is declared before the session, so the session is destroyed first when the test
    // ends.
    TestFolder folder;
    auto session = importedAlone(folder, kFiles + QStringLiteral("/433606.json"));
    ASSERT_NE(session, nullptr);
    const std::int64_t odi = firstMatch(*session);
    // Indexed by innings - 1, because innings are numbered from 1 in the store.
    const int totals[] = { 274, 277 };
    const int wickets[] = { 6, 4 };
    for (int innings = 1; innings <= 2; ++innings) {
        SCOPED_TRACE(innings);
        const auto balls = ReadInningsBalls(session->connection(), odi, innings);
        ASSERT_TRUE(balls.has_value());
        int total = 0;
        std::map<int, std::pair<int, int>> batters; // runs, balls faced
        std::map<int, std::pair<int, int>> bowlers; // legal balls, runs conceded
        for (const Delivery& ball : balls->deliveries) {
            // The team's total takes the runs off the bat and all the kinds of extras. A ball with
            // four byes adds 4 here but nothing to its batter or its bowler.
            total
                += ball.runs + ball.wides + ball.noBalls + ball.byes + ball.legByes + ball.penalty;
            batters[ball.batter].first += ball.runs;
            // A wide is not a ball faced, but a no-ball is: one wide, one no-ball and one ordinary
            // ball make two balls faced.
            batters[ball.batter].second += ball.wides == 0 ? 1 : 0;
            // Only a ball that is neither a wide nor a no-ball counts towards the bowler's over,
            // so the same three balls give him one legal ball.
            bowlers[ball.bowler].first += ball.wides == 0 && ball.noBalls == 0 ? 1 : 0;
            // Byes, leg byes and penalty runs are not charged to the bowler, which is why his
            // figure can be less than what the team scored off him.
            bowlers[ball.bowler].second += ball.runs + ball.wides + ball.noBalls;
        }
        EXPECT_EQ(total, totals[innings - 1]);
        EXPECT_EQ(balls->wickets.size(), static_cast<std::size_t>(wickets[innings - 1]));
        // The map built from the balls knows only batters who were on strike, so a batter who came
        // in and faced nothing has to be left out of the stored rows too.
        auto batted = figures(*session,
            "SELECT Position, Runs, Balls FROM Batting WHERE Odi = ?1 AND Innings = ?2 AND "
            "Balls > 0",
            odi, innings);
        EXPECT_EQ(batters, batted);
        EXPECT_EQ(bowlers,
            figures(*session,
                "SELECT Position, Balls, Runs FROM Bowling WHERE Odi = ?1 AND Innings = ?2", odi,
                innings));
        // Each ball's wicket names a batter of the innings who is out.
        for (const BallWicket& wicket : balls->wickets) {
            // The batted map leaves out those who faced no ball, so this holds for an innings in
            // which each batter who fell had faced at least one.
            EXPECT_TRUE(batted.contains(wicket.batter)) << wicket.batter;
            // The delivery of a wicket is an index into the deliveries, counted from 0, so it must
            // stay below their number.
            EXPECT_LT(wicket.delivery, balls->deliveries.size());
        }
    }
    // The first ball: Zaheer Khan to Tharanga, Dilshan at the other end.
    const Delivery first = ReadInningsBalls(session->connection(), odi, 1)->deliveries.front();
    // Overs are counted from 0 and the balls within one from 1, so the first ball is 0 and 1. The
    // other three numbers are places in the batting and bowling order, not persons.
    EXPECT_EQ((std::vector<int> {
                  first.over, first.inOver, first.batter, first.nonStriker, first.bowler }),
        (std::vector<int> { 0, 1, 1, 2, 1 }));
    // A ball holds its bowler only as a position, so his name is found through the Bowling row of
    // that position and then the person it points to.
    sql::Statement who(session->connection(),
        "SELECT p.Name FROM Bowling w JOIN People p ON p.Person = w.Person"
        " WHERE w.Odi = ?1 AND w.Innings = 1 AND w.Position = ?2");
    who.bindInt(1, odi);
    who.bindInt(2, first.bowler);
    ASSERT_TRUE(who.step());
    EXPECT_EQ(who.columnQString(0), QStringLiteral("Z KHAN"));
}

// The final's fall of wickets as the printed scorecard gives it, from its balls.
TEST(Deliveries, TheFallOfWicketsOfTheFinalIsThePrintedOne)
{
    TestFolder folder;
    auto session = importedAlone(folder, kFiles + QStringLiteral("/433606.json"));
    ASSERT_NE(session, nullptr);
    const std::int64_t odi = firstMatch(*session);
    const auto scores = [&](int innings) {
        std::vector<int> at;
        for (const FallOfWicket& wicket :
            StoryOf(*ReadInningsBalls(session->connection(), odi, innings)).fall) {
            // The score is the team's when the wicket fell, so the list never goes down within an
            // innings.
            at.push_back(wicket.score);
        }
        return at;
    };
    // The last wicket fell at 248 and the total is 274, so the stand that was not broken added the
    // remaining 26.
    EXPECT_EQ(scores(1), (std::vector<int> { 17, 60, 122, 179, 182, 248 }));
    // The first wicket fell before a run was scored, so a score of 0 is a real entry and must not
    // be dropped as empty.
    EXPECT_EQ(scores(2), (std::vector<int> { 0, 31, 114, 223 }));
    const InningsStory india = StoryOf(*ReadInningsBalls(session->connection(), odi, 2));
    // Four wickets divide the innings into five stands, the last of them still going at the end.
    ASSERT_EQ(india.partnerships.size(), 5U);
    // 277 less the 223 at which the fourth wicket fell is 54.
    EXPECT_EQ(india.partnerships.back().runs, 54) << "Dhoni and Yuvraj, unbroken";
    // Zero marks a stand that no wicket ended.
    EXPECT_EQ(india.partnerships.back().endedByWicket, 0);
    int total = 0;
    for (const int runs : india.runsPerOver) {
        total += runs;
    }
    // The runs of the overs must add up to the whole total, extras included, so no ball may fall
    // outside an over.
    EXPECT_EQ(total, 277);
}

// The final's whole scorecard: each batter as the printed card writes him out,
// the bowlers' figures, the extras and who did not bat.
TEST(Deliveries, TheFinalsFullScorecard)
{
    TestFolder folder;
    auto session = importedAlone(folder, kFiles + QStringLiteral("/433606.json"));
    ASSERT_NE(session, nullptr);
    const auto card = FullScorecardOf(*session, firstMatch(*session));
    ASSERT_TRUE(card.has_value());
    ASSERT_EQ(card->innings.size(), 2U);
    const ScorecardInnings& sriLanka = card->innings[0];
    EXPECT_EQ(sriLanka.total, QStringLiteral("274/6 (50 overs)"));
    QStringList lines;
    for (const ScorecardBatter& batter : sriLanka.batters) {
        // Name, how out, runs and balls are joined into one line, so a single comparison checks
        // the figures together with the order and the number of batters.
        lines.append(batter.name + u' ' + batter.howOut + u' ' + QString::number(batter.runs) + u'('
            + QString::number(batter.balls) + u')');
    }
    EXPECT_EQ(lines,
        (QStringList { QStringLiteral("WU THARANGA c V SEHWAG b Z KHAN 2(20)"),
            QStringLiteral("TM DILSHAN b HARBHAJAN SINGH 33(49)"),
            QStringLiteral("KC SANGAKKARA c MS DHONI b YUVRAJ SINGH 48(67)"),
            QStringLiteral("DPMD JAYAWARDENE not out 103(88)"),
            QStringLiteral("TT SAMARAWEERA lbw b YUVRAJ SINGH 21(34)"),
            QStringLiteral("CK KAPUGEDERA c SK RAINA b Z KHAN 1(5)"),
            QStringLiteral("KMDN KULASEKARA run out (MS DHONI) 32(30)"),
            QStringLiteral("NLTC PERERA not out 22(9)") }));
    // Eight batted and three did not, which makes up the eleven.
    EXPECT_EQ(sriLanka.didNotBat,
        (QStringList { QStringLiteral("SL MALINGA"), QStringLiteral("S RANDIV"),
            QStringLiteral("M MURALITHARAN") }))
        << "in the file's order";
    // The eight batters' runs add up to 262, and 262 + 12 = 274, so these four kinds are all the
    // extras of the innings.
    EXPECT_EQ(sriLanka.wides + sriLanka.noBalls + sriLanka.byes + sriLanka.legByes, 12);
    // Asserted before front() is used, since front() on an empty vector is undefined.
    ASSERT_FALSE(sriLanka.bowlers.empty());
    // The printed order is overs, maidens, runs and wickets. The overs are already text, so they
    // need no conversion.
    EXPECT_EQ(sriLanka.bowlers.front().name + u' ' + sriLanka.bowlers.front().overs + u' '
            + QString::number(sriLanka.bowlers.front().maidens) + u' '
            + QString::number(sriLanka.bowlers.front().runs) + u' '
            + QString::number(sriLanka.bowlers.front().wickets),
        QStringLiteral("Z KHAN 10 3 60 2"));
    EXPECT_EQ(card->innings[1].total, QStringLiteral("277/4 (48.2 overs)"));
    ASSERT_EQ(card->teamSheets.size(), 2U);
    // The first sheet belongs to the side that fielded first, so the sheets cannot be matched to
    // the innings by their index.
    EXPECT_EQ(card->teamSheets[0].second.front(), QStringLiteral("V SEHWAG"));
    EXPECT_EQ(card->teamSheets[0].second.back(), QStringLiteral("S SREESANTH"));
    ASSERT_FALSE(card->officials.empty());
    // The officials come in order of their duty, with an umpire first and the match referee last.
    EXPECT_EQ(card->officials.front().first, QStringLiteral("umpire"));
    EXPECT_EQ(card->officials.back().first, QStringLiteral("match referee"));

    // Its charts: the runs of each over and the worm, both innings over 50 overs.
    const std::vector<BarChart> charts = ScorecardCharts(*card);
    ASSERT_EQ(charts.size(), 2U);
    // The axis runs to 50 overs although the second innings ended after 48.2, so both series share
    // the same categories.
    ASSERT_EQ(charts[0].categories.size(), 50);
    ASSERT_EQ(charts[0].series.size(), 2U);
    int sriLankaRuns = 0;
    for (const int runs : charts[0].series[0].values) {
        sriLankaRuns += runs;
    }
    // The first chart holds the runs of each single over, so its values have to be added up, while
    // the second chart holds running totals.
    EXPECT_EQ(sriLankaRuns, 274);
    // The values are indexed from 0, so 48 is the 49th over, the one in which the chase ended
    // after two balls.
    EXPECT_EQ(charts[1].series[1].values[48], 277) << "India's score after the 49th over";
    EXPECT_EQ(charts[1].series[1].values[49], 0) << "the worm ends with the innings";
    // The worm marks each wicket in its over: 6 and 4, one dot each, and the legend's.
    const auto wickets = [&](std::size_t side) {
        // Each over has a number of marks, so an over with two wickets adds 2 and the sum is the
        // wickets of the side.
        int sum = 0;
        for (const int marks : charts[1].series[side].marks) {
            sum += marks;
        }
        return sum;
    };
    EXPECT_EQ(wickets(0), 6);
    EXPECT_EQ(wickets(1), 4);
    // 6 + 4 wicket dots and one in the legend make 11. The chart of runs per over has no marks,
    // and so no circle either.
    EXPECT_EQ(SvgBarChart(charts[1]).count(QStringLiteral("<circle")), 11);
    EXPECT_EQ(SvgBarChart(charts[0]).count(QStringLiteral("<circle")), 0);
    EXPECT_TRUE(ScorecardPage(*card).contains(QStringLiteral("<svg")));
}

// A scorecard worked out again from the file with another JSON reader: each
// batter's runs, balls, fours and sixes, each bowler's runs and wickets, the
// extras and the wickets that fell, by printed name.
struct FileInnings
{
    // Keyed by the printed name, in upper case and without a number in brackets at its end, so two
    // people printed alike would share one entry.
    std::map<QString, std::vector<int>> batters; // runs, balls, fours, sixes
    std::map<QString, std::vector<int>> bowlers; // runs conceded, wickets
    // Taken from the file's own sum for each ball, so penalty runs are in it too.
    int extras = 0;
    int wickets = 0;
};

// Walks the innings, overs and deliveries of the file and adds up each ball, without using the
// importer's code. The innings come back in the file's order, which lets a caller compare them
// with the card's by index.
std::vector<FileInnings> inningsOfFile(const QString& path)
{
    // Turns a name of the file into the form the database prints: "A Smith (2)" becomes "A SMITH".
    const auto printed = [](QString name) {
        name = name.toUpper();
        static const QRegularExpression mark(QStringLiteral(" \\([0-9]+\\)$"));
        return name.remove(mark);
    };
    // The kinds of wicket that are credited to the bowler. A run out or a retirement is not among
    // them.
    static const QStringList bowlers
        = { QStringLiteral("bowled"), QStringLiteral("caught"), QStringLiteral("caught and bowled"),
              QStringLiteral("lbw"), QStringLiteral("stumped"), QStringLiteral("hit wicket") };
    std::vector<FileInnings> all;
    // A file that is missing or not valid JSON gives an empty object here, and so no innings at
    // all, which the callers notice by the number of innings.
    const QJsonObject root = QJsonDocument::fromJson(FileBytes(path)).object();
    for (const QJsonValue& value : root.value(u"innings").toArray()) {
        const QJsonObject innings = value.toObject();
        // A super over is not an innings of the scorecard. Keeping it would make the numbers of
        // innings differ.
        if (innings.value(u"super_over").toBool()) {
            continue;
        }
        FileInnings one;
        for (const QJsonValue& over : innings.value(u"overs").toArray()) {
            for (const QJsonValue& item : over.toObject().value(u"deliveries").toArray()) {
                const QJsonObject ball = item.toObject();
                const QJsonObject runs = ball.value(u"runs").toObject();
                const QJsonObject extras = ball.value(u"extras").toObject();
                const int bat = runs.value(u"batter").toInt();
                auto& batter = one.batters[printed(ball.value(u"batter").toString())];
                // The first ball of a batter makes four zeros. On later balls the size is already
                // right and the figures are left alone.
                batter.resize(4);
                batter[0] += bat;
                batter[1] += extras.contains(u"wides") ? 0 : 1;
                // The flag is absent on most balls and a missing value reads as false, so a four
                // counts as a boundary unless the file says it was run.
                const bool boundary = !runs.value(u"non_boundary").toBool();
                batter[2] += boundary && bat == 4 ? 1 : 0;
                batter[3] += boundary && bat == 6 ? 1 : 0;
                auto& bowler = one.bowlers[printed(ball.value(u"bowler").toString())];
                bowler.resize(2);
                // The runs off the bat, wides and no-balls are the bowler's. Byes and leg byes go
                // only to the extras below.
                bowler[0]
                    += bat + extras.value(u"wides").toInt() + extras.value(u"noballs").toInt();
                one.extras += runs.value(u"extras").toInt();
                for (const QJsonValue& w : ball.value(u"wickets").toArray()) {
                    const QString kind = w.toObject().value(u"kind").toString();
                    // Every kind that begins with "retired" is kept out of the wickets, "retired
                    // out" included.
                    if (!kind.startsWith(QStringLiteral("retired"))) {
                        ++one.wickets;
                    }
                    bowler[1] += bowlers.contains(kind) ? 1 : 0;
                }
            }
        }
        all.push_back(std::move(one));
    }
    return all;
}

// A new database of the folder holding the 36 matches of the test record.
std::unique_ptr<Session> withTheRecord(TestFolder& folder)
{
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // The number must be exact, because the records are compared with all the files of the folder.
    // One skipped file would otherwise show up as many small differences.
    if (ImportCricsheet(*session, { QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) }).stored != 36) {
        return nullptr;
    }
    return session;
}

// The men's matches of the test record as their files hold them.
std::vector<QJsonObject> menOfTheRecord()
{
    std::vector<QJsonObject> roots;
    for (const QFileInfo& file : QDir(QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR))
                                     .entryInfoList({ QStringLiteral("*.json") })) {
        // Only a match marked as female is left out, so a file that gives no gender is kept.
        const QJsonObject root = QJsonDocument::fromJson(FileBytes(file.filePath())).object();
        if (root.value(u"info").toObject().value(u"gender").toString()
            != QStringLiteral("female")) {
            roots.push_back(root);
        }
    }
    return roots;
}

// Every person's printed name, by the person.
std::map<QString, QString> printedNames(Session& session)
{
    // The identifiers are the same as in the registry of the files, which is what lets the tests
    // below go from a file's name to a person and on to the printed name.
    std::map<QString, QString> names;
    sql::Statement people(session.connection(), "SELECT Person, Name FROM People");
    while (people.step()) {
        names[people.columnQString(0)] = people.columnQString(1);
    }
    return names;
}

// The players' counting records over the men's matches of the test record,
// worked out again from the files with another JSON reader: each person's
// fours, sixes, fifties, ducks, catches (a substitute's apart, a caught and
// bowled the bowler's), stumpings and run outs, by the file's registry of people.
TEST(Deliveries, TheCountingRecordsAgreeWithTheFiles)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    ASSERT_NE(session, nullptr);

    using Counts = std::map<QString, int>; // by the person's identifier
    // Kept by kind so that one loop at the end can compare all of them with the stored records in
    // the same way.
    std::map<RecordKind, Counts> derived;
    for (const QJsonObject& root : menOfTheRecord()) {
        const QJsonObject info = root.value(u"info").toObject();
        const QJsonObject registry = info.value(u"registry").toObject().value(u"people").toObject();
        // Names are only sure within one file, so each is changed at once into the person's
        // identifier, and counts from different matches then meet under the same key.
        const auto id = [&registry](const QJsonValue& name) {
            return registry.value(name.toString()).toString();
        };
        for (const QJsonValue& innings : root.value(u"innings").toArray()) {
            // Runs and dismissals start afresh with each innings, because fifties and ducks belong
            // to one innings. The other counts go straight into the totals over all matches.
            std::map<QString, int> runs;
            std::set<QString> out;
            for (const QJsonValue& over : innings.toObject().value(u"overs").toArray()) {
                for (const QJsonValue& item : over.toObject().value(u"deliveries").toArray()) {
                    const QJsonObject ball = item.toObject();
                    const QJsonObject scored = ball.value(u"runs").toObject();
                    const QString batter = id(ball.value(u"batter"));
                    const int bat = scored.value(u"batter").toInt();
                    runs[batter] += bat;
                    if (!scored.value(u"non_boundary").toBool()) {
                        // Adding 0 still makes an entry for the batter. These zeros are removed
                        // before the comparison.
                        derived[RecordKind::MostFours][batter] += bat == 4 ? 1 : 0;
                        derived[RecordKind::MostSixes][batter] += bat == 6 ? 1 : 0;
                    }
                    for (const QJsonValue& w : ball.value(u"wickets").toArray()) {
                        const QJsonObject wicket = w.toObject();
                        const QString kind = wicket.value(u"kind").toString();
                        // A batter who retired out is out, so his 0 is a duck. One who retired
                        // hurt on 0 is not out and gets none.
                        if (!kind.startsWith(QStringLiteral("retired"))
                            || kind == QStringLiteral("retired out")) {
                            out.insert(id(wicket.value(u"player_out")));
                        }
                        for (const QJsonValue& f : wicket.value(u"fielders").toArray()) {
                            const QJsonObject fielder = f.toObject();
                            // A substitute's catch is left out of the catching record, although
                            // the batter is out all the same.
                            if (kind == QStringLiteral("caught")
                                && !fielder.value(u"substitute").toBool()) {
                                ++derived[RecordKind::MostCatches][id(fielder.value(u"name"))];
                            }
                            if (kind == QStringLiteral("stumped")) {
                                ++derived[RecordKind::MostStumpings][id(fielder.value(u"name"))];
                            }
                            // Each fielder named in the run out gets one, so a run out by two
                            // fielders adds one to both.
                            if (kind == QStringLiteral("run out")
                                && !fielder.value(u"substitute").toBool()) {
                                ++derived[RecordKind::MostRunOuts][id(fielder.value(u"name"))];
                            }
                        }
                        // Counted outside the loop over the fielders and credited to the bowler of
                        // the ball, so it does not depend on whether the file names a fielder.
                        if (kind == QStringLiteral("caught and bowled")) {
                            ++derived[RecordKind::MostCatches][id(ball.value(u"bowler"))];
                        }
                    }
                }
            }
            // Out without facing a ball (run out at the other end) is a duck too.
            for (const QString& batter : out) {
                // Adds a 0 only for a batter who has no entry yet, and leaves the runs of the
                // others as they are.
                runs.try_emplace(batter, 0);
            }
            for (const auto& [batter, total] : runs) {
                // 50 to 99 is a fifty, while 100 and more is not counted here. A batter with 120
                // adds nothing.
                derived[RecordKind::MostFifties][batter] += total >= 50 && total < 100 ? 1 : 0;
                // A batter on 0 who was not out does not have a duck, so both conditions are
                // needed.
                derived[RecordKind::MostDucks][batter]
                    += total == 0 && out.contains(batter) ? 1 : 0;
            }
        }
    }

    // The record's rows, by the person their printed name is.
    std::map<QString, QString> personOf;
    // The record shows printed names, so the map is turned round. This needs each name to belong
    // to one person, since a second one would replace the first.
    for (const auto& [person, name] : printedNames(*session)) {
        personOf[name] = person;
    }
    for (auto& [kind, counts] : derived) {
        SCOPED_TRACE(RecordKindName(kind).toStdString());
        // The record lists only players who have at least one, so the zeros made while counting
        // would make the maps unequal.
        std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
        Counts stored;
        // The default filter has to bring back every player of the record, because the whole map
        // is compared and not only its top.
        for (const RecordRow& row : RecordOfPlayers(session->connection(), kind, {})) {
            stored[personOf.at(row.person)] = row.figure.toInt();
        }
        EXPECT_EQ(stored, counts);
        // Two empty maps are equal, so without this a kind that was never counted would pass.
        EXPECT_FALSE(counts.empty());
    }
}

// The highest partnerships of the record come from its balls: the top ten equal
// the pairs worked out again from the files, a pair being the two at the crease
// until either changes, its runs every run scored meanwhile.
TEST(Deliveries, TheHighestPartnershipsAreThoseOfTheFiles)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    ASSERT_NE(session, nullptr);
    const std::map<QString, QString> nameOf = printedNames(*session);
    // Sorted from the highest down, so the first ten are the top ten. A multiset keeps stands of
    // equal runs apart.
    std::multiset<int, std::greater<>> runs;
    std::map<int, int> bestForWicket; // the wicket a stand was for: its most runs
    std::map<QStringList, int> byPair; // the two persons, in order: their stands' runs
    // Below zero, so that even a stand of 0 can be the best so far.
    int best = -1;
    QStringList bestPair;
    for (const QJsonObject& root : menOfTheRecord()) {
        const QJsonObject info = root.value(u"info").toObject();
        const QJsonObject registry = info.value(u"registry").toObject().value(u"people").toObject();
        for (const QJsonValue& innings : root.value(u"innings").toArray()) {
            QStringList pair;
            int scored = 0;
            int fallen = 0; // wickets down, a batter retired apart
            int forWicket = 1;
            // Enters the stand that has just ended into all the tallies. Before the first ball the
            // pair is empty, and then nothing is entered.
            const auto close = [&] {
                if (!pair.isEmpty()) {
                    runs.insert(scored);
                    bestForWicket[forWicket] = std::max(bestForWicket[forWicket], scored);
                    byPair[pair] += scored;
                    // Only a higher stand replaces the best, so of two equal ones the earlier is
                    // kept.
                    if (scored > best) {
                        best = scored;
                        bestPair = pair;
                    }
                }
            };
            for (const QJsonValue& over : innings.toObject().value(u"overs").toArray()) {
                for (const QJsonValue& item : over.toObject().value(u"deliveries").toArray()) {
                    const QJsonObject ball = item.toObject();
                    QStringList now { registry.value(ball.value(u"batter").toString()).toString(),
                        registry.value(ball.value(u"non_striker").toString()).toString() };
                    // Sorted, so that the two changing ends after a single is not taken for a new
                    // pair.
                    now.sort();
                    if (now != pair) {
                        close();
                        pair = now;
                        scored = 0;
                        // Fixed as the stand begins: with two down it is for the third wicket, and
                        // a wicket falling on its last ball does not change that.
                        forWicket = fallen + 1;
                    }
                    // The total of the ball, so extras count for the stand although no batter is
                    // credited with them.
                    scored += ball.value(u"runs").toObject().value(u"total").toInt();
                    for (const QJsonValue& out : ball.value(u"wickets").toArray()) {
                        const QString kind = out.toObject().value(u"kind").toString();
                        // A batter who leaves hurt ends the pair but is no wicket. With one down,
                        // the pair before and the pair after him are both for the second wicket.
                        fallen += kind == u"retired hurt" || kind == u"retired not out" ? 0 : 1;
                    }
                }
            }
            // The last stand has no ball after it to show a change of pair, so it is entered here.
            close();
        }
    }
    RecordFilter top;
    top.limit = 10;
    const std::vector<RecordRow> rows
        = RecordOfPlayers(session->connection(), RecordKind::HighestPartnerships, top);
    ASSERT_EQ(rows.size(), 10U);
    // Needs at least ten stands in the files, since next() must not go past the end.
    std::vector<int> fromFiles(runs.begin(), std::next(runs.begin(), 10));
    std::vector<int> fromRecord;
    for (const RecordRow& row : rows) {
        // An unbroken stand is written with a star, so "54*" is cut to "54" before it is read as a
        // number.
        fromRecord.push_back(row.figure.chopped(row.figure.endsWith(u'*') ? 1 : 0).toInt());
    }
    EXPECT_EQ(fromRecord, fromFiles);
    // The highest, by its two batters' printed names.
    ASSERT_EQ(bestPair.size(), 2);
    // Both sides are sorted because the row may name the two batters in either order.
    QStringList expected { nameOf.at(bestPair[0]), nameOf.at(bestPair[1]) };
    QStringList shown = rows.front().person.split(QStringLiteral(" & "));
    expected.sort();
    shown.sort();
    EXPECT_EQ(shown, expected);
    // The highest stand was made in one match, so its row can also tell the ground. The runs of a
    // pair are added over many matches.
    EXPECT_TRUE(IsOneMatchRecord({ RecordKind::HighestPartnerships, std::nullopt }));
    EXPECT_FALSE(rows.front().about.ground.isEmpty());

    // The pairs by all their stands' runs: the most is the files' most.
    int mostByAPair = 0;
    QStringList mostPair;
    for (const auto& [pair, total] : byPair) {
        // Adds up over all the stands of two persons, whichever wickets they were for. The first
        // pair wins a tie.
        if (total > mostByAPair) {
            mostByAPair = total;
            mostPair = pair;
        }
    }
    RecordFilter firstPair;
    firstPair.limit = 1;
    const std::vector<RecordRow> pairRows
        = RecordOfPlayers(session->connection(), RecordKind::MostPartnershipRuns, firstPair);
    ASSERT_EQ(pairRows.size(), 1U);
    EXPECT_EQ(pairRows.front().figure, QString::number(mostByAPair));
    QStringList pairNames = pairRows.front().person.split(QStringLiteral(" & "));
    QStringList expectedNames { nameOf.at(mostPair[0]), nameOf.at(mostPair[1]) };
    pairNames.sort();
    expectedNames.sort();
    EXPECT_EQ(pairNames, expectedNames);
    EXPECT_FALSE(IsPersonRecord({ RecordKind::MostPartnershipRuns, std::nullopt }));

    // For one wicket: the stands that began with that many down, less one.
    for (const int wicket : { 1, 2, 5, 10 }) {
        SCOPED_TRACE(wicket);
        RecordFilter one;
        one.wicket = wicket;
        one.limit = 1;
        const std::vector<RecordRow> highest
            = RecordOfPlayers(session->connection(), RecordKind::HighestPartnerships, one);
        // If no stand of the files was for this wicket, the record must be empty too. Asking with
        // contains() first avoids making an entry of 0.
        ASSERT_EQ(highest.size(), bestForWicket.contains(wicket) ? 1U : 0U);
        if (!highest.empty()) {
            const QString figure = highest.front().figure;
            EXPECT_EQ(figure.chopped(figure.endsWith(u'*') ? 1 : 0).toInt(), bestForWicket[wicket]);
        }
    }
}

// Three real matches, figure by figure against their files: a rain-ruled chase,
// an innings with a batter retired, and a women's ODI.
TEST(Deliveries, ThreeScorecardsFigureByFigureAgainstTheirFiles)
{
    const QString record = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);
    const QStringList paths = { record + QStringLiteral("/1144489.json"),
        kFiles + QStringLiteral("/1000895.json"), record + QStringLiteral("/1334414.json") };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // A new folder for each path, so the first match of the database is the one just imported.
        TestFolder folder;
        auto session = importedAlone(folder, path);
        ASSERT_NE(session, nullptr);
        const auto card = FullScorecardOf(*session, firstMatch(*session));
        ASSERT_TRUE(card.has_value());
        const std::vector<FileInnings> file = inningsOfFile(path);
        // Asserted because the loop below uses one index for both lists.
        ASSERT_EQ(card->innings.size(), file.size());
        for (std::size_t i = 0; i < file.size(); ++i) {
            const ScorecardInnings& innings = card->innings[i];
            std::map<QString, std::vector<int>> batters;
            for (const ScorecardBatter& b : innings.batters) {
                // A batter who only stood at the other end is on the card but not in the file's
                // map, so those without a ball faced are left out on both sides.
                if (b.balls > 0) {
                    batters[b.name] = { b.runs, b.balls, b.fours, b.sixes };
                }
            }
            std::map<QString, std::vector<int>> fileBatters;
            for (const auto& [name, figures] : file[i].batters) {
                // A batter who received nothing but wides is in the file's map with no balls
                // faced, and has to go as well.
                if (figures[1] > 0) {
                    fileBatters[name] = figures;
                }
            }
            EXPECT_EQ(batters, fileBatters) << "innings " << i + 1;
            std::map<QString, std::vector<int>> bowlers;
            for (const ScorecardBowler& b : innings.bowlers) {
                // Runs before wickets, the order in which inningsOfFile fills its two figures.
                bowlers[b.name] = { b.runs, b.wickets };
            }
            EXPECT_EQ(bowlers, file[i].bowlers) << "innings " << i + 1;
            // All five kinds are added, since the file's figure has the penalty runs in it.
            EXPECT_EQ(
                innings.byes + innings.legByes + innings.wides + innings.noBalls + innings.penalty,
                file[i].extras);
            // Retirements are no wickets in the file's count, so they must not be in the fall of
            // wickets either.
            EXPECT_EQ(static_cast<int>(innings.story.fall.size()), file[i].wickets);
        }
    }
}

TEST(Deliveries, HowABatterWasOutAsAScorecardWritesIt)
{
    // The flag beside each name says whether the fielder was a substitute, which is written as
    // "sub (Brown)" in place of the plain name.
    const std::vector<std::pair<QString, bool>> smith { { QStringLiteral("Smith"), false } };
    const std::vector<std::pair<QString, bool>> sub { { QStringLiteral("Brown"), true } };
    const std::vector<std::pair<QString, bool>> two { { QStringLiteral("Smith"), false },
        { QStringLiteral("Brown"), false } };
    EXPECT_EQ(HowOutText(QStringLiteral("caught"), true, QStringLiteral("Jones"), smith),
        QStringLiteral("c Smith b Jones"));
    EXPECT_EQ(HowOutText(QStringLiteral("caught"), true, QStringLiteral("Jones"), sub),
        QStringLiteral("c sub (Brown) b Jones"));
    EXPECT_EQ(HowOutText(QStringLiteral("caught and bowled"), true, QStringLiteral("Jones"), {}),
        QStringLiteral("c & b Jones"));
    EXPECT_EQ(HowOutText(QStringLiteral("stumped"), true, QStringLiteral("Jones"), smith),
        QStringLiteral("st Smith b Jones"));
    EXPECT_EQ(HowOutText(QStringLiteral("lbw"), true, QStringLiteral("Jones"), {}),
        QStringLiteral("lbw b Jones"));
    EXPECT_EQ(HowOutText(QStringLiteral("bowled"), true, QStringLiteral("Jones"), {}),
        QStringLiteral("b Jones"));
    EXPECT_EQ(HowOutText(QStringLiteral("hit wicket"), true, QStringLiteral("Jones"), {}),
        QStringLiteral("hit wicket b Jones"));
    // No bowler is named for a run out. Its fielders are put in brackets and joined by a stroke,
    // in the order given.
    EXPECT_EQ(HowOutText(QStringLiteral("run out"), true, QStringLiteral(""), two),
        QStringLiteral("run out (Smith/Brown)"));
    EXPECT_EQ(
        HowOutText(QStringLiteral(""), false, QStringLiteral(""), {}), QStringLiteral("not out"));
    // The batter is not out, yet the card says why he left, so the kind comes before the flag
    // here.
    EXPECT_EQ(HowOutText(QStringLiteral("retired hurt"), false, QStringLiteral(""), {}),
        QStringLiteral("retired hurt"));
    // A kind without a short form is written out as it is.
    EXPECT_EQ(HowOutText(QStringLiteral("obstructing the field"), true, QStringLiteral(""), {}),
        QStringLiteral("obstructing the field"));
}

// Every imported player's innings list sums to his career: runs, not outs,
// wickets and runs conceded, over 36 real matches.
TEST(Deliveries, EveryPlayersInningsListSumsToHisCareer)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // Asserted first, so that a failed import is reported as such and not as a long list of wrong
    // careers.
    ASSERT_GT(ImportCricsheet(*session, { QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR) }).stored, 30);
    OpenTable& players = session->players();
    int checked = 0;
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        const QString name = players.text(u"Name");
        SCOPED_TRACE(name.toStdString());
        // The list is built anew from the innings of the player, while the columns below are the
        // career figures the table shows, so the two ways have to agree.
        const PersonInningsList list = PersonInningsOf(session->connection(), name);
        // The table gives its columns as text, so the sums are turned into text before comparing.
        EXPECT_EQ(QString::number(list.runs), players.text(u"Runs"));
        EXPECT_EQ(QString::number(list.notOuts), players.text(u"Notout"));
        EXPECT_EQ(QString::number(list.wickets), players.text(u"Wkts"));
        EXPECT_EQ(QString::number(list.runsConceded), players.text(u"BowlRuns"));
        ++checked;
    }
    // A loop over an empty table checks nothing and would pass, so the number of players is
    // checked too.
    EXPECT_GT(checked, 300);
}

// The packed form gives back every value, and a form cut short is refused.
TEST(Deliveries, PackedBallsComeBackAsTheyWereAndDamageIsRefused)
{
    // The second ball has 4095 and 300 among its values, which do not fit in one byte, and so
    // shows whether larger numbers survive the packing.
    const std::vector<Delivery> balls = { { 0, 1, 1, 2, 1, 4, 0, 0, 0, 0, 0, true },
        { 49, 7, 4095, 11, 300, 0, 5, 1, 4, 2, 5, false } };
    EXPECT_EQ(UnpackDeliveries(PackDeliveries(balls)), balls);
    const std::vector<BallWicket> wickets = { { 0, 1, QStringLiteral("caught and bowled") },
        { 7, 11, QStringLiteral("retired hurt") } };
    EXPECT_EQ(UnpackBallWickets(PackBallWickets(wickets)), wickets);
    // With its last byte gone the form must be refused with StoreError, and not give back the
    // balls that could still be read.
    EXPECT_THROW(UnpackDeliveries(PackDeliveries(balls).chopped(1)), StoreError);
    EXPECT_THROW(UnpackBallWickets(PackBallWickets(wickets).chopped(1)), StoreError);
}

// A match stored before its balls were kept gets them from the same file, and
// nothing else changes; a deleted match takes its balls along.
TEST(Deliveries, AnEarlierImportGetsItsBallsAndADeletionTakesThem)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const QStringList files
        = { kFiles + QStringLiteral("/433606.json"), kFiles + QStringLiteral("/433605.json") };
    ASSERT_EQ(ImportCricsheet(*session, files).stored, 2);
    const auto stored = [&] {
        std::vector<InningsBalls> all;
        OpenTable& matches = session->matches();
        for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
            for (int innings = 1; innings <= 2; ++innings) {
                // An innings without balls is passed over, so the length of the list shows how
                // many innings have theirs.
                if (auto balls
                    = ReadInningsBalls(session->connection(), matches.currentId(), innings)) {
                    all.push_back(std::move(*balls));
                }
            }
        }
        return all;
    };
    const std::vector<InningsBalls> before = stored();
    // Two matches of two innings each.
    ASSERT_EQ(before.size(), 4U);
    const auto spells = [&] {
        std::vector<std::int64_t> figures;
        sql::Statement all(session->connection(),
            "SELECT OverBalls, Maidens FROM Bowling ORDER BY Odi, Innings, Position");
        while (all.step()) {
            // Two figures in one number: 60 balls and 3 maidens become 6003. This stays clear as
            // long as a spell has fewer than 100 maidens.
            figures.push_back(all.columnInt(0) * 100 + all.columnInt(1));
        }
        return figures;
    };
    const std::vector<std::int64_t> spellsBefore = spells();
    // Reads the careers afresh at each call, so it serves for the state before and again after the
    // second import.
    const auto careersBefore = [&] {
        std::vector<QString> rows;
        OpenTable& players = session->players();
        for (players.moveFirst(); !players.eof(); players.moveNext()) {
            rows.push_back(players.text(u"Overs") + u' ' + players.text(u"Md") + u' '
                + players.text(u"Economy"));
        }
        return rows;
    };
    const std::vector<QString> careers = careersBefore();
    const auto places = [&] {
        std::vector<std::int64_t> all;
        sql::Statement rows(
            session->connection(), "SELECT Place FROM TeamSheets ORDER BY Odi, Person");
        while (rows.step()) {
            // A missing place becomes -1, so that it differs from any real place when the lists
            // are compared.
            all.push_back(rows.isNull(0) ? -1 : rows.columnInt(0));
        }
        return all;
    };
    const std::vector<std::int64_t> placesBefore = places();
    // As imports of the layouts before left them: the first match without balls,
    // its spells counted by their legal balls and maidens only of six legal balls;
    // both without their XIs' places.
    session->writeTogether([&] {
        sql::Connection& db = session->connection();
        // Takes away the balls of the first match only. The second keeps its own, which shows that
        // a match is also brought up to date for its missing places alone.
        sql::Statement first(db, "DELETE FROM InningsBalls WHERE Odi = ?1");
        first.bindInt(1, firstMatch(*session));
        first.run();
        sql::Statement spells(
            db, "UPDATE Bowling SET OverBalls = Balls, Maidens = 0 WHERE Odi = ?1");
        spells.bindInt(1, firstMatch(*session));
        spells.run();
        // Without a WHERE, so both matches lose their places and both have something to be
        // updated.
        db.execute("UPDATE TeamSheets SET Place = NULL");
    });
    // Counted after the rows were altered by hand, so the comparison below sees only what the
    // second import writes.
    const std::int64_t history
        = countOf(*session, "SELECT count(*) FROM History WHERE TableName = 'ODI'");
    const ImportReport again = ImportCricsheet(*session, files);
    // Both matches are known already, so they are updated and none is stored a second time.
    EXPECT_EQ(again.updated, 2);
    EXPECT_EQ(again.stored, 0);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(spells(), spellsBefore) << "the spells as the balls count them";
    EXPECT_EQ(places(), placesBefore) << "each player's place in his XI";
    EXPECT_EQ(careersBefore(), careers);
    EXPECT_EQ(countOf(*session, "SELECT count(*) FROM History WHERE TableName = 'ODI'"), history)
        << "no card changed";
    // Nothing is lacking any more, so a third import of the same files skips both.
    EXPECT_EQ(ImportCricsheet(*session, files).skipped.size(), 2U) << "and once is enough";

    ASSERT_TRUE(DeleteMatch(*session, firstMatch(*session)));
    // The other match keeps the balls of its two innings, one row for each.
    EXPECT_EQ(countOf(*session, "SELECT count(*) FROM InningsBalls"), 2);
}

} // namespace

namespace {

// A file whose matches were imported before the stands were kept gets them from
// their balls as it opens, the same as an import keeps them, and the
// partnership records read alike.
TEST(Deliveries, TheStandsOfMatchesImportedBeforeAreWorkedOutAsTheFileOpens)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    ASSERT_NE(session, nullptr);
    // Joins all the columns of each row into one text, whatever their number, so a column added
    // later is compared as well. The fixed order makes two readings comparable.
    const auto stands = [](sql::Connection& connection) {
        std::vector<std::string> rows;
        sql::Statement read(connection, "SELECT * FROM Stands ORDER BY Odi, Innings, Number");
        while (read.step()) {
            std::string row;
            for (int c = 0; c < read.columnCount(); ++c) {
                row += std::string(read.columnText(c)) + '|';
            }
            rows.push_back(row);
        }
        return rows;
    };
    const std::vector<std::string> kept = stands(session->connection());
    // Makes sure there are stands to lose, since two empty lists would be equal too.
    ASSERT_GT(kept.size(), 300U);
    const RecordChoice highest { RecordKind::HighestPartnerships, std::nullopt };
    const std::vector<RecordRow> record = RecordOf(session->connection(), highest, {});
    // Removes the table and sets the version number that SQLite keeps in the file, so that the
    // next opening meets a file as it was before the stands were kept.
    session->connection().execute("DROP TABLE Stands");
    session->connection().execute("PRAGMA user_version = 9");
    // The old session is given up before the file is opened again, so what is read next comes from
    // the new opening.
    session.reset();

    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(stands(session->connection()), kept);
    // The record taken before the table was dropped must come back row for row, not only the
    // stands it is read from.
    EXPECT_EQ(RecordOf(session->connection(), highest, {}), record);
}

} // namespace
