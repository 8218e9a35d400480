// zorek-admin's command line: help, version, refusals and exit codes, the import's
// summary, and the change of the database password.
#include "AdminRun.h"
#include "TestDatabase.h"
#include "app/FolderDataBase.h"
#include "app/Settings.h"
#include "store/MatchColumns.h"
#include "store/OpenFailure.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(AdminCommandLine, HelpVersionAndRefusalsHaveTheirExitCodes)
{
    TestFolder folder;
    const QString dir = folder.path();
    const struct
    {
        QStringList arguments;
        int exitCode;
        const char* out; // part of standard output
        const char* err; // part of standard error
    } cases[] = {
        { { QStringLiteral("--help") }, 0, "Usage: zorek-admin COMMAND", "" },
        { { QStringLiteral("--version") }, 0, "zorek-admin " ZOREK_VERSION, "" },
        { { QStringLiteral("import-cricsheet"), QStringLiteral("--help") }, 0,
            "Usage: zorek-admin import-cricsheet [--folder DIR] [--take-revisions] PATH...", "" },
        { { QStringLiteral("create"), QStringLiteral("--colour") }, 2, "",
            "create: Unknown option 'colour'; try 'zorek-admin create --help'\n" },
        // "help COMMAND" is "COMMAND --help"; options go before the command too.
        { { QStringLiteral("help"), QStringLiteral("export-xlsx") }, 0,
            "Usage: zorek-admin export-xlsx [--folder DIR] FILE.xlsx", "" },
        { { QStringLiteral("help"), QStringLiteral("frobnicate") }, 2, "",
            "'frobnicate' is not a command" },
        { { QStringLiteral("--folder"), dir, QStringLiteral("export-csv"), dir }, 1, "",
            "Database Not Found." },
        { { QStringLiteral("--folder"), dir, QStringLiteral("pages") }, 0, "Put 1 page(s) into",
            "" },
        { { QStringLiteral("--folder"), dir }, 2, "", "name a command" },
        { { QStringLiteral("export-xlsx"), QStringLiteral("--folder"), dir,
              folder.file(QStringLiteral("missing/records.xlsx")) },
            1, "", "" },
        { { QStringLiteral("frobnicate") }, 2, "", "'frobnicate' is not a command" },
        { { QStringLiteral("pages"), QStringLiteral("extra") }, 2, "", "unexpected 'extra'" },
        { { QStringLiteral("import-cricsheet") }, 2, "", "name the files or folders" },
        { { QStringLiteral("import-cricsheet"), QStringLiteral("--folder"), dir,
              folder.file(QStringLiteral("nowhere")) },
            1, "", "no such file or folder" },
        { { QStringLiteral("export-csv"), QStringLiteral("--folder"), dir, dir }, 1, "",
            "Database Not Found." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const AdminRun run = admin(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(c.out))) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.err))) << run.err.toStdString();
        // One clean sentence: no doubled punctuation.
        EXPECT_FALSE(run.err.contains(QStringLiteral(".;"))) << run.err.toStdString();
    }
}

TEST(AdminCommandLine, AFailureNamesItsCause)
{
    TestFolder folder;
    ASSERT_EQ(admin({ QStringLiteral("create"), QStringLiteral("--folder"), folder.path() },
                  QStringLiteral("pw"))
                  .exitCode,
        0);
    const QString missing = folder.file(QStringLiteral("missing"));
    const AdminRun xlsx = admin({ QStringLiteral("export-xlsx"), QStringLiteral("--folder"),
        folder.path(), missing + QStringLiteral("/records.xlsx") });
    EXPECT_EQ(xlsx.exitCode, 1);
    EXPECT_TRUE(xlsx.err.contains(
        QStringLiteral("the folder ") + missing + QStringLiteral(" does not exist")))
        << xlsx.err.toStdString();
    EXPECT_FALSE(xlsx.err.contains(QStringLiteral(".part-"))) << "no temporary name";
    // A folder under a file cannot be made, and the message says why.
    QFile file(folder.file(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const AdminRun csv = admin({ QStringLiteral("export-csv"), QStringLiteral("--folder"),
        folder.path(), folder.file(QStringLiteral("plain/csv")) });
    EXPECT_EQ(csv.exitCode, 1);
    EXPECT_TRUE(
        csv.err.contains(folder.file(QStringLiteral("plain")) + QStringLiteral(" is not a folder")))
        << csv.err.toStdString();
}

// A file damaged after its open, and a disk full at create, are told in the
// program's words, never the engine's; a create that failed leaves nothing.
TEST(AdminCommandLine, ADamagedFileAndAFullDiskAreToldInTheProgramsWords)
{
    TestFolder folder;
    const QStringList create = { QStringLiteral("create"), QStringLiteral("--folder"),
        folder.path(), QStringLiteral("--demo") };
    AdminRun full {};
    {
        const NoFileMayGrow disk(20000);
        full = admin(create, QStringLiteral("pw"));
    }
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains(QStringLiteral("; nothing was made"))) << full.err.toStdString();
    EXPECT_FALSE(full.err.contains(QStringLiteral("(code"))) << full.err.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    ASSERT_EQ(admin(create, QStringLiteral("pw")).exitCode, 0);
    {
        QFile file(folder.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 pages = file.size() / 4096;
        for (qint64 page = pages / 3; page < pages; ++page) {
            file.seek(page * 4096 + 200);
            file.write(QByteArray(32, '\0'));
        }
    }
    for (const QString& command : { QStringLiteral("history"), QStringLiteral("records") }) {
        QStringList arguments { command, QStringLiteral("--folder"), folder.path() };
        if (command == QStringLiteral("records")) {
            arguments.insert(1, QStringLiteral("most-runs"));
        }
        const AdminRun run = admin(arguments);
        EXPECT_EQ(run.exitCode, 1) << command.toStdString();
        EXPECT_TRUE(
            run.err.contains(QStringLiteral("Info.mdb is damaged or is not a ZOREK database.")))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("malformed"))) << run.err.toStdString();
    }
}

// A database made by the command line and the files imported into it by the
// command line.
bool createdWithImported(TestFolder& folder, const QString& files)
{
    return admin({ QStringLiteral("create"), QStringLiteral("--folder"), folder.path() },
               QStringLiteral("pw"))
               .exitCode
        == 0
        && admin({ QStringLiteral("import-cricsheet"), QStringLiteral("--folder"), folder.path(),
                     files })
               .exitCode
        == 0;
}

// A card put right from the command line, through the entry's own correction: a
// dry run first, then the change, then nothing left to change; a place that does
// not exist is refused.
TEST(AdminCommandLine, CorrectPutsACardRightFromTheCommandLine)
{
    TestFolder folder;
    ASSERT_TRUE(createdWithImported(folder, QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR)));
    const auto correct = [&](QStringList arguments) {
        arguments.prepend(folder.path());
        arguments.prepend(QStringLiteral("--folder"));
        arguments.prepend(QStringLiteral("correct"));
        return admin(arguments);
    };
    const AdminRun dry = correct(
        { QStringLiteral("--dry-run"), QStringLiteral("1311738"), QStringLiteral("Venue=Lord's") });
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Venue: '"))) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("-> 'Lord's'")));
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Dry run: nothing was changed.")));

    const AdminRun done = correct({ QStringLiteral("1311738"), QStringLiteral("venue=Lord's") });
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(done.out.contains(QStringLiteral("Match corrected.")));
    const AdminRun history
        = admin({ QStringLiteral("history"), QStringLiteral("--folder"), folder.path() });
    EXPECT_TRUE(history.out.contains(QStringLiteral("zorek-admin correct")));
    EXPECT_TRUE(history.out.contains(QStringLiteral("Lord's")));

    const AdminRun again = correct({ QStringLiteral("1311738"), QStringLiteral("Venue=Lord's") });
    EXPECT_TRUE(again.out.contains(QStringLiteral("Nothing to change")));

    const AdminRun unknown = correct({ QStringLiteral("1311738"), QStringLiteral("Umpire=X") });
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("no place 'Umpire' on the card")))
        << unknown.err.toStdString();
    const AdminRun nowhere = correct({ QStringLiteral("999999999"), QStringLiteral("Venue=X") });
    EXPECT_EQ(nowhere.exitCode, 2);

    // A top scorer's runs named as the scorecard names them: the card and the
    // innings follow.
    const auto topScorer = [&] {
        auto session = OpenFolderDataBase(folder.path());
        sql::Statement odi(
            session->connection(), "SELECT Odi FROM CricsheetMatches WHERE MatchId = '1311738'");
        EXPECT_TRUE(odi.step());
        OpenTable& matches = session->matches();
        EXPECT_TRUE(matches.goToId(odi.columnInt(0)));
        const MatchRecord card = MatchColumns(matches).read(matches);
        return std::pair { card.first.scorers[0].name, card.first.scorers[0].runs.toInt() };
    };
    const auto [scorer, runs] = topScorer();
    const AdminRun innings = correct({ QStringLiteral("1311738"),
        QStringLiteral("batting.1.%1.runs=%2").arg(scorer.toLower()).arg(runs + 1) });
    EXPECT_EQ(innings.exitCode, 0) << innings.err.toStdString();
    EXPECT_TRUE(innings.out.contains(QStringLiteral(": '%1' -> '%2'").arg(runs).arg(runs + 1)))
        << innings.out.toStdString();
    EXPECT_EQ(topScorer().second, runs + 1);
    // Any figure of the scorecard, the card's or not; the total follows the runs.
    const AdminRun balls = correct({ QStringLiteral("1311738"),
        QStringLiteral("batting.1.%1.balls=3").arg(scorer), QStringLiteral("extras.1.byes=0") });
    EXPECT_EQ(balls.exitCode, 0) << balls.err.toStdString();
    EXPECT_TRUE(balls.out.contains(QStringLiteral("batting.1.%1.balls: '").arg(scorer)))
        << balls.out.toStdString();
    const AdminRun wrong = correct(
        { QStringLiteral("1311738"), QStringLiteral("batting.1.%1.fours=900").arg(scorer) });
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(
        wrong.err.contains(QStringLiteral("batting.1.%1.fours: Invalid Fours.").arg(scorer)))
        << wrong.err.toStdString();
    const AdminRun nobody
        = correct({ QStringLiteral("1311738"), QStringLiteral("bowling.1.NOBODY.wickets=3") });
    EXPECT_EQ(nobody.exitCode, 2);
    EXPECT_TRUE(nobody.err.contains(QStringLiteral("NOBODY did not bowl in innings 1")))
        << nobody.err.toStdString();
}

// A team the record does not hold is refused on the command line with the
// closest names, exit 2, and nothing on standard output.
// The records, the history and the scorecard read beside the program that has
// the file open; a command that writes still waits its turn.
TEST(AdminCommandLine, ReadersRunBesideTheProgram)
{
    TestFolder folder;
    ASSERT_TRUE(createdWithImported(folder, QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR)));
    auto program = OpenFolderDataBase(folder.path());
    for (const QStringList& command :
        { QStringList { QStringLiteral("records"), QStringLiteral("most-runs") },
            QStringList { QStringLiteral("history") },
            QStringList { QStringLiteral("scorecard"), QStringLiteral("1") } }) {
        const AdminRun run
            = admin(command + QStringList { QStringLiteral("--folder"), folder.path() });
        EXPECT_EQ(run.exitCode, 0)
            << command.join(u' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty());
    }
    const AdminRun writer = admin({ QStringLiteral("correct"), QStringLiteral("--folder"),
        folder.path(), QStringLiteral("1"), QStringLiteral("Venue=Elsewhere") });
    EXPECT_NE(writer.exitCode, 0);
    EXPECT_TRUE(writer.err.contains(QStringLiteral("ZOREK is already running with this database")))
        << writer.err.toStdString();
}

TEST(AdminCommandLine, RecordsRefuseATeamTheRecordDoesNotHold)
{
    TestFolder folder;
    ASSERT_TRUE(createdWithImported(folder, QStringLiteral(ZOREK_CRICSHEET_RECORD_DIR)));
    const AdminRun run = admin(
        { QStringLiteral("records"), QStringLiteral("most-runs"), QStringLiteral("--folder"),
            folder.path(), QStringLiteral("--team"), QStringLiteral("Inda") });
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("records: no team 'Inda' in the record; did you mean India?")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();

    // --from and --to take a year or a day; the days narrow the record within
    // the years.
    const auto records = [&](const QString& from, const QString& to) {
        return admin(
            { QStringLiteral("records"), QStringLiteral("most-runs"), QStringLiteral("--folder"),
                folder.path(), QStringLiteral("--from"), from, QStringLiteral("--to"), to });
    };
    const AdminRun year = records(QStringLiteral("2011"), QStringLiteral("2011"));
    const AdminRun days = records(QStringLiteral("2011-01-01"), QStringLiteral("2011-12-31"));
    EXPECT_EQ(year.exitCode, 0) << year.err.toStdString();
    EXPECT_EQ(days.out, year.out) << "a year is its first day to its last";
    const AdminRun none = records(QStringLiteral("2011-12-31"), QStringLiteral("2011-12-31"));
    EXPECT_LT(none.out.count(u'\n'), year.out.count(u'\n'));
    const AdminRun bad = records(QStringLiteral("2011-13-01"), QStringLiteral("2012"));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(
        QStringLiteral("--from takes a year or a day (yyyy-mm-dd), not '2011-13-01'")))
        << bad.err.toStdString();
    const AdminRun opener = admin({ QStringLiteral("records"), QStringLiteral("most-runs"),
        QStringLiteral("--folder"), folder.path(), QStringLiteral("--position"),
        QStringLiteral("1"), QStringLiteral("--limit"), QStringLiteral("3") });
    EXPECT_EQ(opener.exitCode, 0) << opener.err.toStdString();
    EXPECT_EQ(opener.out.count(u'\n'), 4) << "a header and three openers";
    EXPECT_EQ(
        admin({ QStringLiteral("records"), QStringLiteral("most-runs"), QStringLiteral("--folder"),
                  folder.path(), QStringLiteral("--position"), QStringLiteral("12") })
            .exitCode,
        2);
    // A team's results year by year.
    const AdminRun years = admin({ QStringLiteral("records"), QStringLiteral("team-results"),
        QStringLiteral("--folder"), folder.path(), QStringLiteral("--view"), QStringLiteral("year"),
        QStringLiteral("--team"), QStringLiteral("india") });
    EXPECT_EQ(years.exitCode, 0) << years.err.toStdString();
    EXPECT_TRUE(years.out.startsWith(QStringLiteral("Rank,Year,Figure,Matches\r\n")))
        << years.out.toStdString();
    EXPECT_EQ(admin({ QStringLiteral("records"), QStringLiteral("team-results"),
                        QStringLiteral("--folder"), folder.path(), QStringLiteral("--view"),
                        QStringLiteral("year") })
                  .exitCode,
        2)
        << "a team's view names the team";
}

// Commands started together take their turns at the file: three imports at once
// all complete, and the matches are stored once.
TEST(AdminCommandLine, ImportsStartedTogetherTakeTheirTurns)
{
    TestFolder folder;
    ASSERT_EQ(admin({ QStringLiteral("create"), QStringLiteral("--folder"), folder.path() },
                  QStringLiteral("pw"))
                  .exitCode,
        0);
    std::vector<std::unique_ptr<QProcess>> imports;
    for (int i = 0; i < 3; ++i) {
        imports.push_back(std::make_unique<QProcess>());
        imports.back()->start(QStringLiteral(ZOREK_ADMIN),
            { QStringLiteral("import-cricsheet"), QStringLiteral("--folder"), folder.path(),
                QStringLiteral(ZOREK_CRICSHEET_DIR) });
    }
    int stored = 0;
    for (const auto& import : imports) {
        ASSERT_TRUE(import->waitForFinished(120000));
        EXPECT_EQ(import->exitCode(), 0) << import->readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(import->readAllStandardOutput());
        stored += out.section(QStringLiteral("stored "), 1).section(u' ', 0, 0).toInt();
    }
    EXPECT_EQ(stored, 15) << "each match once";
}

// The whole scorecard of an imported match as a page; a match without one, or a
// command line without a match, is told.
TEST(AdminCommandLine, TheScorecardOfAMatchIsAPage)
{
    TestFolder folder;
    ASSERT_TRUE(createdWithImported(folder, QStringLiteral(ZOREK_CRICSHEET_DIR "/433606.json")));
    const AdminRun page = admin({ QStringLiteral("scorecard"), QStringLiteral("--folder"),
        folder.path(), QStringLiteral("1") });
    EXPECT_EQ(page.exitCode, 0) << page.err.toStdString();
    for (const char* part : { "<html>", "SRI LANKA v INDIA", "c V SEHWAG b Z KHAN",
             "run out (MS DHONI)", "Fall of wickets:</b> 1-17 (WU THARANGA, 6.1 ov)", "Did not bat",
             "Z KHAN</td><td align=right>10</td>", "Playing XIs",
             "<td align=right>2</td><td align=right>0</td><td align=right>0</td><td "
             "align=right>0.00</td>",
             "</html>" }) {
        EXPECT_TRUE(page.out.contains(QString::fromLatin1(part))) << part;
    }
    const AdminRun missing = admin({ QStringLiteral("scorecard"), QStringLiteral("--folder"),
        folder.path(), QStringLiteral("9") });
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("has no scorecard")))
        << missing.err.toStdString();
    EXPECT_EQ(admin({ QStringLiteral("scorecard"), QStringLiteral("--folder"), folder.path(),
                        QStringLiteral("first") })
                  .exitCode,
        2);
}

TEST(AdminCommandLine, TheImportSummaryGroupsSkipsByReason)
{
    TestFolder folder;
    ASSERT_EQ(admin({ QStringLiteral("create"), QStringLiteral("--folder"), folder.path(),
                        QStringLiteral("--demo") },
                  QStringLiteral("pw"))
                  .exitCode,
        0);
    const AdminRun run = admin({ QStringLiteral("import-cricsheet"), QStringLiteral("--folder"),
                                   folder.path(), QStringLiteral(ZOREK_DEMO_CRICSHEET_DIR) },
        QString(), QString(), folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("stored 0 match(es), skipped 18")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("  already in the table: 18\n")));
    EXPECT_EQ(run.out.count(QStringLiteral(".json\n")), 18) << "each named under its reason";
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("import-skipped.txt"))))
        << "written only when a reason has more than 20 files";
    EXPECT_TRUE(run.err.contains(QStringLiteral("file 18 of 18, stored 0, skipped 18")));
}

// A key change leaves, at every step, a file and a zorek.ini that open together.
TEST(ChangeDataBaseKey, EachStepLeavesAFileAndSettingsThatOpenTogether)
{
    TestFolder folder;
    folder.createDatabase();
    const QString dir = folder.path();

    // Cut short after zorek.ini noted the new password: the file still has the old.
    ASSERT_TRUE(
        WriteSettings(dir, { { QStringLiteral("Database/NewPassword"), QStringLiteral("n3w") } }));
    EXPECT_EQ(OpenFolderDataBase(dir)->matches().recordCount(), 0);

    // Cut short after the file was encrypted again: the new password opens it, and
    // the open finishes the change in zorek.ini.
    {
        auto session = OpenDataBase(folder.databasePath(), kTestPassword);
        session->changeKey(QStringLiteral("n3w"));
    }
    EXPECT_EQ(OpenFolderDataBase(dir)->matches().recordCount(), 0);
    Settings settings = LoadSettings(dir);
    EXPECT_EQ(settings.databasePassword, QStringLiteral("n3w"));
    EXPECT_FALSE(settings.pendingPassword.has_value());

    // The whole change, from the command line.
    const AdminRun run = admin({ QStringLiteral("change-key"), QStringLiteral("--folder"), dir },
        QString(), QStringLiteral("another one"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    settings = LoadSettings(dir);
    EXPECT_EQ(settings.databasePassword, QStringLiteral("another one"));
    EXPECT_FALSE(settings.pendingPassword.has_value());
    EXPECT_NO_THROW(OpenFolderDataBase(dir));
    EXPECT_THROW(OpenDataBase(folder.databasePath(), QStringLiteral("n3w")), OpenError);
}

// Whatever the password holds, change-key writes it so that it reads back equal
// and opens the file, and every other line of zorek.ini stays as it was.
TEST(ChangeDataBaseKey, EveryPasswordReadsBackAndOpensTheFile)
{
    TestFolder folder;
    folder.createDatabase();
    const QString dir = folder.path();
    const QByteArray others
        = "; the operator's own note\n[Application]\nTitle=\"@Club\"  ; quoted\n"
          "WebAddress=\"https://x/#top\"\nColour=green\n";
    {
        QFile ini(SettingsPath(dir));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(others);
    }
    const QString passwords[] = { QStringLiteral("@abc"), QStringLiteral("@"), QStringLiteral("\t"),
        QStringLiteral("a\x01\x1f\x7f"), QStringLiteral("q\"uote"), QStringLiteral("\"whole\""),
        QStringLiteral("back\\slash"), QStringLiteral("\\x41"), QStringLiteral("semi;colon"),
        QStringLiteral("#hash"), QStringLiteral("a,b=c"), QStringLiteral("  both ends  "),
        QString::fromUtf8("ключ ünï©ødé \u00a0"), QStringLiteral("line\nbreak\r") };
    for (const QString& password : passwords) {
        SCOPED_TRACE(password.toStdString());
        const AdminRun run = admin(
            { QStringLiteral("change-key"), QStringLiteral("--folder"), dir }, QString(), password);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const Settings settings = LoadSettings(dir);
        EXPECT_EQ(settings.databasePassword, password);
        EXPECT_FALSE(settings.pendingPassword.has_value());
        EXPECT_EQ(settings.applicationTitle, QStringLiteral("@Club"));
        EXPECT_EQ(settings.webAddress, QStringLiteral("https://x/#top"));
        EXPECT_NO_THROW(OpenDataBase(folder.databasePath(), password));
        EXPECT_TRUE(FileBytes(SettingsPath(dir)).contains(others));
    }
}

// A password an older change-key wrote escaped but bare (Password=back\\slash)
// opens the file as it was meant, and zorek.ini is written again so that it
// reads back as itself; a wrong password stays wrong.
TEST(ChangeDataBaseKey, APasswordWrittenTheOlderWayOpensAndIsWrittenRight)
{
    for (const QString& password :
        { QStringLiteral("back\\slash"), QStringLiteral("q\"uote"), QStringLiteral("\\x41") }) {
        SCOPED_TRACE(password.toStdString());
        TestFolder folder;
        folder.createDatabase();
        const QString dir = folder.path();
        {
            auto session = OpenDataBase(folder.databasePath(), kTestPassword);
            session->changeKey(password);
        }
        QString older = password;
        older.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        {
            QFile ini(SettingsPath(dir));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ini.write("[Database]\nPassword=" + older.toUtf8() + "\nColour=green\n");
        }
        ASSERT_NE(LoadSettings(dir).databasePassword, password) << "read as it stands";
        EXPECT_NO_THROW(OpenFolderDataBase(dir));
        EXPECT_EQ(LoadSettings(dir).databasePassword, password) << "written again, right";
        EXPECT_TRUE(FileBytes(SettingsPath(dir)).contains("Colour=green"));
        EXPECT_NO_THROW(OpenFolderDataBase(dir));
    }
    TestFolder folder;
    folder.createDatabase();
    ASSERT_TRUE(WriteSettings(folder.path(), PasswordKeys(QStringLiteral("wr\\ong"))));
    EXPECT_THROW(OpenFolderDataBase(folder.path()), OpenError);
}

// A disk that fills at any step of the change (zorek.ini's temporary, the
// journal of the re-encryption) fails the command, and leaves the file and
// zorek.ini as they were: the old password alone, which opens the file.
TEST(ChangeDataBaseKey, AFullDiskAtAnyStepLeavesThePairAsItWas)
{
    for (const rlim_t room : { rlim_t(0), rlim_t(2000) }) {
        SCOPED_TRACE(room);
        TestFolder folder;
        folder.createDatabase();
        const QString dir = folder.path();
        ASSERT_TRUE(WriteSettings(dir, PasswordKeys(QStringLiteral("old one"))));
        {
            auto session = OpenDataBase(folder.databasePath(), kTestPassword);
            session->changeKey(QStringLiteral("old one"));
        }
        const QByteArray settingsBefore = FileBytes(SettingsPath(dir));
        AdminRun run {};
        {
            const NoFileMayGrow full(room);
            run = admin({ QStringLiteral("change-key"), QStringLiteral("--folder"), dir },
                QString(), QStringLiteral("new one"));
        }
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("the password is unchanged")))
            << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(QStringLiteral("Changed")));
        EXPECT_EQ(FileBytes(SettingsPath(dir)), settingsBefore);
        EXPECT_NO_THROW(OpenFolderDataBase(dir));
        EXPECT_NO_THROW(OpenDataBase(folder.databasePath(), QStringLiteral("old one")));
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << QDir(dir).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
    }
}

// The settings name the cipher: a file opens only with the settings it was made
// with, and a new database records 4,096-byte pages.
TEST(CipherSettings, ANewDatabaseRecordsItsPagesAndOpensOnlyWithThem)
{
    TestFolder folder;
    ASSERT_EQ(admin({ QStringLiteral("create"), QStringLiteral("--folder"), folder.path() },
                  QStringLiteral("pw"))
                  .exitCode,
        0);
    EXPECT_EQ(LoadSettings(folder.path()).cipher.pageSize, 4096);
    EXPECT_NO_THROW(OpenFolderDataBase(folder.path()));
    EXPECT_THROW(
        OpenDataBase(folder.databasePath(), kTestPassword, CipherSettings::Existing()), OpenError);

    CipherSettings hostile;
    hostile.hmacAlgorithm = QStringLiteral("HMAC_SHA1; DROP TABLE ODI");
    EXPECT_THROW(OpenDataBase(folder.databasePath(), kTestPassword, hostile), OpenError);
    EXPECT_NO_THROW(OpenFolderDataBase(folder.path())) << "nothing ran";
}

} // namespace

namespace {

// The words of a man page's text, its escapes undone ("import\-cricsheet").
QString manText(const char* page)
{
    QFile file(QStringLiteral(ZOREK_SOURCE_DIR "/data/man/") + QString::fromLatin1(page));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

TEST(AdminCommandLine, TheManualDescribesEveryCommandAndOptionTheHelpHas)
{
    const QString man = manText("zorek-admin.1");
    const QString commandsPart
        = man.section(QStringLiteral(".SH COMMANDS"), 1).section(QStringLiteral(".SH "), 0, 0);
    const AdminRun overview = admin({ QStringLiteral("--help") });
    const QString list = overview.out.section(QStringLiteral("Commands:\n"), 1)
                             .section(QStringLiteral("\n\n"), 0, 0);
    QStringList helpCommands;
    for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts)) {
        helpCommands.append(line.trimmed().section(u' ', 0, 0));
    }
    ASSERT_GE(helpCommands.size(), 8);
    // A command's entry: ".TP", then its name in bold.
    QStringList manCommands;
    const QStringList lines = commandsPart.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i - 1] == QStringLiteral(".TP") && lines[i].startsWith(QStringLiteral(".B "))) {
            manCommands.append(lines[i].mid(3).section(u' ', 0, 0));
        }
    }
    EXPECT_EQ(manCommands, helpCommands) << "the same commands, in the same order";
    for (const QString& command : helpCommands) {
        SCOPED_TRACE(command.toStdString());
        const QString entry = commandsPart.section(QStringLiteral(".B ") + command + u' ', 1)
                                  .section(QStringLiteral("\n.TP"), 0, 0);
        const AdminRun help = admin({ command, QStringLiteral("--help") });
        for (const QString& line : help.out.section(QStringLiteral("Options:\n"), 1).split(u'\n')) {
            const QString option = line.trimmed().section(u' ', 0, 0);
            if (option.startsWith(QStringLiteral("--")) && option != QStringLiteral("--help")) {
                EXPECT_TRUE(entry.contains(option)) << option.toStdString();
            }
        }
    }
    // Every variable and exit code the programs know of.
    for (const char* name : { "ZOREK_HOME", "XDG_DATA_HOME", "ZOREK_LOGIN_PASSWORD",
             "ZOREK_DATABASE_PASSWORD", "ZOREK_JET_READER" }) {
        EXPECT_TRUE(man.section(QStringLiteral(".SH ENVIRONMENT"), 1)
                        .contains(QStringLiteral(".B ") + QString::fromLatin1(name)))
            << name;
    }
    for (const char* code : { ".B 0", ".B 1", ".B 2" }) {
        EXPECT_TRUE(
            man.section(QStringLiteral(".SH EXIT STATUS"), 1).contains(QString::fromLatin1(code)));
    }
    const QString program = manText("zorek.1");
    for (const char* name :
        { "ZOREK_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "ZOREK_JET_READER" }) {
        EXPECT_TRUE(program.contains(QStringLiteral(".B ") + QString::fromLatin1(name))) << name;
    }
    EXPECT_TRUE(program.contains(QStringLiteral(".SH EXIT STATUS")));
}

} // namespace
