// The record beyond the card: scorecards, people and careers from imported files.
// The made-up match files are written with plain literals for their keys.
#undef QT_NO_CAST_FROM_ASCII
#include "TestDatabase.h"
#include "cricsheet/CricsheetImport.h"
#include "cricsheet/ImportedCard.h"
#include "cricsheet/PrintedNames.h"
#include "matches/MatchDeletion.h"
#include "players/PersonInnings.h"
#include "players/PlayerRecords.h"
#include "players/RecordCoverage.h"
#include "queries/RecordCharts.h"
#include "queries/RecordNames.h"
#include "queries/RecordPage.h"
#include "queries/Records.h"
#include "store/Grounds.h"
#include "store/History.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PlayerColumns.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <zip.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kRecord = QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR);
// The digest 1000887.json's card has been stored with since digests were kept.
constexpr const char* kCardDigestOf1000887
    = "70cc2a5c90782d25824d5bc53cd1f7c7beed6b74999afabc131d88435ea6800e";

// One ball of a made-up match, as a Cricsheet file writes it.
struct Ball
{
    const char* batter;
    const char* nonStriker;
    const char* bowler;
    int bat = 0;
    int wides = 0;
    int noBalls = 0;
    const char* kind = nullptr; // a wicket's kind
    const char* playerOut = nullptr;
    const char* fielder = nullptr;
    bool substitute = false;
    bool nonBoundary = false; // a four (or six) the batters ran
};

using Over = std::vector<Ball>;

QJsonArray inningsOf(const char* team, const std::vector<Over>& overs)
{
    QJsonArray list;
    int number = 0;
    for (const Over& over : overs) {
        QJsonArray deliveries;
        for (const Ball& b : over) {
            QJsonObject ball { { "batter", b.batter }, { "non_striker", b.nonStriker },
                { "bowler", b.bowler },
                { "runs",
                    QJsonObject { { "batter", b.bat }, { "extras", b.wides + b.noBalls },
                        { "total", b.bat + b.wides + b.noBalls } } } };
            if (b.nonBoundary) {
                ball.insert(QStringLiteral("runs"),
                    QJsonObject { { "batter", b.bat }, { "extras", b.wides + b.noBalls },
                        { "total", b.bat + b.wides + b.noBalls }, { "non_boundary", true } });
            }
            if (b.wides || b.noBalls) {
                ball.insert(QStringLiteral("extras"),
                    b.wides ? QJsonObject { { "wides", b.wides } }
                            : QJsonObject { { "noballs", b.noBalls } });
            }
            if (b.kind) {
                QJsonObject wicket { { "kind", b.kind }, { "player_out", b.playerOut } };
                if (b.fielder) {
                    QJsonObject fielder { { "name", b.fielder } };
                    if (b.substitute) {
                        fielder.insert(QStringLiteral("substitute"), true);
                    }
                    wicket.insert(QStringLiteral("fielders"), QJsonArray { fielder });
                }
                ball.insert(QStringLiteral("wickets"), QJsonArray { wicket });
            }
            deliveries.append(ball);
        }
        list.append(QJsonObject { { "over", number++ }, { "deliveries", deliveries } });
    }
    return QJsonArray { QJsonObject { { "team", team }, { "overs", list } } };
}

// A match of Aland (A1 to A11) against Bland (B1 to B11, and S1 a substitute),
// every person in the registry under an identifier of eight hexadecimal digits
// made of the name ("A4" is "0000a004", "S1" "00005001").
QString identifierOf(const QString& name)
{
    const QString side = name.left(1) == u'S' ? QStringLiteral("5") : name.left(1).toLower();
    return QStringLiteral("0000") + side + name.mid(1).rightJustified(3, u'0');
}

// blandEleventh, when given, plays for Bland in B11's place.
QByteArray matchFile(const char* date, const std::vector<Over>& first,
    const std::vector<Over>& second, const char* result, int revision = 1,
    const char* blandEleventh = nullptr, const char* gender = "male")
{
    QJsonObject registry;
    QJsonArray aland;
    QJsonArray bland;
    for (int i = 1; i <= 11; ++i) {
        aland.append(QStringLiteral("A%1").arg(i));
        bland.append(i == 11 && blandEleventh != nullptr ? QString::fromLatin1(blandEleventh)
                                                         : QStringLiteral("B%1").arg(i));
    }
    for (const auto& list : { aland, bland }) {
        for (const auto& name : list) {
            registry.insert(name.toString(), identifierOf(name.toString()));
        }
    }
    registry.insert(QStringLiteral("S1"), identifierOf(QStringLiteral("S1")));
    const QJsonObject info { { "match_type", "ODI" }, { "dates", QJsonArray { date } },
        { "teams", QJsonArray { "Aland", "Bland" } }, { "venue", "Home Ground" },
        { "gender", gender },
        { "toss", QJsonObject { { "winner", "Aland" }, { "decision", "bat" } } },
        { "outcome",
            QJsonObject { { "winner", "Aland" }, { "by", QJsonObject { { "runs", 11 } } } } },
        { "player_of_match", QJsonArray { "B4" } }, { "event", QJsonObject { { "name", result } } },
        { "players", QJsonObject { { "Aland", aland }, { "Bland", bland } } },
        { "registry", QJsonObject { { "people", registry } } } };
    QJsonArray innings = inningsOf("Aland", first);
    innings.append(inningsOf("Bland", second).at(0));
    return QJsonDocument(QJsonObject { { "meta", QJsonObject { { "revision", revision } } },
                             { "info", info }, { "innings", innings } })
        .toJson();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed assertion returns from this helper but not from the test that called it. The file
    // is closed, and its bytes written out, when the helper ends.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

Over dots(const char* batter, const char* other, const char* bowler, int count = 6)
{
    // The same batter stays on strike for the whole over, so six dots count as six balls faced by
    // one person.
    return Over(static_cast<std::size_t>(count), Ball { batter, other, bowler });
}

// Bland's reply: one run, then a maiden.
const std::vector<Over> kReply
    = { { Ball { "B1", "B2", "A9", 1 }, Ball { "B2", "B1", "A9" }, Ball { "B2", "B1", "A9" },
            Ball { "B2", "B1", "A9" }, Ball { "B2", "B1", "A9" }, Ball { "B2", "B1", "A9" } },
          dots("B2", "B1", "A10") };

std::map<QString, PlayerRecord> careersIn(Session& session)
{
    // The map is keyed by printed name, so two rows with the same name fall into one entry. The
    // printed-name test relies on this when it compares the map's size with the number of rows.
    std::map<QString, PlayerRecord> careers;
    OpenTable& players = session.players();
    const PlayerColumns columns(players);
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        const PlayerRecord record = columns.read(players);
        careers[record.name.value_or(QString())] = record;
    }
    return careers;
}

QString value(const PlayerRecord& record, PlayerField field)
{
    // A field without a value gives "<missing>", which keeps it apart from a field that holds
    // empty text.
    return FieldOf(record, field).value_or(QStringLiteral("<missing>"));
}

// A figure of a player's career, as the player table holds it.
struct CareerCase
{
    const char* name;
    PlayerField field;
    const char* expected;
};

void expectCareers(
    const std::map<QString, PlayerRecord>& careers, std::span<const CareerCase> cases)
{
    for (const CareerCase& c : cases) {
        const auto it = careers.find(QString::fromLatin1(c.name));
        ASSERT_NE(it, careers.end()) << c.name;
        EXPECT_EQ(value(it->second, c.field), QString::fromLatin1(c.expected))
            << c.name << " field " << static_cast<int>(c.field);
    }
}

TEST(WholeMatch, CareersFollowTheScorersRules)
{
    TestFolder folder;
    const std::vector<Over> first = {
        dots("A1", "A2", "B1"), // a maiden
        { Ball { "A1", "A2", "B2" }, Ball { "A1", "A2", "B2" }, Ball { "A1", "A2", "B2" },
            Ball { "A1", "A2", "B3" }, Ball { "A1", "A2", "B3" },
            Ball { "A1", "A2", "B3" } }, // shared: no maiden
        { Ball { "A1", "A2", "B1", 4 }, Ball { "A1", "A2", "B1", 6 },
            Ball { "A1", "A2", "B1", 0, 1 }, Ball { "A1", "A2", "B1", 0, 0, 1 },
            Ball { "A1", "A2", "B1", 0, 0, 0, "retired hurt", "A1" },
            // Run out at the other end without facing a ball.
            Ball { "A3", "A2", "B1", 0, 0, 0, "run out", "A2", "B5" },
            // A substitute's catch is nobody's of the XI.
            Ball { "A3", "A4", "B1", 0, 0, 0, "caught", "A3", "S1", true },
            Ball { "A4", "A5", "B1" } },
        { Ball { "A4", "A5", "B4", 0, 0, 0, "caught and bowled", "A4" },
            Ball { "A5", "A6", "B4", 0, 0, 0, "caught", "A5", "B6" },
            Ball { "A6", "A7", "B4", 0, 0, 0, "bowled", "A6" },
            Ball { "A7", "A8", "B4", 0, 0, 0, "lbw", "A7" },
            Ball { "A8", "A9", "B4", 0, 0, 0, "stumped", "A8", "B7" }, Ball { "A9", "A10", "B4" } },
    };
    // Later: A1 makes the same score out, B1 takes a wicket for fewer runs.
    const std::vector<Over> later = {
        { Ball { "A1", "A2", "B1", 4 }, Ball { "A1", "A2", "B1", 6 },
            Ball { "A1", "A2", "B1", 0, 0, 0, "bowled", "A1" }, Ball { "A2", "A3", "B1" },
            Ball { "A2", "A3", "B1" }, Ball { "A2", "A3", "B1" } },
        dots("A2", "A3", "B2"),
    };
    QDir(folder.path()).mkdir(QStringLiteral("files"));
    const QString files = folder.path() + QStringLiteral("/files/");
    WriteFile(files + QStringLiteral("1.json"), matchFile("2020-01-01", first, kReply, "Cup"));
    WriteFile(files + QStringLiteral("2.json"), matchFile("2020-02-01", later, kReply, "Cup"));
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { files });
    ASSERT_EQ(report.stored, 2) << (report.skipped.empty()
            ? ""
            : report.skipped[0].reason.toStdString());
    EXPECT_EQ(report.careers, 22);
    const auto careers = careersIn(*session);

    using F = PlayerField;
    const CareerCase cases[] = {
        // Retired hurt is not out; the best score made out and not out is not out.
        { "A1", F::Matches, "2" },
        { "A1", F::Innings, "2" },
        { "A1", F::NotOuts, "1" },
        { "A1", F::Runs, "20" },
        { "A1", F::BallsFaced, "19" },
        { "A1", F::Highest, "10*" },
        { "A1", F::Average, "20.00" },
        // Out without facing a ball: an innings all the same.
        { "A2", F::Innings, "2" },
        { "A2", F::BallsFaced, "9" },
        { "A2", F::NotOuts, "1" },
        { "A2", F::Highest, "0*" },
        // Wides and no-balls are the bowler's; a shared over is nobody's maiden.
        { "B1", F::Overs, "3" },
        { "B1", F::Maidens, "1" },
        { "B1", F::RunsConceded, "22" },
        { "B1", F::Wickets, "2" },
        { "B1", F::Best, "1/10" },
        { "B1", F::Economy, "7.33" },
        { "B1", F::BowlAverage, "11.00" },
        { "B2", F::Overs, "1.3" },
        { "B2", F::Maidens, "1" },
        { "B3", F::Overs, "0.3" },
        { "B3", F::Maidens, "0" },
        { "B3", F::BowlAverage, "<missing>" },
        // Five wickets in an innings; caught and bowled is a catch too.
        { "B4", F::Wickets, "5" },
        { "B4", F::Fives, "1" },
        { "B4", F::Best, "5/0" },
        { "B4", F::Catches, "1" },
        { "B4", F::ManOfMatch, "2" },
        { "B6", F::Catches, "1" },
        { "B7", F::Catches, "0" },
        { "B5", F::Catches, "0" },
        { "A9", F::Maidens, "0" },
        { "A10", F::Maidens, "2" },
        { "B1", F::LastOpponent, "ALAND" },
        { "B1", F::LastDate, "01/02/2020" },
        { "B1", F::Nation, "BLAND" },
        { "A1", F::BatHand, "<missing>" },
    };
    expectCareers(careers, cases);
    EXPECT_FALSE(careers.contains(QStringLiteral("S1"))) << "a substitute is in no XI";

    // What the record covers of a player, with the stumpings the player table
    // has no column for; a player typed by hand has no record.
    const auto keeper = RecordCoverageOf(session->connection(), QStringLiteral("B7"));
    ASSERT_TRUE(keeper.has_value());
    EXPECT_EQ(keeper->stumpings, 1);
    EXPECT_EQ(CoverageText(*keeper), QStringLiteral("from 2 imported matches, 2020"));
    EXPECT_EQ(RecordCoverageOf(session->connection(), QStringLiteral("B6"))->stumpings, 0)
        << "a catch is no stumping";
    EXPECT_FALSE(RecordCoverageOf(session->connection(), QStringLiteral("NOBODY")).has_value());
    EXPECT_EQ(CoverageText({ 274, 2008, 2023, 0 }),
        QString::fromUtf8("from 274 imported matches, 2008\u20132023"));
    EXPECT_EQ(CoverageText({ 1, 2011, 2011, 0 }), QStringLiteral("from 1 imported match, 2011"));

    // A player's innings and spells one by one, summing to the career.
    const PersonInningsList a1 = PersonInningsOf(session->connection(), QStringLiteral("A1"));
    ASSERT_EQ(a1.innings.size(), 2U);
    EXPECT_EQ(QString::number(a1.runs), value(careers.at(QStringLiteral("A1")), F::Runs));
    EXPECT_EQ(QString::number(a1.notOuts), value(careers.at(QStringLiteral("A1")), F::NotOuts));
    EXPECT_EQ(a1.innings[0].runs + u' ' + a1.innings[0].howOut + u' ' + a1.innings[0].opposition,
        QStringLiteral("10* retired hurt BLAND"));
    EXPECT_EQ(a1.innings[1].runs + u' ' + a1.innings[1].howOut, QStringLiteral("10 bowled"));
    EXPECT_EQ(a1.innings[0].date, QStringLiteral("2020-01-01"));
    const PersonInningsList b1 = PersonInningsOf(session->connection(), QStringLiteral("B1"));
    ASSERT_EQ(b1.spells.size(), 2U);
    EXPECT_EQ(QString::number(b1.wickets), value(careers.at(QStringLiteral("B1")), F::Wickets));
    EXPECT_EQ(
        QString::number(b1.runsConceded), value(careers.at(QStringLiteral("B1")), F::RunsConceded));
    EXPECT_EQ(
        b1.spells[0].overs + u' ' + QString::number(b1.spells[0].maidens), QStringLiteral("2 1"));
    EXPECT_EQ(b1.spells[0].opposition, QStringLiteral("ALAND"));
    EXPECT_TRUE(PersonInningsOf(session->connection(), QStringLiteral("NOBODY")).innings.empty());

    // The scorecard is kept: every batting innings, with how each was out.
    sql::Statement out(session->connection(),
        "SELECT HowOut, Out, Balls FROM Batting WHERE Person = '0000a002' ORDER BY Odi");
    ASSERT_TRUE(out.step());
    EXPECT_EQ(out.columnQString(0), QStringLiteral("run out"));
    EXPECT_EQ(out.columnInt(2), 0);
}

// The edges of the scorers' rules, each a figure a planted slip would change: a
// four run between the wickets is no boundary, a wide spoils a maiden, retired
// not out is not out (and no reason to refuse the file), exactly 50 is a fifty
// and exactly 100 a hundred and not a fifty, no dismissal gives no average, the
// best bowling is one spell's wickets with that spell's runs, and a catch taken
// as a substitute is nobody's even once the substitute plays in an XI.
TEST(WholeMatch, TheScorersRulesAtTheirEdges)
{
    TestFolder folder;
    const auto six = [](const char* batter, const char* bowler) {
        return Ball { batter, "A2", bowler, 6 };
    };
    const std::vector<Over> first = {
        { Ball { "A1", "A2", "B1" }, Ball { "A1", "A2", "B1" }, Ball { "A1", "A2", "B1" },
            Ball { "A1", "A2", "B1", 0, 1 }, Ball { "A1", "A2", "B1" }, Ball { "A1", "A2", "B1" },
            Ball { "A1", "A2", "B1" } }, // six dots and a wide: no maiden
        { Ball { "A1", "A2", "B2", 4, 0, 0, nullptr, nullptr, nullptr, false, true },
            six("A1", "B2"), six("A1", "B2"), six("A1", "B2"), six("A1", "B2"),
            six("A1", "B2") }, // 34, one four of them run
        { six("A1", "B3"), six("A1", "B3"), Ball { "A1", "A2", "B3", 4 }, // exactly 50
            Ball { "A1", "A2", "B3", 0, 0, 0, "retired not out", "A1" }, six("A3", "B3"),
            six("A3", "B3") },
        Over(6, six("A3", "B4")),
        Over(6, six("A3", "B4")),
        { six("A3", "B5"), six("A3", "B5"), Ball { "A3", "A2", "B5", 4 }, // exactly 100
            Ball { "A3", "A2", "B5", 0, 0, 0, "caught", "A3", "S1", true },
            Ball { "A4", "A2", "B5", 0, 0, 0, "bowled", "A4" }, Ball { "A5", "A2", "B5" } },
    };
    // A year on, S1 plays for Bland; B5 takes a wicket for a run.
    const std::vector<Over> later = {
        { Ball { "A1", "A2", "B5", 1 }, Ball { "A2", "A1", "B5", 0, 0, 0, "bowled", "A2" },
            Ball { "A3", "A1", "B5" }, Ball { "A3", "A1", "B5" }, Ball { "A3", "A1", "B5" },
            Ball { "A3", "A1", "B5" } },
        dots("A1", "A3", "B4"),
    };
    QDir(folder.path()).mkdir(QStringLiteral("files"));
    const QString files = folder.path() + QStringLiteral("/files/");
    WriteFile(files + QStringLiteral("1.json"), matchFile("2020-01-01", first, kReply, "Cup"));
    WriteFile(
        files + QStringLiteral("2.json"), matchFile("2021-01-01", later, kReply, "Cup", 1, "S1"));
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { files });
    ASSERT_EQ(report.stored, 2) << (report.skipped.empty()
            ? ""
            : report.skipped[0].reason.toStdString());
    const auto careers = careersIn(*session);

    using F = PlayerField;
    const CareerCase cases[] = {
        { "A1", F::Innings, "2" },
        { "A1", F::NotOuts, "2" }, // retired not out, and not out
        { "A1", F::Runs, "51" },
        { "A1", F::Highest, "50*" },
        { "A1", F::Average, "<missing>" }, // never dismissed
        { "A1", F::Fifties, "1" },
        { "A1", F::Hundreds, "0" },
        { "A3", F::Runs, "100" },
        { "A3", F::Fifties, "0" },
        { "A3", F::Hundreds, "1" },
        { "A3", F::Average, "100.00" },
        { "B1", F::Overs, "1" },
        { "B1", F::Maidens, "0" },
        { "B1", F::RunsConceded, "1" },
        { "B5", F::Wickets, "3" },
        { "B5", F::Best, "2/16" }, // not 2 wickets with the other spell's one run
        { "S1", F::Matches, "1" },
        { "S1", F::Catches, "0" },
    };
    expectCareers(careers, cases);

    // The scorecard's fours: the boundary, not the four the batters ran.
    sql::Statement fours(session->connection(),
        "SELECT Runs, Fours, Sixes, Out, HowOut FROM Batting WHERE Person = '0000a001'"
        " ORDER BY Odi");
    ASSERT_TRUE(fours.step());
    EXPECT_EQ(fours.columnInt(0), 50);
    EXPECT_EQ(fours.columnInt(1), 1);
    EXPECT_EQ(fours.columnInt(2), 7);
    EXPECT_EQ(fours.columnInt(3), 0);
    EXPECT_EQ(fours.columnQString(4), QStringLiteral("retired not out"));
}

// Overs as bowled: an over the umpires let run to seven legal balls or stopped at
// five is one over to its bowler, and a maiden when nothing came off it; the
// innings' last over, left unfinished, is its legal balls.
TEST(WholeMatch, ABowlersOversAreTheOversHeBowled)
{
    TestFolder folder;
    Over seven = dots("A1", "A2", "B1", 7);
    seven[0].bat = 4;
    const std::vector<Over> first = { seven, dots("A1", "A2", "B2", 5), dots("A1", "A2", "B3", 3) };
    WriteFile(folder.path() + "/1.json", matchFile("2020-01-01", first, kReply, "Cup"));
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(ImportCricsheet(*session, { folder.path() + "/1.json" }).stored, 1);
    const auto careers = careersIn(*session);
    using F = PlayerField;
    const CareerCase cases[] = {
        { "B1", F::Overs, "1" },
        { "B1", F::Maidens, "0" },
        { "B1", F::Economy, "4.00" }, // four runs in one over, not in seven sixths of one
        { "B2", F::Overs, "1" },
        { "B2", F::Maidens, "1" }, // a maiden of five balls
        { "B3", F::Overs, "0.3" },
        { "B3", F::Maidens, "0" },
    };
    expectCareers(careers, cases);
}

std::set<QString> namesOnCards(Session& session)
{
    std::set<QString> names;
    OpenTable& matches = session.matches();
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        // The set gathers whatever text stands in the cards' player columns, so it can also hold
        // the NIL that fills an empty place. It is meant for asking whether a name is present, not
        // for counting people.
        for (const char* column : { "AP1", "AP2", "AP3", "AP4", "BP1", "BP2", "BP3", "BP4", "AB1",
                 "AB2", "BB1", "BB2", "MAN" }) {
            names.insert(matches.text(QString::fromLatin1(column)));
        }
    }
    return names;
}

TEST(WholeMatch, OnePrintedNameForEachPersonAndNoNameForTwo)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { kRecord });
    EXPECT_EQ(report.stored, 36);
    // Nothing may be skipped, because a missing file could take away one of the two people who
    // share a name and the names below would come out shorter.
    EXPECT_TRUE(report.skipped.empty());
    const auto careers = careersIn(*session);
    // Where two people share a printed name, both get their team added. MOHAMMAD NAWAZ stands
    // alone once the number Cricsheet adds is removed, so his name needs no team.
    for (const char* name :
        { "SR TAYLOR (WEST INDIES WOMEN)", "SR TAYLOR (UNITED STATES OF AMERICA)",
            "JUNAID SIDDIQUE (BANGLADESH)", "JUNAID SIDDIQUE (UNITED ARAB EMIRATES)",
            "MOHAMMAD SHAHZAD (AFGHANISTAN)", "MOHAMMAD SHAHZAD (UNITED ARAB EMIRATES)",
            "A SHARMA (INDIA WOMEN)", "A SHARMA (UNITED ARAB EMIRATES)", "MOHAMMAD NAWAZ" }) {
        EXPECT_TRUE(careers.contains(QString::fromLatin1(name))) << name;
    }
    // The bare names must be gone from the cards too. A card stored before the second person
    // turned up has to be renamed along with the player row.
    for (const char* name : { "SR TAYLOR", "MOHAMMAD NAWAZ (3)", "JUNAID SIDDIQUE" }) {
        EXPECT_FALSE(careers.contains(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(namesOnCards(*session).contains(QString::fromLatin1(name))) << name;
    }
    // The renamed person is one career over all his files.
    EXPECT_EQ(value(careers.at(QStringLiteral("MOHAMMAD NAWAZ")), PlayerField::Matches),
        QStringLiteral("6"));
    // Two rows with one name would share an entry in the map, and the table would then have more
    // rows than the map.
    EXPECT_EQ(session->players().recordCount(), static_cast<int>(careers.size()))
        << "no printed name belongs to two people";
}

TEST(WholeMatch, ANoResultInWhichOneSideBattedIsStoredAndCounted)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session,
        { kRecord + QStringLiteral("/65273.json"), kRecord + QStringLiteral("/1341976.json") });
    ASSERT_EQ(report.stored, 2);
    OpenTable& matches = session->matches();
    // The search is started from the first row, since the table may stand elsewhere after the
    // import.
    matches.moveFirst();
    ASSERT_TRUE(matches.find(matches.column(u"Date"), u"04/03/2003"));
    EXPECT_EQ(matches.text(u"Team1"), QStringLiteral("PAKISTAN"));
    EXPECT_EQ(matches.text(u"Team2"), QStringLiteral("ZIMBABWE"));
    EXPECT_EQ(matches.text(u"RESULT"), QStringLiteral("No result"));
    // The side that did not bat has empty figures, not zeros, which would read as an innings of 0
    // for 0.
    for (const char* empty : { "TRuns2", "Wkt2", "Ovr2" }) {
        EXPECT_EQ(matches.field(QString::fromLatin1(empty)), QString()) << empty;
    }
    // Player places with nobody to fill them hold the word NIL, here Zimbabwe's batters and the
    // bowlers they would have faced.
    for (const char* mark : { "BP1", "BP2", "AB1", "AB2" }) {
        EXPECT_EQ(matches.text(QString::fromLatin1(mark)), QStringLiteral("NIL")) << mark;
    }
    EXPECT_EQ(matches.text(u"BPR1"), QStringLiteral("Nil"));
    // The one over of Namibia's reply had one bowler: the second place is empty.
    matches.moveFirst();
    ASSERT_TRUE(matches.find(matches.column(u"Date"), u"02/12/2022"));
    EXPECT_EQ(matches.text(u"AB2"), QStringLiteral("NIL"));
    // The one bowler still takes the first place, so the filler did not replace both.
    EXPECT_NE(matches.text(u"AB1"), QStringLiteral("NIL"));
    sql::Statement innings(session->connection(),
        "SELECT count(*) FROM Batting b JOIN CricsheetMatches c ON c.Odi = b.Odi "
        "WHERE c.MatchId = '65273'");
    // The rows are found through the Cricsheet match number, which ties the stored scorecard to
    // its file.
    ASSERT_TRUE(innings.step());
    EXPECT_GT(innings.columnInt(0), 2) << "its innings count in the careers";
}

} // namespace

namespace {

QJsonObject jsonOf(const QString& path)
{
    QFile file(path);
    // A function that returns a value cannot use the ASSERT form, so a file that does not open is
    // reported and the result is an empty object.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The file again at a later revision, its venue corrected.
void writeRevision(const QString& path, const QJsonObject& match, int revision, const char* venue)
{
    // The JSON objects taken out here are copies. The changed meta and info have to be put back
    // into the match, or the written file would be the old one again.
    QJsonObject changed = match;
    QJsonObject meta = changed.value("meta").toObject();
    meta.insert("revision", revision);
    changed.insert("meta", meta);
    QJsonObject info = changed.value("info").toObject();
    info.insert("venue", venue);
    changed.insert("info", info);
    WriteFile(path, QJsonDocument(changed).toJson());
}

// A new database holding the one match of the file, imported from the path.
std::unique_ptr<Session> importedAlone(
    TestFolder& folder, const QString& path, const QJsonObject& match)
{
    WriteFile(path, QJsonDocument(match).toJson());
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(ImportCricsheet(*session, { path }).stored, 1);
    return session;
}

TEST(WholeMatch, ARevisedFileReplacesItsMatchUnlessTheCardWasChangedByHand)
{
    TestFolder folder;
    const QString file = folder.path() + "/1000887.json";
    const QJsonObject original = jsonOf(kRecord + "/1000887.json");
    auto session = importedAlone(folder, file, original);
    OpenTable& matches = session->matches();
    matches.moveFirst();
    const std::int64_t id = matches.currentId();
    matches.update(matches.column(u"Win"), QStringLiteral("AUSTRALIA")); // a series fact

    writeRevision(file, original, 3, "Brisbane Cricket Ground, Woolloongabba, Brisbane");
    const ImportReport revised = ImportCricsheet(*session, { file });
    EXPECT_EQ(revised.updated, 1);
    EXPECT_EQ(revised.stored, 0);
    ASSERT_EQ(matches.recordCount(), 1);
    matches.moveFirst();
    EXPECT_EQ(matches.currentId(), id);
    EXPECT_EQ(matches.text(u"Venue"), "Brisbane Cricket Ground, Woolloongabba, Brisbane");
    EXPECT_EQ(matches.text(u"Win"), "AUSTRALIA") << "the series facts stay";
    EXPECT_EQ(ImportCricsheet(*session, { file }).skipped.at(0).reason, "already in the table");

    // Changed by hand: a later revision leaves it as the operator made it.
    matches.update(matches.column(u"TRuns1"), QStringLiteral("999"));
    writeRevision(file, original, 4, "Somewhere Else");
    const ImportReport refused = ImportCricsheet(*session, { file });
    ASSERT_EQ(refused.skipped.size(), 1U);
    EXPECT_EQ(refused.skipped[0].reason, "changed since import");
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    session->matches().moveFirst();
    EXPECT_EQ(session->matches().text(u"TRuns1"), "999");
    EXPECT_EQ(
        session->matches().text(u"Venue"), "Brisbane Cricket Ground, Woolloongabba, Brisbane");

    // Asked for, the revision is taken in place of the correction, said so, and
    // the history keeps the corrected card.
    ImportChoices takeRevisions;
    takeRevisions.takeRevisions = true;
    const ImportReport taken = ImportCricsheet(*session, { file }, {}, takeRevisions);
    EXPECT_EQ(taken.updated, 1);
    EXPECT_EQ(taken.replacedCorrections, std::vector<QString> { file });
    session->matches().moveFirst();
    EXPECT_EQ(session->matches().text(u"Venue"), "Somewhere Else");
    EXPECT_NE(session->matches().text(u"TRuns1"), "999");
    bool kept = false;
    for (const HistoryLine& line :
        HistoryOfChange(session->connection(), session->history().lastChange())) {
        kept = kept || line.before.contains("999");
    }
    EXPECT_TRUE(kept) << "the corrected card in the history";
}

// The digest an imported card is stored with reads the import's own fields and
// no others: the series facts, and any column the table gains later, change the
// operator's part of the row, never the import's; the digest of a card stays
// the same from build to build, or every stored card would count as changed.
TEST(WholeMatch, TheCardsDigestIsOfTheImportsOwnFieldsAlone)
{
    TestFolder folder;
    const QString file = folder.path() + "/1000887.json";
    auto session = importedAlone(folder, file, jsonOf(kRecord + "/1000887.json"));
    OpenTable& matches = session->matches();
    matches.moveFirst();
    const MatchRecord card = MatchColumns(matches).read(matches);
    sql::Statement stored(session->connection(), "SELECT CardHash FROM CricsheetMatches");
    ASSERT_TRUE(stored.step());
    EXPECT_EQ(CardHashOf(card), stored.columnQString(0));
    EXPECT_EQ(stored.columnQString(0), QString::fromLatin1(kCardDigestOf1000887))
        << "the digest of a card stored by an earlier build";

    const std::set<MatchField> own(ImportedCardFields().begin(), ImportedCardFields().end());
    for (const MatchFieldDef& field : MatchFields()) {
        if (field.field == MatchField::Id) {
            continue;
        }
        SCOPED_TRACE(field.column);
        MatchRecord changed = card;
        field.fill(changed) = QStringLiteral("typed by hand");
        EXPECT_EQ(CardHashOf(changed) == CardHashOf(card), !own.contains(field.field));
    }
}

// A revision that spells a player's name anew: the card and the person take the
// new spelling, as a fresh import of the revision gives them.
TEST(WholeMatch, ARevisionsNewNameReplacesTheNameItRevised)
{
    TestFolder folder;
    const QString file = folder.path() + "/1000887.json";
    const QJsonObject original = jsonOf(kRecord + "/1000887.json");
    auto session = importedAlone(folder, file, original);
    OpenTable& matches = session->matches();
    matches.moveFirst();
    ASSERT_EQ(matches.text(u"MAN"), "MS WADE");

    QJsonObject revised = original;
    QJsonObject meta = revised.value("meta").toObject();
    meta.insert("revision", 3);
    revised.insert("meta", meta);
    QByteArray bytes = QJsonDocument(revised).toJson();
    bytes.replace("\"MS Wade\"", "\"Matthew Wade\"");
    WriteFile(file, bytes);
    EXPECT_EQ(ImportCricsheet(*session, { file }).updated, 1);
    matches.moveFirst();
    EXPECT_EQ(matches.text(u"MAN"), "MATTHEW WADE");
    sql::Statement person(session->connection(),
        "SELECT p.Name FROM People p JOIN Batting b ON b.Person = p.Person "
        "WHERE p.Name LIKE '%WADE'");
    ASSERT_TRUE(person.step());
    EXPECT_EQ(person.columnQString(0), "MATTHEW WADE");
    EXPECT_EQ(careersIn(*session).count("MS WADE"), 0U);
    EXPECT_EQ(careersIn(*session).count("MATTHEW WADE"), 1U);
}

int countOf(Session& session, const char* sqlText)
{
    sql::Statement count(session.connection(), sqlText);
    // A query that gives no row returns -1, which no count can be.
    return count.step() ? static_cast<int>(count.columnInt(0)) : -1;
}

// A file of the layout before scorecards were kept, its matches imported by the
// import of then: cards only, no player rows.
void makeLayout3File(const QString& path)
{
    // The file is taken back to the older layout by direct SQL, so no session may be open on it.
    // The caller closes its own before this runs.
    sql::Connection keyed(path, kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
    for (const char* table : { "CardPlaces", "Awards", "Officials", "Bowling", "Fielding",
             "Batting", "TeamSheets", "PersonNames", "People", "CricsheetMatches" }) {
        keyed.execute(("DROP TABLE " + std::string(table)).c_str());
    }
    // The rows go first, so the copy made next takes over the columns and no players.
    keyed.execute("DELETE FROM Players");
    // SQLite cannot turn a table into an older shape in one step, so the listed columns are copied
    // into a new table, which then takes the old name. Columns that are not listed, the newer
    // ones, are lost on the way, as intended.
    keyed.execute(
        "CREATE TABLE Players3 AS SELECT Name, Nation, Birth, Match, Bathand, Inng, "
        "Notout, Runs, Avg, Balls, Fifty, Hundred, Highest, BowlHand, Overs, Md, "
        "BowlRuns, Wkts, BowlAvg, Economy, Five, Best, Catch, Man, Last, Date FROM Players");
    keyed.execute("DROP TABLE Players");
    keyed.execute("ALTER TABLE Players3 RENAME TO Players");
    // This number tells the next opening that the file has layout 3 and has to be upgraded. It is
    // set last, when the tables match it.
    keyed.execute("PRAGMA user_version = 3");
}

TEST(WholeMatch, AnOlderFileUpgradedThenImportedGetsItsScorecards)
{
    const QString cards = QStringLiteral(ZOREK_CRICSHEET_DIR);
    TestFolder folder;
    folder.createDatabase();
    {
        auto session = OpenDataBase(folder.databasePath(), kTestPassword);
        ASSERT_EQ(ImportCricsheet(*session, { cards }).stored, 15);
        // One card retyped by hand with another total: not the file's card.
        OpenTable& matches = session->matches();
        matches.moveFirst();
        ASSERT_TRUE(matches.find(matches.column(u"Date"), u"02/04/2011"));
        // The changed total means that this card can no longer be matched with its file by its
        // figures.
        matches.update(matches.column(u"TRuns1"), QStringLiteral("275"));
    }
    makeLayout3File(folder.databasePath());

    // Opening the file upgrades it. The upgrade alone brings no players back, since the old layout
    // kept no scorecards to work them out from.
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->players().recordCount(), 0);
    const ImportReport report = ImportCricsheet(*session, { cards });
    EXPECT_EQ(report.stored, 0);
    // Of the 15 matches, 14 still agree with their files and get their scorecards. The retyped one
    // is skipped, so none is stored twice and the table stays at 15.
    EXPECT_EQ(report.updated, 14) << "recognised: same date, teams, totals, wickets and overs";
    ASSERT_EQ(report.skipped.size(), 1U);
    EXPECT_TRUE(report.skipped[0].path.endsWith("433606.json"));
    EXPECT_EQ(report.skipped[0].reason, "already in the table");
    EXPECT_EQ(session->matches().recordCount(), 15);
    EXPECT_EQ(countOf(*session, "SELECT count(*) FROM CricsheetMatches"), 14);
    // 14 * 12 is 168, so the matches must average more than twelve batting innings; a scorecard
    // cut down to the few players on the card would not reach that.
    EXPECT_GT(countOf(*session, "SELECT count(*) FROM Batting"), 14 * 12);
    EXPECT_GT(session->players().recordCount(), 200);
    // The hand-typed card keeps its figure.
    OpenTable& matches = session->matches();
    matches.moveFirst();
    ASSERT_TRUE(matches.find(matches.column(u"Date"), u"02/04/2011"));
    EXPECT_EQ(matches.text(u"TRuns1"), "275");
    // And a second import finds nothing more to do.
    const ImportReport again = ImportCricsheet(*session, { cards });
    // The 14 matches are now tied to their files, so they are not updated a second time.
    EXPECT_EQ(again.stored + again.updated, 0);
}

} // namespace

namespace {

// A zip archive as Cricsheet's download is: every file of a folder, and a README
// that is no match.
void zipFolder(const QString& folder, const QString& archivePath)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE, &code);
    ASSERT_NE(archive, nullptr);
    std::vector<QByteArray> kept; // the archive reads them when it is closed
    // The names are sorted, so the archive has the same order on each run.
    const QStringList names = QDir(folder).entryList({ "*.json" }, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept.push_back(file.readAll());
    }
    kept.push_back("Match data from cricsheet.org\n");
    // There is one more text than there are names. With 36 files, places 0 to 35 take their own
    // names and place 36 becomes README.txt.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const QByteArray name = i < static_cast<std::size_t>(names.size())
            ? names[static_cast<qsizetype>(i)].toUtf8()
            : QByteArray("README.txt");
        // The final 0 tells libzip not to free the bytes, which belong to the vector. All texts
        // were gathered before this loop, so the vector does not change while the archive points
        // into it.
        zip_source_t* source = zip_source_buffer(
            archive, kept[i].constData(), static_cast<zip_uint64_t>(kept[i].size()), 0);
        ASSERT_GE(zip_file_add(archive, name.constData(), source, 0), 0);
    }
    // libzip writes the archive when it is closed, so a text that could not be read is noticed
    // here and not when it was added.
    ASSERT_EQ(zip_close(archive), 0);
}

std::vector<MatchRecord> cardsIn(Session& session)
{
    std::vector<MatchRecord> cards;
    OpenTable& matches = session.matches();
    // The columns are looked up once and then used for each row. The cards come out in table
    // order, so comparing two lists also compares the order in which matches were stored.
    const MatchColumns columns(matches);
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        cards.push_back(columns.read(matches));
    }
    return cards;
}

TEST(WholeMatch, TheZipAsDownloadedGivesTheTableTheFolderGives)
{
    TestFolder folder;
    const QString archive = folder.path() + "/odis_json.zip";
    zipFolder(kRecord, archive);
    QDir(folder.path()).mkdir("zip");
    QDir(folder.path()).mkdir("plain");
    // Each way in gets its own empty database, so nothing from the first import can help the
    // second. The cards and careers are read before the session closes at the end of the lambda.
    const auto importInto = [&](const QString& sub, const QString& path) {
        const QString database = folder.path() + u'/' + sub + "/Info.mdb";
        CreateDataBase(database, kTestPassword, nullptr);
        auto session = OpenDataBase(database, kTestPassword);
        const ImportReport report = ImportCricsheet(*session, { path });
        // The archive holds 37 entries, and the README must not be counted or reported as a file
        // that failed.
        EXPECT_EQ(report.filesFound, 36) << "the README is no match file";
        EXPECT_EQ(report.stored, 36);
        return std::pair { cardsIn(*session), careersIn(*session) };
    };
    const auto fromZip = importInto("zip", archive);
    const auto fromFolder = importInto("plain", kRecord);
    EXPECT_EQ(fromZip.first, fromFolder.first);
    EXPECT_EQ(fromZip.second, fromFolder.second);

    // What is no archive is named as such, and nothing is stored from it.
    const QString fake = folder.path() + "/fake.zip";
    // The name ends in .zip and the content is JSON, so the import must look at the bytes before
    // it can refuse the file.
    WriteFile(fake, "{ \"not\": \"a zip\" }");
    CreateDataBase(folder.path() + "/Fake.mdb", kTestPassword, nullptr);
    auto session = OpenDataBase(folder.path() + "/Fake.mdb", kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { fake });
    ASSERT_EQ(report.skipped.size(), 1U);
    EXPECT_TRUE(report.skipped[0].reason.startsWith("not a zip archive: "))
        << report.skipped[0].reason.toStdString();
}

// A zip archive of stored (unpacked) members, written byte by byte: the zip
// library refuses to give two members one name, and other programs do not.
QByteArray storedZip(const std::vector<std::pair<QByteArray, QByteArray>>& members)
{
    const auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            crc ^= static_cast<quint8>(c);
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return ~crc;
    };
    QByteArray zip;
    QByteArray directory;
    const auto put = [](QByteArray& to, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            to.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    for (const auto& [name, data] : members) {
        const quint32 offset = static_cast<quint32>(zip.size());
        const quint32 crc = crc32(data);
        const auto size = static_cast<quint32>(data.size());
        const auto common = [&](QByteArray& to) {
            put(to, 20, 2); // version needed
            put(to, 0, 2); // flags
            put(to, 0, 2); // stored
            put(to, 0, 2); // time
            put(to, 0x21, 2); // 1 January 1980
            put(to, crc, 4);
            put(to, size, 4);
            put(to, size, 4);
            put(to, static_cast<quint32>(name.size()), 2);
            put(to, 0, 2); // extra
        };
        put(zip, 0x04034b50, 4);
        common(zip);
        zip += name + data;
        put(directory, 0x02014b50, 4);
        put(directory, 20, 2); // made by
        common(directory);
        put(directory, 0, 2); // comment
        put(directory, 0, 2); // disk
        put(directory, 0, 2); // internal attributes
        put(directory, 0, 4); // external attributes
        put(directory, offset, 4);
        directory += name;
    }
    const auto directoryAt = static_cast<quint32>(zip.size());
    zip += directory;
    put(zip, 0x06054b50, 4);
    put(zip, 0, 4); // disks
    put(zip, static_cast<quint32>(members.size()), 2);
    put(zip, static_cast<quint32>(members.size()), 2);
    put(zip, static_cast<quint32>(directory.size()), 4);
    put(zip, directoryAt, 4);
    put(zip, 0, 2);
    return zip;
}

// Three members named alike, each a match of its own: none is lost as "already in
// the table"; each is named by its place and refused, and the others are stored.
TEST(WholeMatch, MembersOfAZipThatShareANameAreEachNamedAndNoneTakenForAnother)
{
    TestFolder folder;
    const auto bytesOf = [](const char* id) { return FileBytes(kRecord + "/" + id + ".json"); };
    const QString archive = folder.path() + "/repeated.zip";
    WriteFile(archive,
        storedZip({ { "a.json", bytesOf("1000887") }, { "a.json", bytesOf("1040491") },
            { "a.json", bytesOf("1144489") }, { "1168017.json", bytesOf("1168017") } }));
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { archive });
    EXPECT_EQ(report.stored, 1);
    ASSERT_EQ(report.skipped.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report.skipped[i].path,
            archive
                + QStringLiteral("/a.json (%1 of 3)")
                      .arg(QStringList { "1st", "2nd", "3rd" }[static_cast<qsizetype>(i)]));
        EXPECT_EQ(report.skipped[i].reason,
            "3 members of the archive are match a: which is the match is not known");
    }

    // A member that unpacks to a thousand times its packed size is no match file,
    // and is not unpacked to find out.
    const QString bomb = folder.path() + "/bomb.zip";
    {
        int code = 0;
        zip_t* zip = zip_open(QFile::encodeName(bomb).constData(), ZIP_CREATE, &code);
        ASSERT_NE(zip, nullptr);
        const QByteArray blank = "{\"info\":\"" + QByteArray(20 << 20, ' ') + "\"}";
        zip_source_t* source
            = zip_source_buffer(zip, blank.constData(), static_cast<zip_uint64_t>(blank.size()), 0);
        ASSERT_GE(zip_file_add(zip, "9.json", source, 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }
    const ImportReport bombed = ImportCricsheet(*session, { bomb });
    ASSERT_EQ(bombed.skipped.size(), 1U);
    EXPECT_EQ(bombed.skipped[0].reason,
        "unpacks to more than 200 times its packed size: no match file does");

    // The same member whose headers say it unpacks to a kilobyte: the reading
    // itself stops once it passes the bound, whatever the archive states.
    {
        QFile zip(bomb);
        ASSERT_TRUE(zip.open(QIODevice::ReadWrite));
        QByteArray bytes = zip.readAll();
        const auto putSize = [&bytes](qsizetype at) {
            for (int i = 0; i < 4; ++i) {
                bytes[at + i] = static_cast<char>((1024 >> (8 * i)) & 0xFF);
            }
        };
        putSize(22); // the local header's unpacked size
        const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        ASSERT_GT(central, 0);
        putSize(central + 24); // and the central directory's
        zip.seek(0);
        zip.write(bytes);
    }
    const ImportReport lied = ImportCricsheet(*session, { bomb });
    ASSERT_EQ(lied.skipped.size(), 1U);
    EXPECT_EQ(lied.skipped[0].reason,
        "unpacks to more than 200 times its packed size: no match file does");
}

} // namespace

namespace {

TEST(WholeMatch, APlayerRowChangedByHandIsTheOperatorsAndTheImportLeavesIt)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // SR Taylor of the West Indies, from her first file.
    ASSERT_EQ(ImportCricsheet(*session, { kRecord + "/423387.json" }).stored, 1);
    OpenTable& players = session->players();
    // FindPlayer leaves the table on the row it found, and the read further down takes the current
    // row. It is therefore called again after each update or import.
    ASSERT_TRUE(FindPlayer(players, "SR TAYLOR"));
    MatchUpdateEntry played;
    played.name = "SR TAYLOR";
    // The update says no more than that she played a match. That is enough to make the row one
    // changed by hand.
    played.onlyPlayed = true;
    ASSERT_FALSE(UpdatePlayer(players, played).failure);
    ASSERT_TRUE(FindPlayer(players, "SR TAYLOR"));
    const PlayerRecord byHand = PlayerColumns(players).read(players);

    // Her later files, and the other SR Taylor's: her name changes, her row does not.
    const ImportReport report = ImportCricsheet(*session,
        { kRecord + "/1168017.json", kRecord + "/1334414.json", kRecord + "/1174844.json" });
    EXPECT_EQ(report.keptAsTyped, 0)
        << "the hand row has her old name: no career of hers lands on it";
    // The other SR Taylor makes her printed name gain its team, so her career goes into a new row.
    // The row under the old name, which the operator changed, is neither renamed nor removed.
    ASSERT_TRUE(FindPlayer(players, "SR TAYLOR"));
    EXPECT_EQ(PlayerColumns(players).read(players), byHand);
    EXPECT_TRUE(FindPlayer(players, "SR TAYLOR (UNITED STATES OF AMERICA)"));

    // Her new row, changed by hand too, then a corrected file of hers: the row is
    // left as the operator made it and the summary counts it.
    const QString name = "SR TAYLOR (WEST INDIES WOMEN)";
    // The same small change is made to the new row, so now a career the import works out does meet
    // a row changed by hand.
    played.name = name;
    ASSERT_FALSE(UpdatePlayer(players, played).failure);
    ASSERT_TRUE(FindPlayer(players, name));
    const PlayerRecord kept = PlayerColumns(players).read(players);
    QDir(folder.path()).mkdir("files");
    const QString revised = folder.path() + "/files/1334414.json";
    // The raised revision makes the import take the match in again, which in turn has her career
    // worked out anew.
    writeRevision(revised, jsonOf(kRecord + "/1334414.json"), 5, "Providence Stadium");
    const ImportReport later = ImportCricsheet(*session, { revised });
    EXPECT_EQ(later.updated, 1);
    // The match itself is updated; just her row is held back. The two counts are separate, so the
    // operator can see both.
    EXPECT_EQ(later.keptAsTyped, 1);
    ASSERT_TRUE(FindPlayer(players, name));
    EXPECT_EQ(PlayerColumns(players).read(players), kept);
}

} // namespace

namespace {

TEST(WholeMatch, AnImportStoppedBeforeTheCareersIsCompletedByTheNext)
{
    TestFolder folder;
    folder.createDatabase();
    // The number of players after a complete import is kept to compare with, and the block closes
    // that session before the file is changed by hand.
    int careers = 0;
    {
        auto session = OpenDataBase(folder.databasePath(), kTestPassword);
        ASSERT_EQ(ImportCricsheet(*session, { kRecord }).stored, 36);
        careers = session->players().recordCount();
    }
    {
        // As the file is when the matches' batches landed and the last step did not.
        sql::Connection keyed(
            folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
        // Matches and scorecards stay in place. The players are removed and everybody is entered
        // as still pending, which is the trace an interrupted import leaves for the next one.
        keyed.execute("DELETE FROM Players");
        keyed.execute("INSERT INTO PendingPeople SELECT Person FROM People");
    }
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport again = ImportCricsheet(*session, { kRecord });
    // No match is new, so the careers cannot come from newly stored matches. They are completed
    // because the import also looks at the people still pending.
    EXPECT_EQ(again.stored, 0);
    EXPECT_EQ(session->players().recordCount(), careers);
    // The list must be empty afterwards, or the next import would do the same work again.
    EXPECT_EQ(countOf(*session, "SELECT count(*) FROM PendingPeople"), 0);
}

} // namespace

namespace {

TEST(WholeMatch, DeletingAnImportedMatchTakesItOutOfTheCareers)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // Mohammad Nawaz in two of his files.
    ASSERT_EQ(
        ImportCricsheet(*session, { kRecord + "/913649.json", kRecord + "/1339613.json" }).stored,
        2);
    EXPECT_EQ(value(careersIn(*session).at("MOHAMMAD NAWAZ"), PlayerField::Matches), "2");
    OpenTable& matches = session->matches();
    matches.moveFirst();
    const std::int64_t first = matches.currentId();
    // The first row is one of his two matches, so his count must fall from 2 to 1 at once, without
    // another import.
    ASSERT_TRUE(DeleteMatch(*session, first));
    EXPECT_EQ(value(careersIn(*session).at("MOHAMMAD NAWAZ"), PlayerField::Matches), "1");
    // The record that ties the match to its file goes as well, so the import no longer takes that
    // match to be in the table.
    EXPECT_EQ(countOf(*session, "SELECT count(*) FROM CricsheetMatches"), 1);
    EXPECT_EQ(countOf(*session, "SELECT count(DISTINCT Odi) FROM Batting"), 1)
        << "its scorecard went with it";
    // The count is read again from the file, in case the deletion had changed just the open table.
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(value(careersIn(*session).at("MOHAMMAD NAWAZ"), PlayerField::Matches), "1");
}

} // namespace

namespace {

TEST(WholeMatch, ThePrintedNameRule)
{
    const std::pair<const char*, const char*> bases[] = {
        { "Mohammad Nawaz (3)", "MOHAMMAD NAWAZ" }, { "SR Taylor", "SR TAYLOR" },
        { " Babar Azam (12) ", "BABAR AZAM" },
        { "A (B) C", "A (B) C" }, // only Cricsheet's own number at the end goes
    };
    // The spaces around a name go, and so does a number in brackets at its end. The (B) in the
    // last name stays, being neither a number nor at the end.
    for (const auto& [given, printed] : bases) {
        EXPECT_EQ(PrintedBaseName(given), printed) << given;
    }
    using Names = std::map<QString, QString>;
    // The entries give the person's key, the printed name, the team and the year, and the result
    // maps key to name. A name with one holder is left alone even though the team is known.
    EXPECT_EQ(TellApart({ { "a", "SR TAYLOR", "West Indies Women", 2008 } }),
        (Names { { "a", "SR TAYLOR" } }));
    EXPECT_EQ(TellApart({ { "a", "SR TAYLOR", "West Indies Women", 2008 },
                  { "b", "SR TAYLOR", "United States of America", 2019 } }),
        (Names { { "a", "SR TAYLOR (WEST INDIES WOMEN)" },
            { "b", "SR TAYLOR (UNITED STATES OF AMERICA)" } }));
    // Where two first played for the same team, the year tells them apart.
    EXPECT_EQ(TellApart({ { "a", "A KHAN", "Pakistan", 1999 }, { "b", "A KHAN", "Pakistan", 2012 },
                  { "c", "A KHAN", "Afghanistan", 2015 } }),
        (Names { { "a", "A KHAN (PAKISTAN 1999)" }, { "b", "A KHAN (PAKISTAN 2012)" },
            { "c", "A KHAN (AFGHANISTAN)" } }));
}

// A made-up file with one of its people named otherwise, under the identifier
// given: the same person under a new name, or a new person.
QByteArray withPerson(const QByteArray& file, const char* was, const char* name, const char* id)
{
    QByteArray text = file;
    text.replace(
        QByteArray("\"" + QByteArray(was) + "\""), QByteArray("\"" + QByteArray(name) + "\""));
    QJsonObject root = QJsonDocument::fromJson(text).object();
    QJsonObject info = root.value(QStringLiteral("info")).toObject();
    QJsonObject registry = info.value(QStringLiteral("registry")).toObject();
    QJsonObject people = registry.value(QStringLiteral("people")).toObject();
    people.insert(QString::fromLatin1(name), QString::fromLatin1(id));
    registry.insert(QStringLiteral("people"), people);
    info.insert(QStringLiteral("registry"), registry);
    root.insert(QStringLiteral("info"), info);
    return QJsonDocument(root).toJson();
}

QString printedNameOf(Session& session, const char* person)
{
    sql::Statement name(session.connection(), "SELECT Name FROM People WHERE Person = ?");
    name.bindText(1, QString::fromLatin1(person));
    return name.step() ? name.columnQString(0) : QStringLiteral("<none>");
}

// Over three seasons' files, read in no particular order: a person's printed
// name is the one his latest match gives, and two people of one name are told
// apart by the team each first played for, or by the year each first played.
TEST(WholeMatch, ThePrintedNamesOverThreeSeasons)
{
    TestFolder folder;
    const std::vector<Over> aland = { dots("A1", "A2", "B1"), dots("A1", "A2", "B2") };
    const auto season = [&](const char* date) { return matchFile(date, aland, kReply, "Cup"); };
    QByteArray first = withPerson(season("2019-03-01"), "A1", "Al One", "0000a001");
    first = withPerson(first, "B7", "R Seven", "0000b007");
    QByteArray second = withPerson(season("2020-03-01"), "A1", "Al One", "0000a001");
    second = withPerson(second, "A3", "R Seven", "0000a103");
    // The last season: A1 is "A One" now, and another "A One" plays beside him;
    // the first R Seven has moved to Aland, and Bland has a new seventh.
    QByteArray third = withPerson(season("2021-03-01"), "A1", "A One", "0000a001");
    third = withPerson(third, "A2", "A One (2)", "0000a102"); // Cricsheet numbers the second
    third = withPerson(third, "A11", "R Seven", "0000b007");
    third = withPerson(third, "B7", "B Seven", "0000b107");
    QDir(folder.path()).mkdir(QStringLiteral("files"));
    const QString files = folder.path() + QStringLiteral("/files/");
    WriteFile(files + QStringLiteral("b.json"), third);
    WriteFile(files + QStringLiteral("c.json"), first);
    WriteFile(files + QStringLiteral("a.json"), second);
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { files });
    ASSERT_EQ(report.stored, 3) << (report.skipped.empty()
            ? ""
            : report.skipped[0].reason.toStdString());

    EXPECT_EQ(printedNameOf(*session, "0000a001"), QStringLiteral("A ONE (ALAND 2019)"))
        << "the latest name, told apart by the year first played";
    EXPECT_EQ(printedNameOf(*session, "0000a102"), QStringLiteral("A ONE (ALAND 2021)"));
    EXPECT_EQ(printedNameOf(*session, "0000b007"), QStringLiteral("R SEVEN (BLAND)"))
        << "the team first played for, not the last";
    EXPECT_EQ(printedNameOf(*session, "0000a103"), QStringLiteral("R SEVEN (ALAND)"));
    EXPECT_EQ(printedNameOf(*session, "0000b107"), QStringLiteral("B SEVEN"));
    const auto careers = careersIn(*session);
    using F = PlayerField;
    const CareerCase cases[] = {
        { "A ONE (ALAND 2019)", F::Matches, "3" }, { "R SEVEN (BLAND)", F::Matches, "3" },
        { "R SEVEN (BLAND)", F::Nation, "ALAND" }, // the side of his latest match
    };
    expectCareers(careers, cases);
}

// A revision that leaves a player out of the XI takes that match out of his
// career, and puts it in the career of the one who came in.
TEST(WholeMatch, ARevisionThatLeavesAPlayerOutTakesTheMatchFromHisCareer)
{
    TestFolder folder;
    const std::vector<Over> aland = { dots("A1", "A2", "B1"), dots("A1", "A2", "B2") };
    const QString file = folder.path() + QStringLiteral("/1.json");
    WriteFile(file, matchFile("2020-01-01", aland, kReply, "Cup"));
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(ImportCricsheet(*session, { file }).stored, 1);
    EXPECT_EQ(value(careersIn(*session).at(QStringLiteral("B11")), PlayerField::Matches), "1");

    WriteFile(file, matchFile("2020-01-01", aland, kReply, "Cup", 2, "S1"));
    ASSERT_EQ(ImportCricsheet(*session, { file }).updated, 1);
    const auto careers = careersIn(*session);
    EXPECT_EQ(value(careers.at(QStringLiteral("B11")), PlayerField::Matches), "0")
        << "his row stays, with nothing counted";
    ASSERT_TRUE(careers.contains(QStringLiteral("S1")));
    EXPECT_EQ(value(careers.at(QStringLiteral("S1")), PlayerField::Matches), "1");
}

TEST(WholeMatch, AMatchIsInTheTableWhicheverWayRoundItsTeamsWereStored)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const QString file = QStringLiteral(ZOREK_CRICSHEET_DIR) + "/433606.json";
    ASSERT_EQ(ImportCricsheet(*session, { file }).stored, 1);
    // Typed again by hand, the other team first: not the file's card, and still
    // the same match.
    OpenTable& matches = session->matches();
    matches.moveFirst();
    // Both names change places in one update, so no half-changed card is stored in between.
    matches.update({ { matches.column(u"Team1"), QStringLiteral("INDIA") },
        { matches.column(u"Team2"), QStringLiteral("SRI LANKA") } });
    // The link to the file is removed, so the import has to recognise the match by its card, and
    // the card has the teams the other way round.
    session->connection().execute("DELETE FROM CricsheetMatches");
    const ImportReport again = ImportCricsheet(*session, { file });
    EXPECT_EQ(again.stored, 0);
    ASSERT_EQ(again.skipped.size(), 1U);
    EXPECT_EQ(again.skipped[0].reason, "already in the table");
    EXPECT_EQ(matches.recordCount(), 1);
}

} // namespace

namespace {

TEST(WholeMatch, AFileWithoutARegistryStillGivesItsPlayersCareers)
{
    TestFolder folder;
    // The real file is used with its registry taken out. The info object is a copy and has to be
    // put back after the removal.
    QJsonObject match = jsonOf(kRecord + "/1000887.json");
    QJsonObject info = match.value("info").toObject();
    info.remove("registry");
    match.insert("info", info);
    QDir(folder.path()).mkdir("files");
    WriteFile(folder.path() + "/files/1000887.json", QJsonDocument(match).toJson());
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { folder.path() + "/files" });
    ASSERT_EQ(report.stored, 1);
    // Without the registry there are no keys for people, and both elevens must still come out as
    // 22 separate careers.
    EXPECT_EQ(report.careers, 22);
    EXPECT_EQ(value(careersIn(*session).at("AZHAR ALI"), PlayerField::Matches), "1");
}

} // namespace

namespace { } // namespace

namespace zorek {

// A row as a failed comparison shows it.
void PrintTo(const RecordRow& row, std::ostream* out)
{
    *out << row.rank << ' ' << row.person.toStdString() << ' ' << row.figure.toStdString() << ' '
         << row.matches << ' ' << row.span.toStdString();
}

} // namespace zorek

namespace {

// A new database of the folder holding the matches of the paths, so many stored.
std::unique_ptr<Session> importedInto(TestFolder& folder, const QStringList& paths, int stored)
{
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(ImportCricsheet(*session, paths).stored, stored);
    return session;
}

// Two made-up matches of Aland against Bland a year apart, Aland winning both by
// 11 runs: the record whose every figure is known.
std::unique_ptr<Session> importMadeUpRecord(TestFolder& folder)
{
    QDir(folder.path()).mkdir("files");
    const QString files = folder.path() + "/files/";
    // The first made-up match again, with its maidens and wickets; the second
    // a year later.
    const std::vector<Over> first = {
        dots("A1", "A2", "B1"),
        { Ball { "A1", "A2", "B4", 0, 0, 0, "bowled", "A1" }, Ball { "A2", "A3", "B4", 4 },
            Ball { "A2", "A3", "B4", 0, 0, 0, "lbw", "A2" }, Ball { "A3", "A4", "B4" },
            Ball { "A3", "A4", "B4" }, Ball { "A3", "A4", "B4" } },
    };
    const std::vector<Over> later = {
        { Ball { "A1", "A2", "B1", 6 }, Ball { "A1", "A2", "B1", 4 }, Ball { "A1", "A2", "B1" },
            Ball { "A1", "A2", "B1" }, Ball { "A1", "A2", "B1" }, Ball { "A1", "A2", "B1" } },
        dots("A2", "A1", "B2"),
    };
    WriteFile(files + "1.json", matchFile("2020-01-01", first, kReply, "Cup"));
    WriteFile(files + "2.json", matchFile("2021-02-01", later, kReply, "Cup"));
    return importedInto(folder, { files }, 2);
}

TEST(PlayerRecords, EachKindOverTheMadeUpRecord)
{
    TestFolder folder;
    auto session = importMadeUpRecord(folder);
    sql::Connection& db = session->connection();
    const auto record = [&](RecordKind kind, RecordFilter filter = {}) {
        return RecordOfPlayers(db, kind, filter);
    };

    RecordFilter top2;
    top2.limit = 2;
    EXPECT_EQ(record(RecordKind::MostRuns, top2),
        (std::vector<RecordRow> {
            { 1, "A1", "10", 2, "2020-2021" }, { 2, "A2", "4", 2, "2020-2021" } }));
    // Equal figures share a rank, and the next rank counts them.
    const auto runs = record(RecordKind::MostRuns);
    ASSERT_GE(runs.size(), 5U);
    EXPECT_EQ(runs[2].figure, "2"); // B1, one run in each reply
    EXPECT_EQ(runs[3].rank, 4);
    EXPECT_EQ(runs[3].figure, "0");
    EXPECT_EQ(runs[4].rank, 4);
    // A not-out innings is printed so; the best bowling is most wickets, fewest runs.
    const auto highest = record(RecordKind::HighestInnings);
    ASSERT_FALSE(highest.empty());
    EXPECT_EQ(highest[0], (RecordRow { 1, "A1", "10*", 2, "2020-2021" }));
    // Both sides' XIs played both matches: matches and span are the person's.
    EXPECT_EQ(
        record(RecordKind::BestBowling).at(0), (RecordRow { 1, "B4", "2/4", 2, "2020-2021" }));
    EXPECT_EQ(record(RecordKind::MostWickets).at(0), (RecordRow { 1, "B4", "2", 2, "2020-2021" }));
    EXPECT_EQ(record(RecordKind::MostAwards).at(0), (RecordRow { 1, "B4", "2", 2, "2020-2021" }))
        << "the award is the file's, whoever played";
    EXPECT_TRUE(record(RecordKind::MostHundreds).empty()) << "no hundred: an empty record";
    // An average is over a minimum of innings: A1's 10 runs for one dismissal in
    // two innings, over two and not over three.
    RecordFilter least;
    least.minimum = 2;
    const auto averages = record(RecordKind::HighestAverage, least);
    const auto a1 = std::find_if(
        averages.begin(), averages.end(), [](const RecordRow& row) { return row.person == "A1"; });
    ASSERT_NE(a1, averages.end());
    EXPECT_EQ(a1->figure, "10.00");
    least.minimum = 3;
    EXPECT_TRUE(record(RecordKind::HighestAverage, least).empty());
    EXPECT_TRUE(record(RecordKind::HighestAverage).empty()) << "twenty innings unless given";

    // The filters: a year, a team (any letter case), the opposition, the women's.
    RecordFilter filter;
    filter.fromYear = 2021;
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0), (RecordRow { 1, "A1", "10", 1, "2021" }));
    filter.fromYear = 2020;
    filter.toYear = 2021;
    EXPECT_EQ(
        record(RecordKind::MostRuns, filter).at(0), (RecordRow { 1, "A1", "10", 2, "2020-2021" }))
        << "the last year is in";
    filter.toYear = 2020;
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).figure, "4") << "A2's, in 2020";
    // A date range within the years: the days the matches were played on.
    filter = {};
    filter.fromDate = "2020-01-02";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0), (RecordRow { 1, "A1", "10", 1, "2021" }));
    filter.fromDate = "2020-01-01";
    filter.toDate = "2021-01-31";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).figure, "4") << "the first match alone";
    filter.toDate = "2021-02-01";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).matches, 2) << "both days in";
    // A place in the batting order narrows the batting records alone.
    filter = {};
    filter.position = 2;
    EXPECT_EQ(
        record(RecordKind::MostRuns, filter).at(0), (RecordRow { 1, "A2", "4", 2, "2020-2021" }));
    filter.position = 1;
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).person, "A1");
    EXPECT_EQ(record(RecordKind::MostRuns, filter).size(), 2U) << "the two openers at one";
    EXPECT_EQ(record(RecordKind::MostWickets, filter).at(0),
        (RecordRow { 1, "B4", "2", 2, "2020-2021" }));
    filter = {};
    filter.opposition = "Bland";
    for (const RecordRow& row : record(RecordKind::MostRuns, filter)) {
        EXPECT_TRUE(row.person.startsWith(u'A'))
            << row.person.toStdString() << ": the opposition's own players are out";
    }
    filter = {};
    filter.team = "bland";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).person, "B1");
    filter = {};
    filter.opposition = "BLAND";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).person, "A1");
    filter.opposition = "Nowhere";
    EXPECT_TRUE(record(RecordKind::MostRuns, filter).empty());
    filter = {};
    filter.women = true;
    EXPECT_TRUE(record(RecordKind::MostRuns, filter).empty());
    // The result of the row's side: Aland won both.
    filter = {};
    filter.result = "won";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).person, "A1");
    filter.result = "lost";
    EXPECT_EQ(record(RecordKind::MostRuns, filter).at(0).person, "B1");
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::HighestTotals, filter).at(0).person, "BLAND");
    filter.result = "tied";
    EXPECT_TRUE(record(RecordKind::MostRuns, filter).empty());
    EXPECT_FALSE(IsRecordResult("drawn"));

    // The teams' records, from the cards: Aland 4/2 and 10/0, Bland 1/0 twice,
    // Aland winning both by 11 runs.
    using Rows = std::vector<RecordRow>;
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::HighestTotals, top2),
        (Rows { { 1, "ALAND", "10/0", 2, "2020-2021" }, { 2, "ALAND", "4/2", 2, "2020-2021" } }));
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::LowestTotals, {}),
        (Rows { { 1, "BLAND", "1/0 (2 ov)", 2, "2020-2021" },
            { 1, "BLAND", "1/0 (2 ov)", 2, "2020-2021" },
            { 3, "ALAND", "4/2 (2 ov)", 2, "2020-2021" },
            { 4, "ALAND", "10/0 (2 ov)", 2, "2020-2021" } }))
        << "innings of two overs, neither all out: overs the umpires reduced, marked so";
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::LargestWins, {}),
        (Rows { { 1, "ALAND", "11 runs", 2, "2020-2021" },
            { 1, "ALAND", "11 runs", 2, "2020-2021" } }));
    RecordFilter aland;
    aland.team = "Aland";
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::HeadToHead, aland),
        (Rows { { 1, "ALAND v BLAND", "won 2, lost 0, tied 0, no result 0", 2, "2020-2021" } }));
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::TeamResults, {}),
        (Rows { { 1, "ALAND", "won 2, lost 0, tied 0, no result 0 (100.00%)", 2, "2020-2021" },
            { 2, "BLAND", "won 0, lost 2, tied 0, no result 0 (0.00%)", 2, "2020-2021" } }));
    // One team's results group by group: years in time, the rest by matches.
    RecordFilter byYear;
    byYear.team = "Bland";
    byYear.view = RecordView::Year;
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::TeamResults, byYear),
        (Rows { { 1, "2020", "won 0, lost 1, tied 0, no result 0 (0.00%)", 1, "" },
            { 2, "2021", "won 0, lost 1, tied 0, no result 0 (0.00%)", 1, "" } }));
    byYear.view = RecordView::Opposition;
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::TeamResults, byYear),
        (Rows { { 1, "ALAND", "won 0, lost 2, tied 0, no result 0 (0.00%)", 2, "" } }));
    byYear.team.clear();
    EXPECT_TRUE(RecordOfTeams(db, TeamRecordKind::TeamResults, byYear).empty()) << "of one team";
    // A team's best total or win group by group: the best of each group with its
    // match, and how many the group holds.
    RecordFilter alandBy;
    alandBy.team = "Aland";
    alandBy.view = RecordView::Opposition;
    const Rows totals = RecordOfTeams(db, TeamRecordKind::HighestTotals, alandBy);
    EXPECT_EQ(totals, (Rows { { 1, "BLAND", "10/0", 2, "" } }));
    ASSERT_FALSE(totals.empty());
    EXPECT_NE(totals[0].about.odi, 0) << "the row opens the match of its figure";
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::LargestWins, alandBy),
        (Rows { { 1, "BLAND", "11 runs", 2, "" } }));
    alandBy.view = RecordView::Year;
    const Rows years = RecordOfTeams(db, TeamRecordKind::HighestTotals, alandBy);
    ASSERT_EQ(years.size(), 2U);
    EXPECT_EQ(years[0].person, "2020");
    EXPECT_EQ(years[1].person, "2021");
    EXPECT_EQ(QStringList({ years[0].figure, years[1].figure }).count("10/0"), 1);
    EXPECT_FALSE(HasTeamViews(TeamRecordKind::HeadToHead, RecordView::Year));

    EXPECT_EQ(RecordCsv({ { 1, "A, B", "10*", 2, "2020-2021" } }),
        "Rank,Person,Figure,Matches,Span\r\n1,\"A, B\",10*,2,2020-2021\r\n");
    // A stored name a spreadsheet would run stays a text, as in the exports.
    EXPECT_EQ(RecordCsv({ { 1, "=HYPERLINK(\"http://x\",\"click\")", "-5", 2, "@2020" } }),
        "Rank,Person,Figure,Matches,Span\r\n"
        "1,\"'=HYPERLINK(\"\"http://x\"\",\"\"click\"\")\",-5,2,\"'@2020\"\r\n");
}

// A women's match is its sides' own: the winner keeps " Women" as the teams do,
// so the result filter and the team results find it.
TEST(PlayerRecords, AWomensWinnerIsItsTeamWithWomen)
{
    TestFolder folder;
    const std::vector<Over> aland = { dots("A1", "A2", "B1"),
        { Ball { "A1", "A2", "B2", 4 }, Ball { "A1", "A2", "B2" }, Ball { "A1", "A2", "B2" },
            Ball { "A1", "A2", "B2" }, Ball { "A1", "A2", "B2" }, Ball { "A1", "A2", "B2" } } };
    const QString file = folder.path() + QStringLiteral("/1.json");
    WriteFile(file, matchFile("2022-01-01", aland, kReply, "Cup", 1, nullptr, "female"));
    auto session = importedInto(folder, { file }, 1);
    sql::Connection& db = session->connection();
    RecordFilter women;
    women.women = true;
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::TeamResults, women).at(0).person, "ALAND WOMEN");
    EXPECT_EQ(RecordOfTeams(db, TeamRecordKind::TeamResults, women).at(0).figure,
        "won 1, lost 0, tied 0, no result 0 (100.00%)");
    women.result = "won";
    EXPECT_EQ(RecordOfPlayers(db, RecordKind::MostRuns, women).at(0).person, "A1");
    women.result = "lost";
    EXPECT_EQ(RecordOfPlayers(db, RecordKind::MostRuns, women).at(0).person, "B1");
    EXPECT_TRUE(RecordOfPlayers(db, RecordKind::MostRuns, {}).empty()) << "no men's match";
}

TEST(PlayerRecords, AGroundIsTheVenueBeforeItsCommaWithinItsCity)
{
    // The city after the comma is dropped from the venue before the comparison, so both spellings
    // give the same ground.
    EXPECT_EQ(GroundOf("Queens Sports Club, Bulawayo", "Bulawayo"),
        GroundOf("Queens Sports Club", "Bulawayo"));
    EXPECT_EQ(GroundOf("Queens Sports Club", "Bulawayo").label(), "Queens Sports Club, Bulawayo");
    // The city is part of the ground; without it two stadiums of the same name would have their
    // records mixed.
    EXPECT_NE(GroundOf("National Stadium", "Karachi"), GroundOf("National Stadium", "Dhaka"));
    // With no city known the label is the name alone, without a trailing comma.
    EXPECT_EQ(GroundOf("Sharjah Cricket Stadium", "").label(), "Sharjah Cricket Stadium");
    EXPECT_EQ(GroundOf("Eden Gardens, Kolkata", "Kolkata").label(), "Eden Gardens, Kolkata");

    // The two spellings of one real ground give one record.
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(
        ImportCricsheet(*session, { kRecord + "/65273.json", kRecord + "/522249.json" }).stored, 2);
    RecordFilter ground;
    // The filter takes the ground's label, so one text finds the matches stored under either
    // spelling.
    ground.ground = "Queens Sports Club, Bulawayo";
    std::set<QString> people;
    for (const RecordRow& row :
        RecordOfPlayers(session->connection(), RecordKind::MostRuns, ground)) {
        people.insert(row.person);
    }
    EXPECT_TRUE(people.contains("SAEED ANWAR")) << "the 2003 spelling";
    EXPECT_TRUE(people.contains("BRM TAYLOR")) << "the 2011 spelling";
}

} // namespace

namespace {

TEST(RecordCharts, TheYearsOfAPersonATeamAndAPair)
{
    TestFolder folder;
    auto session = importMadeUpRecord(folder);
    sql::Connection& db = session->connection();

    // A1: 0 runs in 2020 (bowled first ball... then 4 by A2), 10 in 2021.
    const std::vector<BarChart> person = PersonYearCharts(db, "A1", {});
    ASSERT_EQ(person.size(), 2U);
    EXPECT_EQ(person[0].categories, QStringList({ "2020", "2021" }));
    EXPECT_EQ(person[0].series.at(0).values, (std::vector<int> { 0, 10 }));
    EXPECT_EQ(person[1].series.at(0).values, (std::vector<int> { 0, 0 }));
    EXPECT_EQ(person[0].idle, (std::vector<bool> { false, false })) << "he played both years";
    EXPECT_EQ(person[0].xTitle + "/" + person[0].yTitle, "Year/Runs");
    EXPECT_EQ(person[1].yTitle, "Wickets");
    EXPECT_EQ(
        PersonYearCharts(db, "B4", {}).at(1).series.at(0).values, (std::vector<int> { 2, 0 }));
    RecordFilter later;
    later.fromYear = 2021;
    EXPECT_EQ(PersonYearCharts(db, "A1", later).at(0).categories, QStringList({ "2021" }));
    EXPECT_TRUE(PersonYearCharts(db, "NOBODY", {}).empty());
    EXPECT_EQ(PersonCareerCharts(db, "A1"), person) << "the card's chart: every match";

    // The team's results stacked: won, lost, tied, no result.
    const std::vector<BarChart> team = TeamYearCharts(db, "bland", {});
    ASSERT_EQ(team.size(), 1U);
    EXPECT_TRUE(team[0].stacked);
    EXPECT_EQ(team[0].yTitle, "Matches");
    EXPECT_EQ(team[0].series.at(1).values, (std::vector<int> { 1, 1 })) << "lost both";
    EXPECT_EQ(team[0].series.at(0).values, (std::vector<int> { 0, 0 }));

    // A row of a record charts what it is about.
    RecordFilter aland;
    aland.team = "Aland";
    const std::vector<RecordRow> pairs = RecordOfTeams(db, TeamRecordKind::HeadToHead, aland);
    ASSERT_EQ(pairs.size(), 1U);
    EXPECT_EQ(pairs[0].about.team, "ALAND");
    EXPECT_EQ(pairs[0].about.opposition, "BLAND");
    const std::vector<BarChart> pair
        = RecordRowCharts(db, { std::nullopt, TeamRecordKind::HeadToHead }, pairs[0], aland);
    ASSERT_EQ(pair.size(), 1U);
    EXPECT_EQ(pair[0].series.at(0).name, "ALAND won");
    EXPECT_EQ(pair[0].series.at(0).values, (std::vector<int> { 1, 1 }));
    const std::vector<RecordRow> totals = RecordOfTeams(db, TeamRecordKind::HighestTotals, {});
    EXPECT_NE(totals.at(0).about.odi, 0) << "a total is of one match";
    EXPECT_EQ(RecordOfPlayers(db, RecordKind::MostRuns, {}).at(0).about.odi, 0);
}

TEST(RecordCharts, TheChartsAxisIsRoundAndItsTextsEscaped)
{
    BarChart chart;
    chart.title = "A & B <v> \"C\"";
    chart.categories = { "2019", "2020" };
    chart.series = { { "Runs", { 130, 0 }, {} } };
    const QString svg = SvgBarChart(chart);
    EXPECT_TRUE(svg.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.contains("A &amp; B &lt;v&gt; &quot;C&quot;"));
    EXPECT_FALSE(svg.contains("<script"));
    // 130 on an axis of fifties: 0, 50, 100, 150.
    EXPECT_TRUE(svg.contains(">150</text>"));
    EXPECT_FALSE(svg.contains(">200</text>"));
    EXPECT_EQ(svg, SvgBarChart(chart)) << "the same chart, the same bytes";
    EXPECT_EQ(SvgBarChart(BarChart {}).count("<rect"), 1) << "an empty chart is its background";

    // The axes say what they count; a year without a match is a gap, not a 0.
    chart.categories = { "2019", "2020", "2021" };
    chart.series = { { "Runs", { 130, 0, 0 }, {} } };
    chart.xTitle = "Year";
    chart.yTitle = "Runs";
    chart.idle = { false, false, true };
    const QString titled = SvgBarChart(chart);
    EXPECT_TRUE(titled.contains(">Year</text>"));
    EXPECT_TRUE(titled.contains("rotate(-90") && titled.contains(">Runs</text>"));
    EXPECT_EQ(titled.count("<title>no match</title>"), 1) << "2021 alone; 2020's 0 is played";
    EXPECT_TRUE(titled.contains("fill=\"#999999\">2021</text>"));
    EXPECT_FALSE(titled.contains("fill=\"#999999\">2020</text>"));
}

// One ground whatever its spelling: letter case, stops and blanks, a former
// name, a file that names no city; two grounds of one name in two cities stay two.
TEST(RecordGrounds, AGroundsSpellingsAreOneGround)
{
    EXPECT_EQ(GroundKeyOf("R.Premadasa Stadium, Colombo"), "r premadasa stadium|colombo");
    EXPECT_EQ(
        GroundKeyOf("r premadasa  Stadium, COLOMBO"), GroundKeyOf("R Premadasa Stadium, Colombo"));
    EXPECT_EQ(GroundKeyOf("Feroz Shah Kotla, Delhi"), GroundKeyOf("Arun Jaitley Stadium, Delhi"))
        << "renamed in 2019";
    EXPECT_EQ(GroundKeyOf("Feroz Shah Kotla"), "arun jaitley stadium|delhi");
    EXPECT_NE(GroundKeyOf("National Stadium, Karachi"), GroundKeyOf("National Stadium, Dhaka"));
    EXPECT_EQ(GroundOf("Melbourne Cricket Ground, Melbourne", "").label(),
        "Melbourne Cricket Ground, Melbourne")
        << "the city from the venue's own text";

    // Three matches at the MCG as files spell it: with its city, with the city in
    // the venue's text alone, and with no city at all.
    TestFolder folder;
    folder.createDatabase();
    struct Spelling
    {
        const char* file;
        const char* venue;
        const char* city;
    };
    const Spelling spellings[] = { { "1000887.json", "Melbourne Cricket Ground", "Melbourne" },
        { "913649.json", "Melbourne Cricket Ground, Melbourne", nullptr },
        { "1311738.json", "Melbourne Cricket Ground", nullptr } };
    QStringList files;
    for (const Spelling& spelling : spellings) {
        QJsonObject match = jsonOf(kRecord + "/" + spelling.file);
        QJsonObject info = match.value("info").toObject();
        info.insert("venue", spelling.venue);
        if (spelling.city != nullptr) {
            info.insert("city", spelling.city);
        } else {
            info.remove("city");
        }
        match.insert("info", info);
        files.append(folder.path() + "/" + spelling.file);
        WriteFile(files.back(), QJsonDocument(match).toJson());
    }
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(ImportCricsheet(*session, files).stored, 3);
    sql::Connection& db = session->connection();
    EXPECT_EQ(RecordGrounds(db), QStringList { "Melbourne Cricket Ground, Melbourne" });
    for (const char* typed :
        { "Melbourne Cricket Ground", "melbourne cricket ground, MELBOURNE" }) {
        SCOPED_TRACE(typed);
        RecordFilter filter;
        filter.ground = typed;
        std::set<std::int64_t> matches;
        for (const RecordRow& row : RecordOfTeams(db, TeamRecordKind::HighestTotals, filter)) {
            matches.insert(row.about.odi);
        }
        EXPECT_EQ(matches.size(), 3U);
    }
}

// A new database of the folder holding the 36 matches of the test record.
std::unique_ptr<Session> withTheRecord(TestFolder& folder)
{
    return importedInto(folder, { kRecord }, 36);
}

// A team or ground the record does not hold is refused with the names closest to
// it; any spelling the record takes passes, "India" in women's matches too.
TEST(RecordNames, ANameTheRecordDoesNotHoldIsRefusedWithTheClosest)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    sql::Connection& db = session->connection();
    struct Case
    {
        const char* team;
        const char* opposition;
        const char* ground;
        bool women;
        const char* refused; // nullptr when the filter passes
    };
    const Case cases[] = {
        { "Inda", "", "", false, "no team 'Inda' in the record; did you mean India?" },
        { "", "Austrlia", "", false,
            "no opposition 'Austrlia' in the record; did you mean Australia?" },
        { "", "", "Sophia Gardns", false,
            "no ground 'Sophia Gardns' in the record; did you mean Sophia Gardens, Cardiff?" },
        { "Xyzzy", "", "", false, "no team 'Xyzzy' in the record" },
        { "India Women", "", "", false, "no team 'India Women' in the record" },
        { "india", "AUSTRALIA", "Sophia Gardens", false, nullptr },
        { "India", "", "", true, nullptr },
        { "", "", "sophia gardens, CARDIFF", false, nullptr },
        { "", "", "Sydney Cricket Ground", false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team) + "/" + c.opposition + "/" + c.ground);
        RecordFilter filter;
        filter.team = c.team;
        filter.opposition = c.opposition;
        filter.ground = c.ground;
        filter.women = c.women;
        const std::optional<UnknownName> unknown = UnknownFilterName(db, filter);
        if (c.refused == nullptr) {
            EXPECT_FALSE(unknown.has_value()) << unknown->text().toStdString();
        } else {
            ASSERT_TRUE(unknown.has_value());
            EXPECT_EQ(unknown->text(), QString::fromLatin1(c.refused));
        }
    }
    // In women's matches "India" is the side the cards call "India Women".
    RecordFilter women;
    women.women = true;
    women.team = "India";
    EXPECT_FALSE(RecordOfPlayers(db, RecordKind::MostRuns, women).empty());
}

// A record whose rows are one match each names the match of each row: the side
// it was against, the ground, the day; its CSV says so in its header.
TEST(RecordOfPlayers, AOneMatchRowNamesItsMatch)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    sql::Connection& db = session->connection();
    for (const RecordChoice& choice : AllRecordChoices()) {
        if (!IsOneMatchRecord(choice)) {
            continue;
        }
        SCOPED_TRACE(RecordChoiceName(choice).toStdString());
        RecordFilter top;
        top.limit = 5;
        const std::vector<RecordRow> rows = RecordOf(db, choice, top);
        ASSERT_FALSE(rows.empty());
        for (const RecordRow& row : rows) {
            sql::Statement match(db,
                "SELECT c.Ground, c.Played, o.Team1, o.Team2 FROM CricsheetMatches c"
                " JOIN ODI o ON o.id = c.Odi WHERE c.Odi = ?1");
            match.bindInt(1, row.about.odi);
            ASSERT_TRUE(match.step());
            EXPECT_EQ(row.about.ground, match.columnQString(0));
            EXPECT_EQ(row.about.date, match.columnQString(1));
            const QStringList sides { match.columnQString(2), match.columnQString(3) };
            EXPECT_TRUE(sides.contains(row.about.opposition)) << row.about.opposition.toStdString();
            EXPECT_NE(row.about.opposition, row.person) << "the side it was against";
        }
        EXPECT_TRUE(RecordCsv(rows, true).startsWith("Rank,Person,Figure,Against,Ground,Date\r\n"));
    }
    EXPECT_FALSE(IsOneMatchRecord({ RecordKind::MostRuns, std::nullopt }));
    EXPECT_FALSE(IsOneMatchRecord({ std::nullopt, TeamRecordKind::HeadToHead }));
}

// The bowling average and strike rate are over the minimum of wickets, the
// fewest runs (or balls) a wicket first.
TEST(RecordOfPlayers, TheBowlingAverageAndStrikeRateAreOverTheMinimum)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    sql::Connection& db = session->connection();
    for (const RecordKind kind :
        { RecordKind::BestBowlingAverage, RecordKind::BestBowlingStrikeRate }) {
        SCOPED_TRACE(RecordKindName(kind).toStdString());
        RecordFilter least;
        least.minimum = 5;
        const std::vector<RecordRow> rows = RecordOfPlayers(db, kind, least);
        ASSERT_FALSE(rows.empty());
        double previous = 0;
        for (const RecordRow& row : rows) {
            sql::Statement wickets(db,
                "SELECT sum(w.Wickets), sum(w.Runs), sum(w.Balls) FROM Bowling w JOIN People p"
                " ON p.Person = w.Person JOIN CricsheetMatches c ON c.Odi = w.Odi"
                " WHERE p.Name = ?1 AND c.Women = 0");
            wickets.bindText(1, row.person);
            ASSERT_TRUE(wickets.step());
            EXPECT_GE(wickets.columnInt(0), 5) << row.person.toStdString();
            const double per = (kind == RecordKind::BestBowlingAverage ? wickets.columnDouble(1)
                                                                       : wickets.columnDouble(2))
                / wickets.columnDouble(0);
            EXPECT_EQ(row.figure, QString::number(per, 'f', 2));
            EXPECT_GE(per, previous) << "the fewest first";
            previous = per;
        }
    }
}

// The side batting first or second, and one series, narrow every record.
TEST(RecordOfTeams, TheInningsAndTheSeriesNarrowTheRecord)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    sql::Connection& db = session->connection();
    for (const int innings : { 1, 2 }) {
        RecordFilter side;
        side.innings = innings;
        const std::vector<RecordRow> totals
            = RecordOfTeams(db, TeamRecordKind::HighestTotals, side);
        ASSERT_FALSE(totals.empty());
        for (const RecordRow& row : totals) {
            sql::Statement batted(db, "SELECT Team1, Team2 FROM ODI WHERE id = ?1");
            batted.bindInt(1, row.about.odi);
            ASSERT_TRUE(batted.step());
            EXPECT_EQ(batted.columnQString(innings - 1), row.person) << innings;
        }
    }
    RecordFilter series;
    series.series = "world cup 2019";
    const std::vector<RecordRow> runs = RecordOfPlayers(db, RecordKind::HighestInnings, series);
    ASSERT_FALSE(runs.empty());
    for (const RecordRow& row : runs) {
        sql::Statement of(db, "SELECT Series FROM ODI WHERE id = ?1");
        of.bindInt(1, row.about.odi);
        ASSERT_TRUE(of.step());
        EXPECT_EQ(of.columnQString(0), "WORLD CUP 2019");
    }
    series.series = "World Cup 2091";
    ASSERT_TRUE(UnknownFilterName(db, series).has_value());
    EXPECT_TRUE(UnknownFilterName(db, series)->text().contains("did you mean WORLD CUP 2019"));
    EXPECT_EQ(RecordFilterText(series), "Men's matches, in World Cup 2091");
    // The page writes out every filter: the days, the batting place, the wicket
    // and the view.
    RecordFilter every;
    every.fromDate = "2011-02-19";
    every.toDate = "2011-04-02";
    every.position = 1;
    every.wicket = 2;
    every.view = RecordView::Innings;
    every.player = "v kohli";
    EXPECT_EQ(RecordFilterText(every),
        "Men's matches, 2011-02-19 to 2011-04-02, batting at 1, "
        "for the 2nd wicket, V KOHLI innings by innings");
    RecordFilter teamYears;
    teamYears.team = "India";
    teamYears.view = RecordView::Year;
    teamYears.wicket = 11;
    EXPECT_EQ(
        RecordFilterText(teamYears), "Men's matches, team INDIA, for the 11th wicket, by year");
}

// A player's figures group by group: by year, opposition, ground or series, the
// groups adding up to his figure over the whole filter, each with his matches.
TEST(RecordOfPlayers, APlayersFiguresGroupByGroupAddUpToTheWhole)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    sql::Connection& db = session->connection();
    for (const RecordKind kind : { RecordKind::MostRuns, RecordKind::MostWickets,
             RecordKind::MostSixes, RecordKind::MostCatches }) {
        const std::vector<RecordRow> overall = RecordOfPlayers(db, kind, {});
        ASSERT_FALSE(overall.empty());
        const RecordRow& top = overall.front();
        for (const RecordView view :
            { RecordView::Year, RecordView::Opposition, RecordView::Ground, RecordView::Series }) {
            SCOPED_TRACE(
                RecordKindName(kind).toStdString() + " by " + RecordViewName(view).toStdString());
            RecordFilter of;
            of.view = view;
            of.player = top.person.toLower();
            int sum = 0;
            int matches = 0;
            QStringList groups;
            for (const RecordRow& row : RecordOfPlayers(db, kind, of)) {
                sum += row.figure.toInt();
                matches += row.matches;
                groups.append(row.person);
            }
            EXPECT_EQ(QString::number(sum), top.figure);
            EXPECT_LE(matches, top.matches) << "a group's matches are his there";
            if (view == RecordView::Year) {
                QStringList inTime = groups;
                inTime.sort();
                EXPECT_EQ(groups, inTime);
            }
        }
    }
    EXPECT_FALSE(HasGroupedViews(RecordKind::HighestInnings));
    EXPECT_FALSE(HasGroupedViews(RecordKind::HighestAverage));

    // Innings by innings: the player's innings (or spells) in the order played,
    // each naming its match, adding up to his figure.
    for (const RecordKind kind : { RecordKind::MostRuns, RecordKind::MostWickets }) {
        SCOPED_TRACE(RecordKindName(kind).toStdString());
        const RecordRow top = RecordOfPlayers(db, kind, {}).front();
        RecordFilter of;
        of.view = RecordView::Innings;
        of.player = top.person;
        const std::vector<RecordRow> innings = RecordOfPlayers(db, kind, of);
        ASSERT_FALSE(innings.empty());
        int sum = 0;
        QString previous;
        for (std::size_t i = 0; i < innings.size(); ++i) {
            const RecordRow& row = innings[i];
            EXPECT_EQ(row.rank, static_cast<int>(i) + 1);
            EXPECT_EQ(row.person, top.person);
            EXPECT_NE(row.about.odi, 0);
            EXPECT_FALSE(row.about.opposition.isEmpty());
            EXPECT_GE(row.about.date, previous) << "in the order played";
            previous = row.about.date;
            sum += kind == RecordKind::MostRuns ? row.figure.section(u'*', 0, 0).toInt()
                                                : row.figure.section(u'/', 0, 0).toInt();
        }
        EXPECT_EQ(QString::number(sum), top.figure);
    }
    RecordFilter catches;
    catches.view = RecordView::Innings;
    catches.player = RecordOfPlayers(db, RecordKind::MostCatches, {}).front().person;
    EXPECT_TRUE(RecordOfPlayers(db, RecordKind::MostCatches, catches).empty())
        << "a catch is no innings";
    RecordFilter typo;
    typo.view = RecordView::Year;
    typo.player = "BABAR AZAN";
    ASSERT_TRUE(UnknownFilterName(db, typo).has_value());
    EXPECT_EQ(UnknownFilterName(db, typo)->text(),
        "no player 'BABAR AZAN' in the record; did you mean BABAR AZAM?");
    EXPECT_EQ(RecordViewCsv({ { 1, "2019", "443", 9, "2019" } }, RecordView::Year),
        "Rank,Year,Figure,Matches\r\n1,2019,443,9\r\n");
}

// The lowest totals of real matches are completed innings: all out, or of the
// overs bowled to the end, never a chase that stopped at its target; an innings
// of reduced overs says so.
TEST(RecordOfTeams, TheLowestTotalsAreCompletedInnings)
{
    TestFolder folder;
    auto session = withTheRecord(folder);
    sql::Connection& db = session->connection();
    const std::vector<RecordRow> lowest = RecordOfTeams(db, TeamRecordKind::LowestTotals, {});
    ASSERT_FALSE(lowest.empty());
    for (const RecordRow& row : lowest) {
        SCOPED_TRACE(row.person.toStdString() + " " + row.figure.toStdString());
        sql::Statement chased(db,
            "SELECT o.Team2 = ?2 AND c.Outcome = 'won' AND c.Winner = ?2 FROM ODI o"
            " JOIN CricsheetMatches c ON c.Odi = o.id WHERE o.id = ?1");
        chased.bindInt(1, row.about.odi);
        chased.bindText(2, row.person);
        ASSERT_TRUE(chased.step());
        EXPECT_EQ(chased.columnInt(0), 0) << "a winning chase";
    }
    const auto shown = [&](const QString& figure) {
        return std::any_of(lowest.begin(), lowest.end(),
            [&](const RecordRow& row) { return row.figure == figure; });
    };
    EXPECT_TRUE(shown("82/10")) << "all out";
    EXPECT_FALSE(shown("191/3")) << "Pakistan's chase of 187 that won (1311738.json)";
    for (const RecordRow& row : lowest) {
        sql::Statement outcome(db, "SELECT Outcome FROM CricsheetMatches WHERE Odi = ?");
        outcome.bindInt(1, row.about.odi);
        ASSERT_TRUE(outcome.step());
        EXPECT_NE(outcome.columnQString(0), QStringLiteral("no result"))
            << row.figure.toStdString() << ": an innings of a match that came to nothing";
    }
    EXPECT_FALSE(shown("165/5")) << "Papua New Guinea's winning chase (1174844.json)";
    EXPECT_TRUE(shown("337/6 (47 ov)")) << "a first innings cut to 47 overs";
}

// Any span of years draws, in time bounded by the chart's width: two files 350
// years apart, or a hundred thousand categories, group their years.
TEST(RecordCharts, ASpanWiderThanThePlotDrawsWithItsYearsGrouped)
{
    for (const int years : { 351, 100000 }) {
        SCOPED_TRACE(years);
        BarChart chart;
        chart.title = "Runs per year";
        std::vector<int> runs;
        for (int year = 0; year < years; ++year) {
            chart.categories.append(QString::number(1650 + year));
            runs.push_back(year == 0 || year == years - 1 ? 100 : 0);
        }
        chart.series = { { "Runs", runs, {} } };
        const QString svg = SvgBarChart(chart);
        EXPECT_TRUE(svg.endsWith("</svg>"));
        EXPECT_TRUE(svg.contains(">1650</text>"))
            << "the first group is labelled by its first year";
        EXPECT_LE(svg.count("<rect"), 1 + 1 + 2) << "the background, the legend, two bars";
        EXPECT_LT(svg.size(), 40000);
    }
}

TEST(RecordPages, AMostRunsPageWithItsChartPrintsAsKept)
{
    TestFolder folder;
    auto session = importMadeUpRecord(folder);
    sql::Connection& db = session->connection();
    const RecordChoice mostRuns { RecordKind::MostRuns, std::nullopt };
    RecordFilter filter;
    filter.team = "aland";
    const std::vector<RecordRow> rows = RecordOf(db, mostRuns, filter);
    // The charts are made for the first row, under the same filter as the record, so both speak of
    // the same matches.
    const QString page
        = RecordPage(mostRuns, filter, rows, RecordRowCharts(db, mostRuns, rows.at(0), filter));
    const QString kept = QStringLiteral(ZOREK_QUERIES_GOLDEN_DIR "/record-most-runs.htm");
    // With this variable set the kept page is written from the current output first. The
    // comparison below then compares the page with itself, so such a run renews the page and does
    // not test it.
    if (qEnvironmentVariableIsSet("ZOREK_KEEP_PAGES")) {
        WriteFile(kept, page.toUtf8());
    }
    // The whole page is compared, so a change in wording or layout shows here and needs the kept
    // page to be renewed on purpose.
    EXPECT_EQ(page, QString::fromUtf8(FileBytes(kept)));
    EXPECT_TRUE(page.contains("<p>Men's matches, team ALAND</p>"));

    // An empty record still prints, saying so.
    filter.team = "Nowhere";
    // No rows and no charts are passed, which is what a filter that finds nothing leads to.
    EXPECT_TRUE(RecordPage(mostRuns, filter, {}, {}).contains("No Match Found...."));
}

} // namespace
