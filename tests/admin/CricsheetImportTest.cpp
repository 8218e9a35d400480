#include "cricsheet/CricsheetImport.h"

#include "TestDatabase.h"
#include "admin/CsvExport.h"
#include "cricsheet/CricsheetCard.h"
#include "cricsheet/ImportTimeLeft.h"
#include "store/Careers.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <sys/stat.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kFiles = QStringLiteral(ZOREK_CRICSHEET_DIR);

const QString kCases = QStringLiteral(ZOREK_CRICSHEET_CASES_DIR);

CardFacts factsOf(const char* match, const QString& folder = kFiles)
{
    QFile file(folder + u'/' + QString::fromLatin1(match) + QStringLiteral(".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << match;
    const CricsheetCard card = CardFromCricsheet(file.readAll());
    EXPECT_TRUE(card.facts) << match << ": " << card.skipReason.toStdString();
    return card.facts.value_or(CardFacts {});
}

TEST(CricsheetCard, TheWorldCupFinalAsTheScorecardPrintsIt)
{
    const CardFacts final = factsOf("433606");
    EXPECT_EQ(final.date, QStringLiteral("02/04/2011"));
    EXPECT_EQ(final.venue, QStringLiteral("Wankhede Stadium"));
    EXPECT_EQ(final.tossWinner, QStringLiteral("Sri Lanka"));
    EXPECT_EQ(final.decision, QStringLiteral("Elected to Bat first"));
    EXPECT_EQ(final.series, QStringLiteral("ICC Cricket World Cup 2010/11"));
    EXPECT_EQ(final.result, QStringLiteral("India won by 6 wickets"));
    EXPECT_EQ(final.playerOfMatch, QStringLiteral("MS Dhoni"));
    EXPECT_EQ(final.first.team, QStringLiteral("Sri Lanka"));
    EXPECT_EQ((QStringList { final.first.runs, final.first.wickets, final.first.overs }),
        (QStringList { QStringLiteral("274"), QStringLiteral("6"), QStringLiteral("50") }));
    EXPECT_EQ((QStringList { final.second.runs, final.second.wickets, final.second.overs }),
        (QStringList { QStringLiteral("277"), QStringLiteral("4"), QStringLiteral("48.2") }));
    ASSERT_EQ(final.first.scorers.size(), 4U);
    EXPECT_EQ(final.first.scorers[0].name, QStringLiteral("DPMD Jayawardene"));
    EXPECT_EQ(final.first.scorers[0].runs, QStringLiteral("103"));
    EXPECT_EQ(final.second.scorers[0].name, QStringLiteral("G Gambhir"));
    EXPECT_EQ(final.second.scorers[0].runs, QStringLiteral("97"));
    // Sri Lanka's bowlers bowled in India's innings; India's in Sri Lanka's.
    ASSERT_EQ(final.first.bowlers.size(), 2U);
    EXPECT_EQ(final.first.bowlers[0].name, QStringLiteral("SL Malinga"));
    EXPECT_EQ(final.first.bowlers[0].wickets + u'/' + final.first.bowlers[0].runsConceded,
        QStringLiteral("2/42"));
    EXPECT_EQ(final.second.bowlers[0].name + u' ' + final.second.bowlers[0].wickets + u'/'
            + final.second.bowlers[0].runsConceded,
        QStringLiteral("Yuvraj Singh 2/49"));
    EXPECT_EQ(final.second.bowlers[1].name + u' ' + final.second.bowlers[1].wickets + u'/'
            + final.second.bowlers[1].runsConceded,
        QStringLiteral("Z Khan 2/60"));
}

TEST(CricsheetCard, OtherRealMatches)
{
    const struct
    {
        const char* match;
        const char* first;
        const char* second;
        const char* result;
    } cases[] = {
        // A batter retired hurt is no wicket.
        { "1000895", "Australia 369/7 50", "Pakistan 312/9 49.1", "Australia won by 57 runs" },
        { "1059712", "Zimbabwe 257/10 50", "West Indies 257/8 50", "Match tied" },
        { "1079248", "Zimbabwe 129/10 32.4", "Afghanistan 126/10 29.3", "Zimbabwe won by 3 runs" },
        { "1041523", "South Africa Women 251/7 50", "Bangladesh Women 157/10 50",
            "South Africa Women won by 94 runs" },
        { "433603", "England 229/6 50", "Sri Lanka 231/0 39.3", "Sri Lanka won by 10 wickets" },
    };
    for (const auto& c : cases) {
        const CardFacts facts = factsOf(c.match);
        const auto line = [](const InningsFacts& i) -> QString {
            return i.team + u' ' + i.runs + u'/' + i.wickets + u' ' + i.overs;
        };
        EXPECT_EQ(line(facts.first), QString::fromLatin1(c.first)) << c.match;
        EXPECT_EQ(line(facts.second), QString::fromLatin1(c.second)) << c.match;
        EXPECT_EQ(facts.result, QString::fromLatin1(c.result)) << c.match;
    }
    EXPECT_EQ(factsOf("1079248").playerOfMatch, QStringLiteral("TL Chatara"));
    // Only two batted for Sri Lanka: the other places stay empty.
    EXPECT_EQ(factsOf("433603").second.scorers.size(), 2U);
}

// Cases where the printed scorecard says more than the balls: overs the umpires
// miscounted, a super over, the rain rule's name and a revised target.
TEST(CricsheetCard, PrintedScorecardCases)
{
    const struct
    {
        const char* match;
        const char* firstOvers;
        const char* secondOvers;
        const char* result;
    } cases[] = {
        { "1022373", "50", "40.1", "India won by 9 wickets" },
        { "217648", "49.1", "49",
            "New Zealand won by 27 runs" }, // bowled out, then two short overs
        { "1144530", "50", "50", "Match tied (England won the Super Over on boundary count)" },
        { "1358092", "50", "44", "Nepal won by 9 runs (DLS method)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        const CardFacts facts = factsOf(c.match, kCases);
        EXPECT_EQ(facts.first.overs, QString::fromLatin1(c.firstOvers));
        EXPECT_EQ(facts.second.overs, QString::fromLatin1(c.secondOvers));
        EXPECT_EQ(facts.result, QString::fromLatin1(c.result));
    }

    const auto result = [](const CricsheetOutcome& outcome, QDate date, bool revised = false) {
        ResultContext context;
        context.date = date;
        context.revisedTarget = revised;
        return CricsheetResultText(outcome, QString(), context);
    };
    const CricsheetOutcome rain {
        .winner = QStringLiteral("Afghanistan"), .byRuns = 78, .method = QStringLiteral("D/L")
    };
    EXPECT_EQ(result(rain, QDate(2014, 10, 31)),
        QStringLiteral("Afghanistan won by 78 runs (D/L method)"));
    EXPECT_EQ(result(rain, QDate(2014, 11, 1)),
        QStringLiteral("Afghanistan won by 78 runs (DLS method)"));
    EXPECT_EQ(result({ .winner = QStringLiteral("Nepal"), .byRuns = 9 }, QDate(2010, 1, 1), true),
        QStringLiteral("Nepal won by 9 runs (D/L method)"));
    EXPECT_EQ(result({ .result = QStringLiteral("tie"), .eliminator = QStringLiteral("Pakistan") },
                  QDate(2008, 1, 1)),
        QStringLiteral("Match tied (Pakistan won the one-over eliminator)"));
}

// Only the dismissals a scorecard credits to the bowler count for him.
TEST(CricsheetCard, OnlyTheBowlersDismissalsAreHis)
{
    QFile file(kFiles + QStringLiteral("/433606.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // The final's first ball of the second innings, its batter out in each way.
    QJsonArray innings = root.value(u"innings").toArray();
    QJsonObject second = innings[1].toObject();
    QJsonArray overs = second.value(u"overs").toArray();
    QJsonObject over = overs[0].toObject();
    QJsonArray deliveries = over.value(u"deliveries").toArray();
    QJsonObject ball = deliveries[0].toObject();
    const QString bowler = ball.value(u"bowler").toString();
    const auto wicketsOf = [&](const char* kind) {
        QJsonObject out = ball;
        QJsonObject wicket;
        wicket.insert(QStringLiteral("kind"), QString::fromLatin1(kind));
        wicket.insert(QStringLiteral("player_out"), ball.value(u"batter"));
        QJsonArray wickets;
        wickets.append(wicket);
        out.insert(QStringLiteral("wickets"), wickets);
        QJsonArray d = deliveries;
        d[0] = out;
        QJsonObject o = over;
        o.insert(QStringLiteral("deliveries"), d);
        QJsonArray os = overs;
        os[0] = o;
        QJsonObject s = second;
        s.insert(QStringLiteral("overs"), os);
        QJsonArray is = innings;
        is[1] = s;
        QJsonObject r = root;
        r.insert(QStringLiteral("innings"), is);
        const CardFacts facts = *CardFromCricsheet(QJsonDocument(r).toJson()).facts;
        for (const BowlerFact& b : facts.first.bowlers) {
            if (b.name == bowler) {
                return b.wickets.toInt();
            }
        }
        return -1;
    };
    const int before = wicketsOf("run out");
    for (const char* kind :
        { "bowled", "caught", "caught and bowled", "lbw", "stumped", "hit wicket" }) {
        EXPECT_EQ(wicketsOf(kind), before + 1) << kind;
    }
    for (const char* kind : { "hit the ball twice", "obstructing the field", "handled the ball",
             "retired out", "timed out" }) {
        EXPECT_EQ(wicketsOf(kind), before) << kind;
    }
}

TEST(CricsheetCard, ResultsAndSkipReasons)
{
    EXPECT_EQ(CricsheetResultText({ .winner = QStringLiteral("Afghanistan"),
                  .byRuns = 78,
                  .method = QStringLiteral("D/L") }),
        QStringLiteral("Afghanistan won by 78 runs (D/L method)"));
    EXPECT_EQ(CricsheetResultText({ .winner = QStringLiteral("India"), .byWickets = 1 }),
        QStringLiteral("India won by 1 wicket"));
    EXPECT_EQ(CricsheetResultText({ .result = QStringLiteral("no result") }),
        QStringLiteral("No result"));

    const struct
    {
        QByteArray json;
        const char* reason;
    } cases[] = {
        { "not json at all", "not a JSON file: illegal value at byte 1" },
        { R"({"info": {"teams": ["A)", "not a JSON file: unterminated string at byte 23" },
        { R"({"meta":{}})", "not a Cricsheet match" },
        { R"({"info":{"match_type":"T20"},"innings":[]})", "not an ODI" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardFromCricsheet(c.json).skipReason, QString::fromLatin1(c.reason));
    }
}

TEST(CricsheetImport, StoresEachValidMatchOnceAndSaysWhyOthersAreSkipped)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    int calls = 0;
    const ImportReport first
        = ImportCricsheet(*session, { kFiles }, [&](const ImportReport&) { ++calls; });
    EXPECT_EQ(first.filesRead, 15);
    EXPECT_EQ(calls, 17)
        << "after each file read, as the names and careers are worked out, and once it is done";
    EXPECT_EQ(first.stored, 15);
    EXPECT_TRUE(first.skipped.empty());

    OpenTable& matches = session->matches();
    matches.moveFirst();
    EXPECT_TRUE(matches.find(matches.column(u"Date"), u"02/04/2011"));
    EXPECT_EQ(matches.text(u"Team1"), QStringLiteral("SRI LANKA"));
    EXPECT_EQ(matches.text(u"AP1"), QStringLiteral("DPMD JAYAWARDENE"));
    EXPECT_EQ(matches.text(u"BB1"), QStringLiteral("YUVRAJ SINGH"));
    EXPECT_EQ(matches.text(u"Man"), QStringLiteral("MS DHONI"));
    EXPECT_EQ(matches.text(u"Series"), QStringLiteral("ICC CRICKET WORLD CUP 2010/11"));
    // A decided match without a player of the match is stored with the empty mark.
    matches.moveFirst();
    ASSERT_TRUE(matches.find(matches.column(u"Date"), u"06/07/2016"));
    EXPECT_EQ(matches.text(u"Man"), QStringLiteral("NIL"));
    EXPECT_EQ(matches.text(u"RESULT"), QStringLiteral("Afghanistan won by 78 runs (DLS method)"));

    const ImportReport second = ImportCricsheet(*session,
        { kFiles + QStringLiteral("/433606.json"), folder.file(QStringLiteral("missing.json")) });
    EXPECT_EQ(second.stored, 0);
    ASSERT_EQ(second.skipped.size(), 2U);
    EXPECT_EQ(second.skipped[0].reason, QStringLiteral("already in the table"));
    EXPECT_EQ(second.skipped[1].reason, QStringLiteral("cannot be read"));
    EXPECT_EQ(matches.recordCount(), 15);
}

TEST(CricsheetImport, StoresInTheOrderTheMatchesWerePlayed)
{
    TestFolder folder;
    folder.createDatabase();
    QDir(folder.path()).mkdir(QStringLiteral("files"));
    const QString files = folder.file(QStringLiteral("files"));
    // The final named before the quarter-final, and a copy of the quarter-final.
    for (const auto& [from, to] : { std::pair { "433606", "a-final" },
             std::pair { "433600", "433600" }, std::pair { "433600", "433600(1)" } }) {
        ASSERT_TRUE(QFile::copy(kFiles + u'/' + QString::fromLatin1(from) + QStringLiteral(".json"),
            files + u'/' + QString::fromLatin1(to) + QStringLiteral(".json")));
    }
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { files });
    EXPECT_EQ(report.stored, 2);
    ASSERT_EQ(report.skipped.size(), 1U);
    EXPECT_TRUE(report.skipped[0].path.endsWith(QStringLiteral("433600(1).json")));
    EXPECT_EQ(report.skipped[0].reason, QStringLiteral("already in the table"));
    OpenTable& matches = session->matches();
    matches.moveFirst();
    EXPECT_EQ(matches.text(u"Date"), QStringLiteral("23/03/2011"));
    matches.moveNext();
    EXPECT_EQ(matches.text(u"Date"), QStringLiteral("02/04/2011"));
}

TEST(CricsheetImport, OnlyOrdinaryFilesAreRead)
{
    TestFolder folder;
    folder.createDatabase();
    QDir(folder.path()).mkdir(QStringLiteral("files"));
    const QString files = folder.file(QStringLiteral("files"));
    ASSERT_TRUE(QFile::copy(
        kFiles + QStringLiteral("/433606.json"), files + QStringLiteral("/final.json")));
    ASSERT_TRUE(
        QFile::link(files + QStringLiteral("/final.json"), files + QStringLiteral("/link.json")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), files + QStringLiteral("/zero.json")));
    ASSERT_TRUE(
        QFile::link(files + QStringLiteral("/gone"), files + QStringLiteral("/dangling.json")));
    ASSERT_TRUE(
        QFile::link(files + QStringLiteral("/loop.json"), files + QStringLiteral("/loop.json")));
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(files + QStringLiteral("/fifo.json")).constData(), 0600), 0);

    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { files });
    EXPECT_EQ(report.stored, 1);
    std::map<QString, QString> reasons;
    for (const SkippedFile& skipped : report.skipped) {
        reasons[QFileInfo(skipped.path).fileName()] = skipped.reason;
    }
    EXPECT_EQ(reasons[QStringLiteral("zero.json")], QStringLiteral("not an ordinary file"));
    EXPECT_EQ(reasons[QStringLiteral("fifo.json")], QStringLiteral("not an ordinary file"));
    EXPECT_EQ(reasons[QStringLiteral("dangling.json")], QStringLiteral("a link to nothing"));
    EXPECT_EQ(reasons[QStringLiteral("loop.json")], QStringLiteral("a link to nothing"));
    EXPECT_EQ(reasons[QStringLiteral("link.json")], QStringLiteral("already in the table"))
        << "a link to an ordinary file is followed";
}

TEST(CricsheetImport, ADatabaseThatFailsStopsTheImport)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ImportReport report;
    {
        NoFileMayGrow full; // as on a full disk
        report = ImportCricsheet(*session, { kFiles });
    }
    ASSERT_TRUE(report.stoppedBy.has_value());
    EXPECT_EQ(report.stored, 0);
    EXPECT_LT(report.skipped.size(), 3U) << "no match is blamed for the disk";
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->matches().recordCount(), 0);
    // With room again the import completes.
    EXPECT_EQ(ImportCricsheet(*session, { kFiles }).stored, 15);
}

// A stop asked for between batches leaves what was stored whole: each match with
// its scorecard, its people's names and careers worked out; a later import adds
// the rest as if nothing had stopped.
TEST(CricsheetImport, AStoppedImportKeepsWholeBatchesAndTheNextCompletesIt)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    int stored = 0;
    ImportChoices stopAfterABatch;
    stopAfterABatch.batchSize = 4;
    stopAfterABatch.cancelled = [&stored] { return stored >= 4; };
    const ImportReport stopped = ImportCricsheet(
        *session, { kFiles }, [&stored](const ImportReport& now) { stored = now.stored; },
        stopAfterABatch);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.stored, 4) << "one batch";
    EXPECT_EQ(session->matches().recordCount(), 4);
    const auto count = [&](const char* query) {
        sql::Statement statement(session->connection(), query);
        return statement.step() ? statement.columnInt(0) : -1;
    };
    EXPECT_EQ(count("SELECT count(DISTINCT Odi) FROM Batting"), 4) << "each with its scorecard";
    EXPECT_EQ(count("SELECT count(*) FROM PendingPeople"), 0) << "names and careers settled";
    EXPECT_GT(stopped.careers, 0);

    // Stopped while the files are read: nothing is stored.
    ImportChoices stopAtOnce;
    stopAtOnce.cancelled = [] { return true; };
    const ImportReport unread = ImportCricsheet(*session, { kFiles }, {}, stopAtOnce);
    EXPECT_TRUE(unread.cancelled);
    EXPECT_EQ(unread.stored + unread.updated, 0);

    const ImportReport rest = ImportCricsheet(*session, { kFiles });
    EXPECT_FALSE(rest.cancelled);
    EXPECT_EQ(rest.stored, 15 - 4);
    EXPECT_EQ(session->matches().recordCount(), 15);
}

// A file whose identifier no column of the record could hold is refused whole, so
// nothing of it waits to be settled and the next import of good files completes.
TEST(CricsheetImport, AnIdentifierNoRegistryGivesNeverWedgesTheNextImport)
{
    TestFolder folder;
    folder.createDatabase();
    QJsonObject root
        = QJsonDocument::fromJson(FileBytes(kFiles + QStringLiteral("/433606.json"))).object();
    QJsonObject info = root.value(u"info").toObject();
    QJsonObject registry = info.value(u"registry").toObject();
    QJsonObject people = registry.value(u"people").toObject();
    people.insert(QStringLiteral("MS Dhoni"), QString(256, u'f'));
    registry.insert(QStringLiteral("people"), people);
    info.insert(QStringLiteral("registry"), registry);
    root.insert(QStringLiteral("info"), info);
    const QString hostile = folder.file(QStringLiteral("hostile.json"));
    ASSERT_TRUE(WriteWholeFile(hostile, QJsonDocument(root).toJson(), FileAccess::Usual).isEmpty());

    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport refused = ImportCricsheet(*session, { hostile });
    EXPECT_EQ(refused.stored, 0);
    ASSERT_EQ(refused.skipped.size(), 1U);
    EXPECT_TRUE(
        refused.skipped[0].reason.startsWith(QStringLiteral("info.registry.people.MS Dhoni")))
        << refused.skipped[0].reason.toStdString();
    const ImportReport good
        = ImportCricsheet(*session, { kFiles + QStringLiteral("/433606.json") });
    EXPECT_FALSE(good.stoppedBy.has_value());
    EXPECT_EQ(good.stored, 1);
    EXPECT_TRUE(PendingPeople(session->connection()).empty());
}

// A file that an earlier import left with a person whose career no column can hold
// (an identifier of 256 characters): the next import leaves that one person out,
// says so, and derives everyone else's; the one after it is not stopped again.
TEST(CricsheetImport, APersonAnEarlierImportLetThroughNeverStopsTheNext)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(ImportCricsheet(*session, { kFiles + QStringLiteral("/433606.json") }).stored, 1);
    const QString wedged(256, u'f');
    session->writeTogether([&] {
        sql::Statement sheet(session->connection(),
            "INSERT INTO TeamSheets (Odi, Team, Person) SELECT id, 'INDIA', ?1 FROM ODI");
        sheet.bindText(1, wedged);
        sheet.run();
        for (const char* insert : { "INSERT INTO PendingPeople (Person) VALUES (?1)",
                 "INSERT INTO People (Person, Name, BaseName) VALUES (?1, 'WEDGED', 'WEDGED')" }) {
            sql::Statement statement(session->connection(), insert);
            statement.bindText(1, wedged);
            statement.run();
        }
    });
    const ImportReport next
        = ImportCricsheet(*session, { kFiles + QStringLiteral("/433605.json") });
    EXPECT_FALSE(next.stoppedBy.has_value()) << next.stoppedBy.value_or(QString()).toStdString();
    EXPECT_EQ(next.stored, 1);
    ASSERT_EQ(next.careersRefused.size(), 1U);
    EXPECT_EQ(next.careersRefused[0].first, wedged);
    EXPECT_EQ(next.careersRefused[0].second, QStringLiteral("a value does not fit its column"));
    EXPECT_GT(next.careers, 20);
    EXPECT_TRUE(PendingPeople(session->connection()).empty());
    const ImportReport after
        = ImportCricsheet(*session, { kFiles + QStringLiteral("/433604.json") });
    EXPECT_EQ(after.stored, 1);
    EXPECT_TRUE(after.careersRefused.empty());
}

TEST(CricsheetImport, ATextLongerThanARealCardsIsNamed)
{
    TestFolder folder;
    folder.createDatabase();
    QFile original(kFiles + QStringLiteral("/433606.json"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(original.readAll()).object();
    QJsonObject info = root.value(u"info").toObject();
    info.insert(QStringLiteral("venue"), QString(300, u'V'));
    root.insert(QStringLiteral("info"), info);
    const QString path = folder.file(QStringLiteral("long.json"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
    }
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const ImportReport report = ImportCricsheet(*session, { path });
    ASSERT_EQ(report.skipped.size(), 1U);
    EXPECT_EQ(report.skipped[0].reason, QStringLiteral("info.venue is longer than 200 characters"));
    EXPECT_FALSE(report.stoppedBy.has_value()) << "a bad file is no failure of the database";
}

// Reads RFC 4180 text back into rows of fields; a field that was never quoted
// and is empty reads as missing.
std::vector<std::vector<std::optional<QString>>> parseCsv(const QString& text)
{
    std::vector<std::vector<std::optional<QString>>> rows(1);
    std::optional<QString> field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field->append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field->append(c);
            }
        } else if (c == u'"') {
            quoted = true;
            field = field.value_or(QString());
        } else if (c == u',') {
            rows.back().push_back(field);
            field.reset();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.back().push_back(field);
            field.reset();
            rows.emplace_back();
            ++i;
        } else {
            field = field.value_or(QString()) + c;
        }
    }
    rows.pop_back(); // after the last line end
    return rows;
}

TEST(CsvExport, AwkwardValuesComeBackAsStored)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    OpenTable& players = session->players();
    const QString name = QStringLiteral("Muttiah \"Murali\" Muralitharan, Jr.\r\nline two é ñ 中");
    OpenTable::NewRow row = players.addNew();
    row.set(players.column(u"Name"), name);
    row.set(players.column(u"Nation"), QString());
    row.set(players.column(u"Runs"), QStringLiteral("1258"));
    players.append(row);
    ExportCsv(*session, folder.file(QStringLiteral("out")));

    const QByteArray bytes = FileBytes(folder.file(QStringLiteral("out/Players.csv")));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    ASSERT_EQ(rows.size(), 2U);
    ASSERT_EQ(rows[0].size(), static_cast<std::size_t>(players.columnCount()));
    EXPECT_EQ(rows[0][0], QStringLiteral("Name"));
    ASSERT_EQ(rows[1].size(), rows[0].size());
    EXPECT_EQ(rows[1][0], name);
    EXPECT_EQ(rows[1][1], QString()) << "an empty text is \"\"";
    EXPECT_EQ(rows[1][2], std::nullopt) << "a missing value is an empty field";
    EXPECT_EQ(rows[1][7], QStringLiteral("1258"));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("out/ODI.csv"))));
}

TEST(CsvExport, TheStreamedFilesAreTheOpenTablesByteForByte)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(ImportCricsheet(*session, { kFiles }).stored, 15);
    OpenTable& players = session->players();
    OpenTable::NewRow row = players.addNew();
    row.set(players.column(u"Name"), QStringLiteral("=SUM(A1) \"quoted\", é"));
    row.set(players.column(u"Overs"), QStringLiteral("95.3"));
    row.set(players.column(u"Nation"), QString());
    players.append(row);
    ExportCsv(*session, folder.file(QStringLiteral("out")));
    for (auto [file, table] :
        { std::pair { "ODI.csv", &session->matches() }, std::pair { "Players.csv", &players } }) {
        EXPECT_EQ(FileBytes(folder.file(QStringLiteral("out/") + QString::fromLatin1(file))),
            "\xEF\xBB\xBF" + TableCsv(*table).toUtf8())
            << file;
    }
}

TEST(CsvExport, AWriteCutShortKeepsTheFileThatWasThere)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    AppendMatch(session->matches(),
        SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP")));
    const QString out = folder.file(QStringLiteral("out"));
    ExportCsv(*session, out);
    const QByteArray before = FileBytes(out + QStringLiteral("/ODI.csv"));
    AppendMatch(session->matches(),
        SampleMatch(QStringLiteral("INDIA"), QStringLiteral("NEPAL"), QStringLiteral("CUP")));
    {
        NoFileMayGrow full; // as on a full disk
        EXPECT_THROW(ExportCsv(*session, out), std::runtime_error);
    }
    EXPECT_EQ(FileBytes(out + QStringLiteral("/ODI.csv")), before);
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
        (QStringList { QStringLiteral("ODI.csv"), QStringLiteral("Players.csv") }))
        << "no temporary file is left";
}

TEST(CsvExport, AStoredNameNeverBecomesAFormula)
{
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    OpenTable& players = session->players();
    for (const char* name : { "=HYPERLINK(\"http://x\")", "@SUM(A1)", "+CMD", "-2+3", "-5" }) {
        OpenTable::NewRow row = players.addNew();
        row.set(players.column(u"Name"), QString::fromLatin1(name));
        players.append(row);
    }
    ExportCsv(*session, folder.file(QStringLiteral("out")));
    const QString csv
        = QString::fromUtf8(FileBytes(folder.file(QStringLiteral("out/Players.csv"))));
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n\"'=HYPERLINK(\"\"http://x\"\")\",")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n\"'@SUM(A1)\",")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n\"'+CMD\",")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n\"'-2+3\",")));
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n-5,"))) << "a number stays a number";
}

} // namespace

namespace {

// The time left counts the settling of names and careers at the import's end:
// halfway through the files it is more than the files' half, and it keeps going
// down through the settling, never "a moment" while there is a settling to do.
TEST(ImportTimeLeft, CountsTheSettlingOfNamesAndCareers)
{
    ImportTimeLeft clock;
    ImportReport report;
    report.filesFound = 1000;
    EXPECT_FALSE(clock.secondsLeftAt(report, 0).has_value()) << "nothing done yet";
    report.filesRead = 500;
    report.processed = 500;
    report.stored = 500;
    // 10 s for 1,000 of 2,000 steps: 10 s of files left, and the settling of 1,000
    // matches at its share of a step each.
    const auto half = clock.secondsLeftAt(report, 10000);
    ASSERT_TRUE(half.has_value());
    EXPECT_NEAR(*half, 10.0 + ImportTimeLeft::SettleShare(1000) * 1000 * 0.01, 1e-9);

    report.filesRead = report.processed = report.stored = 1000;
    const auto stored = clock.secondsLeftAt(report, 20000);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NEAR(*stored, ImportTimeLeft::SettleShare(1000) * 1000 * 0.01, 1e-9);
    report.settling = true;
    const auto settling = clock.secondsLeftAt(report, 20000);
    ASSERT_TRUE(settling.has_value());
    EXPECT_NEAR(*settling, *stored, 1e-9) << "the settling begins with all of it left";
    EXPECT_NEAR(*clock.secondsLeftAt(report, 23000), *stored - 3, 1e-9);
    EXPECT_EQ(*clock.secondsLeftAt(report, 60000), 0) << "overrun: it says a moment, not less";
    report.settling = false;
    EXPECT_EQ(*clock.secondsLeftAt(report, 61000), 0);
    EXPECT_EQ(clock.text(report), QStringLiteral("done")) << "the last line of the progress";
}

} // namespace
