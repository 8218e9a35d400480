#include "TestDatabase.h"
#include "admin/AdminCommands.h"
#include "app/FolderDataBase.h"
#include "app/LoginCheck.h"
#include "app/Settings.h"
#include "cricsheet/CricsheetImport.h"
#include "store/MatchColumns.h"
#include "store/OpenFailure.h"
#include "store/OpenTable.h"
#include "store/PrivateFiles.h"
#include "store/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(InstallShippedPages, WritesOnlyTheMissingPages)
{
    TestFolder folder;
    EXPECT_EQ(InstallShippedPages(folder.path()), 1);
    QFile own(folder.file(QStringLiteral("load.htm")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write("mine");
    own.close();
    EXPECT_EQ(InstallShippedPages(folder.path()), 0);
    EXPECT_EQ(FileBytes(folder.file(QStringLiteral("load.htm"))), QByteArray("mine"));
}

TEST(CreateNewDatabase, MakesTheLoginAndTheDemoMatchesAsMatchEntryWould)
{
    TestFolder folder;
    const CreateReport report
        = CreateNewDatabase({ folder.path(), QStringLiteral("Asha"), true }, QStringLiteral("pw"));
    EXPECT_EQ(report.demoMatches, 18);
    EXPECT_TRUE(report.wroteSettings);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("zorek.ini"))));
    EXPECT_EQ(report.wrotePages, 1);
    EXPECT_TRUE(FileBytes(folder.file(QStringLiteral("load.htm"))).contains("Search a Series"));

    auto session = OpenFolderDataBase(folder.path());
    OpenTable& login = session->login();
    ASSERT_EQ(login.recordCount(), 1);
    login.moveFirst();
    EXPECT_EQ(login.text(u"User"), QStringLiteral("Asha"));
    EXPECT_TRUE(IsPasswordHash(login.text(u"Pass")));
    EXPECT_EQ(CheckLogin(login, QStringLiteral("pw")), LoginOutcome::Accepted);

    OpenTable& matches = session->matches();
    ASSERT_EQ(matches.recordCount(), 18);
    matches.moveFirst();
    // 2011 quarter-final: West Indies batted first; Pakistan's innings had two batters.
    EXPECT_EQ(matches.text(u"Team1"), QStringLiteral("WEST INDIES"));
    EXPECT_EQ(matches.text(u"Team2"), QStringLiteral("PAKISTAN"));
    EXPECT_EQ(matches.text(u"Toss"), QStringLiteral("West Indies"));
    EXPECT_EQ(matches.text(u"Decision"), QStringLiteral("Elected to Bat first"));
    EXPECT_EQ(matches.text(u"AP1"), QStringLiteral("S CHANDERPAUL"));
    EXPECT_EQ(matches.text(u"APR1"), QStringLiteral("44"));
    EXPECT_EQ(matches.text(u"BP3"), QStringLiteral("NIL"));
    EXPECT_EQ(matches.text(u"BPR4"), QStringLiteral("Nil"));
    EXPECT_EQ(matches.text(u"Ovr1"), QStringLiteral("43.3"));
    EXPECT_EQ(matches.text(u"Series"), QStringLiteral("ICC CRICKET WORLD CUP 2010/11"));
    // Series facts sit in the first row of each series; the finals carry TRUE.
    EXPECT_EQ(matches.text(u"Player"), QStringLiteral("YUVRAJ SINGH"));
    EXPECT_EQ(matches.text(u"Win"), QStringLiteral("INDIA"));
    int finals = 0;
    int seriesFacts = 0;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        finals += matches.text(u"Final") == QStringLiteral("TRUE") ? 1 : 0;
        seriesFacts += matches.field(u"Win").has_value() ? 1 : 0;
    }
    EXPECT_EQ(finals, 4) << "the World Cup finals and the last match of each tour";
    EXPECT_EQ(seriesFacts, 4);
}

// The demo is made from Cricsheet's files through the import: importing them (and
// the same tournament's files) again adds nothing and leaves one spelling of every
// player and series.
TEST(CreateNewDatabase, TheDemoSpellsNamesAsTheImportDoes)
{
    TestFolder folder;
    CreateNewDatabase({ folder.path(), QStringLiteral("Asha"), true }, QStringLiteral("pw"));
    auto session = OpenFolderDataBase(folder.path());
    const ImportReport again
        = ImportCricsheet(*session, { QStringLiteral(ZOREK_DEMO_CRICSHEET_DIR) });
    EXPECT_EQ(again.filesRead, 18);
    EXPECT_EQ(again.stored, 0);
    const ImportReport more = ImportCricsheet(*session, { QStringLiteral(ZOREK_CRICSHEET_DIR) });
    EXPECT_EQ(more.stored, 7) << "the 2011 knock-outs and the 2017 match are the demo's own";

    OpenTable& matches = session->matches();
    const MatchColumns columns(matches);
    std::set<QString> tendulkar;
    std::set<QString> worldCups;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        for (const Column name : columns.playerNames()) {
            if (matches.text(name).contains(QStringLiteral("TENDULKAR"))) {
                tendulkar.insert(matches.text(name));
            }
        }
        if (matches.text(columns.series()).contains(QStringLiteral("WORLD CUP"))) {
            worldCups.insert(matches.text(columns.series()));
        }
    }
    EXPECT_EQ(tendulkar, std::set<QString> { QStringLiteral("SR TENDULKAR") });
    EXPECT_EQ(worldCups,
        (std::set<QString> {
            QStringLiteral("ICC CRICKET WORLD CUP 2010/11"), QStringLiteral("WORLD CUP 2019") }));
}

TEST(CreateNewDatabase, RefusesAnExistingDatabaseAndEmptyPasswords)
{
    TestFolder folder;
    CreateNewDatabase(
        { folder.path(), QStringLiteral("Administrator"), false }, QStringLiteral("pw"));
    const QByteArray before = FileBytes(folder.databasePath());
    EXPECT_THROW(CreateNewDatabase(
                     { folder.path(), QStringLiteral("Administrator"), true }, QStringLiteral("x")),
        std::exception);
    EXPECT_EQ(FileBytes(folder.databasePath()), before);

    TestFolder other;
    EXPECT_THROW(
        CreateNewDatabase({ other.path(), QStringLiteral("Administrator"), false }, QString()),
        std::exception);
    EXPECT_FALSE(QFile::exists(other.databasePath()));
}

TEST(CreateNewDatabase, TheFolderAndItsFilesAreTheOperatorsAlone)
{
    TestFolder parent;
    const QString folder = parent.file(QStringLiteral("zorek"));
    CreateNewDatabase({ folder, QStringLiteral("Asha"), false }, QStringLiteral("pw"));
    const auto permissions = [](const QString& path) { return QFileInfo(path).permissions(); };
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser;
    EXPECT_EQ(permissions(folder), ownerOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    for (const char* name : { "Info.mdb", "zorek.ini", "load.htm" }) {
        EXPECT_EQ(permissions(QDir(folder).filePath(QString::fromLatin1(name))), ownerOnly) << name;
    }
    EXPECT_EQ(ReadableByOthers(folder), QStringList());

    // A file others may read is named for the warning at start: every file the
    // programs write by name, the log and the pages among them.
    const QString ini = QDir(folder).filePath(QStringLiteral("zorek.ini"));
    QFile::setPermissions(ini, ownerOnly | QFileDevice::ReadOther);
    EXPECT_EQ(ReadableByOthers(folder), QStringList { ini });
    QFile::setPermissions(ini, ownerOnly);
    for (const char* name :
        { "Info.mdb", "zorek.ini", "empty.htm", "x.htm", "load.htm", "zorek.log" }) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        if (!QFileInfo::exists(path)) {
            QFile made(path);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        QFile::setPermissions(path, ownerOnly | QFileDevice::ReadOther);
        EXPECT_EQ(ReadableByOthers(folder), QStringList { path }) << name;
        QFile::setPermissions(path, ownerOnly);
    }
}

} // namespace

namespace {

TEST(CreateNewDatabase, EachNewDatabaseHasAKeyOfItsOwnAndAnOldIniKeepsItsKey)
{
    QStringList keys;
    for (int i = 0; i < 2; ++i) {
        TestFolder folder;
        CreateNewDatabase({ folder.path(), QStringLiteral("Asha"), false }, QStringLiteral("pw"));
        const Settings settings = LoadSettings(folder.path());
        EXPECT_EQ(settings.databasePassword.size(), 43);
        EXPECT_NE(settings.databasePassword, Settings().databasePassword)
            << "not the example every reader of the README knows";
        keys.append(settings.databasePassword);
        // The file opens with what zorek.ini says, and only with that.
        EXPECT_EQ(OpenFolderDataBase(folder.path())->matches().recordCount(), 0);
        EXPECT_THROW(OpenDataBase(folder.databasePath(), Settings().databasePassword,
                         CipherSettings::ForNewDatabases()),
            OpenError);
    }
    EXPECT_NE(keys[0], keys[1]);

    // An installation's own zorek.ini keeps its password.
    TestFolder old;
    ASSERT_TRUE(WriteSettings(old.path(), PasswordKeys(QStringLiteral("ours"))));
    CreateNewDatabase({ old.path(), QStringLiteral("Asha"), false }, QStringLiteral("pw"));
    EXPECT_EQ(LoadSettings(old.path()).databasePassword, QStringLiteral("ours"));
}

} // namespace
