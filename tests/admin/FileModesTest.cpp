// Every file and folder a command makes is the operator's alone, whatever the
// file-creation mask it was started with.
#include "AdminRun.h"
#include "TestDatabase.h"
#include "admin/XlsxExport.h"
#include "app/ErrorLog.h"
#include "app/FolderDataBase.h"
#include "app/Settings.h"
#include "store/OpenFailure.h"
#include "store/WholeFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Everything under the folder that other users could read, write or enter.
QStringList openToOthers(const QString& folder)
{
    QStringList open;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status
        { };
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0
            && (status.st_mode & 077) != 0) {
            open.append(QStringLiteral("%1 %2").arg(
                QString::number(status.st_mode & 0777, 8), QDir(folder).relativeFilePath(path)));
        }
    }
    return open;
}

bool createDemo(const QString& home)
{
    return admin({ QStringLiteral("create"), QStringLiteral("--folder"), home,
                     QStringLiteral("--demo") },
               QStringLiteral("pw"))
               .exitCode
        == 0;
}

TEST(FileModes, EveryFileOfEveryCommandIsPrivateUnderUmask022)
{
    const mode_t before = ::umask(022);
    TestFolder folder;
    const QString home = folder.file(QStringLiteral("home"));
    const QString out = folder.file(QStringLiteral("out"));
    const QString old = folder.file(QStringLiteral("old"));
    QDir().mkpath(old);
    QFile::copy(QStringLiteral(ZOREK_JET_DIR "/full.mdb"), old + QStringLiteral("/Info.mdb"));
    ::chmod(QFile::encodeName(old).constData(), 0700);
    ::chmod(QFile::encodeName(old + QStringLiteral("/Info.mdb")).constData(), 0600);

    const QList<QStringList> commands = {
        { QStringLiteral("create"), QStringLiteral("--folder"), home, QStringLiteral("--demo") },
        { QStringLiteral("import-cricsheet"), QStringLiteral("--folder"), home,
            QStringLiteral(ZOREK_CRICSHEET_CASES_DIR) },
        { QStringLiteral("export-csv"), QStringLiteral("--folder"), home,
            out + QStringLiteral("/csv") },
        { QStringLiteral("export-xlsx"), QStringLiteral("--folder"), home,
            out + QStringLiteral("/records.xlsx") },
        { QStringLiteral("pages"), QStringLiteral("--folder"), home },
        { QStringLiteral("migrate"), QStringLiteral("--folder"), old,
            old + QStringLiteral("/Info.mdb") },
    };
    QDir().mkpath(out);
    ::chmod(QFile::encodeName(out).constData(), 0700);
    for (const QStringList& command : commands) {
        const AdminRun run = admin(command, QStringLiteral("pw"), QString(), out);
        EXPECT_TRUE(run.exitCode == 0 || command.first() == QStringLiteral("import-cricsheet"))
            << command.join(u' ').toStdString() << ": " << run.err.toStdString();
    }
    ::umask(before);
    for (const QString& made : { home, out, old }) {
        EXPECT_EQ(openToOthers(made), QStringList()) << made.toStdString();
    }
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/zorek.ini")));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/records.xlsx")));
}

} // namespace

namespace {

TEST(FileModes, ALinkAtAWrittenNameIsReplacedAndItsTargetKept)
{
    TestFolder folder;
    const QString home = folder.file(QStringLiteral("home"));
    ASSERT_TRUE(createDemo(home));
    const QString precious = folder.file(QStringLiteral("precious.txt"));
    {
        QFile file(precious);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the operator's own\n");
    }
    // Links planted at the names a command writes: an export's file, and zorek.ini
    // (whose settings the link led to are carried into the file that replaces it).
    const QString csv = folder.file(QStringLiteral("csv"));
    QDir().mkpath(csv);
    ASSERT_TRUE(QFile::link(precious, csv + QStringLiteral("/Players.csv")));
    const QString ini = home + QStringLiteral("/zorek.ini");
    const QString realIni = folder.file(QStringLiteral("real.ini"));
    ASSERT_TRUE(QFile::rename(ini, realIni));
    ASSERT_TRUE(QFile::link(realIni, ini));
    const QByteArray iniBefore = FileBytes(realIni);

    const AdminRun exported
        = admin({ QStringLiteral("export-csv"), QStringLiteral("--folder"), home, csv });
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    ASSERT_TRUE(
        WriteSettings(home, { { QStringLiteral("Application/Title"), QStringLiteral("Z") } }));

    EXPECT_EQ(FileBytes(precious), QByteArray("the operator's own\n"));
    EXPECT_FALSE(QFileInfo(csv + QStringLiteral("/Players.csv")).isSymLink());
    EXPECT_TRUE(FileBytes(csv + QStringLiteral("/Players.csv")).contains("Name"));
    EXPECT_EQ(FileBytes(realIni), iniBefore) << "the link's target is not written";
    EXPECT_FALSE(QFileInfo(ini).isSymLink());
    // The settings the link led to are in the new file: the database still opens.
    EXPECT_EQ(LoadSettings(home).applicationTitle, QStringLiteral("Z"));
    EXPECT_EQ(LoadSettings(home).databasePassword,
        QSettings(realIni, QSettings::IniFormat)
            .value(QStringLiteral("Database/Password"))
            .toString());
    EXPECT_TRUE(OpenFolderDataBase(home) != nullptr);
}

} // namespace

namespace {

// A link planted at a name the programs write a temporary under, at the journal's
// name or at the log's is never written through: the file it names stays as it was.
TEST(FileModes, ALinkAtATemporaryNameOrTheJournalIsNeverFollowed)
{
    TestFolder folder;
    const QString precious = folder.file(QStringLiteral("precious.txt"));
    {
        QFile file(precious);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the operator's own\n");
    }
    const QString home = folder.path();
    const auto plant = [&](const QString& name) {
        ASSERT_TRUE(QFile::link(precious, name)) << name.toStdString();
    };
    plant(TemporaryNameBeside(SettingsPath(home), "new"));
    plant(TemporaryNameBeside(folder.databasePath(), "new"));
    folder.createDatabase();
    ASSERT_TRUE(WriteSettings(home, PasswordKeys(kTestPassword)));
    EXPECT_FALSE(QFileInfo(SettingsPath(home)).isSymLink());
    EXPECT_FALSE(QFileInfo(folder.databasePath()).isSymLink());

    const QString workbook = folder.file(QStringLiteral("r.xlsx"));
    plant(TemporaryNameBeside(workbook, "part"));
    {
        auto session = OpenFolderDataBase(home);
        ExportXlsx(*session, workbook);
    }
    EXPECT_FALSE(QFileInfo(workbook).isSymLink());
    EXPECT_TRUE(FileBytes(workbook).startsWith("PK"));

    plant(folder.file(QStringLiteral("zorek.log")));
    LogUnexpected(home, QStringLiteral("test"), QStringLiteral("a line"));

    plant(folder.databasePath() + QStringLiteral("-journal"));
    try {
        OpenFolderDataBase(home);
        ADD_FAILURE() << "opened with a link at the journal's name";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.failure(), OpenFailure::NotAFile);
    }
    EXPECT_EQ(FileBytes(precious), QByteArray("the operator's own\n"));
}

} // namespace

namespace {

TEST(FileModes, AFullDiskIsNamedWithItsReasonAndTheOldExportStays)
{
    TestFolder folder;
    const QString home = folder.file(QStringLiteral("home"));
    const QString csv = folder.file(QStringLiteral("csv"));
    ASSERT_TRUE(createDemo(home));
    const QStringList exportCsv
        = { QStringLiteral("export-csv"), QStringLiteral("--folder"), home, csv };
    ASSERT_EQ(admin(exportCsv).exitCode, 0);
    const QByteArray before = FileBytes(csv + QStringLiteral("/ODI.csv"));
    const QByteArray playersBefore = FileBytes(csv + QStringLiteral("/Players.csv"));
    ASSERT_GT(before.size(), 2048);
    // At the first write, part-way through the file, and once ODI.csv is written
    // whole but Players.csv cannot be: the two stay a set.
    const auto wholeMatches = static_cast<rlim_t>(before.size() + 512);
    ASSERT_GT(static_cast<rlim_t>(playersBefore.size()), wholeMatches);
    {
        // A changed record, so that a new ODI.csv would differ from the old.
        auto session = OpenFolderDataBase(home);
        session->matches().moveFirst();
        session->matches().update(session->matches().column(u"Venue"), QStringLiteral("Elsewhere"));
    }
    for (const rlim_t largest : { rlim_t(0), rlim_t(2048), wholeMatches }) {
        SCOPED_TRACE(largest);
        AdminRun run;
        {
            NoFileMayGrow full(largest); // the command inherits the limit
            run = admin(exportCsv);
        }
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(QStringLiteral("File too large"))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("Unknown error")));
        EXPECT_EQ(FileBytes(csv + QStringLiteral("/ODI.csv")), before);
        EXPECT_EQ(FileBytes(csv + QStringLiteral("/Players.csv")), playersBefore);
    }
}

} // namespace
