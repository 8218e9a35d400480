/*
 * Tests how a database file is opened, shared, created and refused. Refusals pass through one
 * helper, which turns the thrown OpenError into a value that a test compares with the failure it
 * expects. Cases that need a second process fork a child, which reports over a pipe or by its exit
 * status, so the parent acts only after the child has reached a known state. Several tests compare
 * the bytes of the file before and after a refused call. Sessions and connections hold the file
 * for their lifetime, so the inner scopes decide when it is free again.
 */
#include "TestDatabase.h"
#include "store/OpenFailure.h"
#include "store/Sqlite.h"
#include "store/StoreError.h"
#include "store/WriterLock.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Replaces whatever stood at the path. The bytes are on file when the function returns, because
// QFile closes in its destructor. A failed ASSERT leaves only this function, not the test that
// called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives the reason for a refusal. An open that succeeds, or throws something other than OpenError,
// records a test failure and returns nullopt, which equals no OpenFailure, so the caller's
// comparison fails too. A session that does open ends with the try block and does not keep the
// file held.
std::optional<OpenFailure> openFailure(const QString& path, const QString& password = kTestPassword)
{
    try {
        auto session = OpenDataBase(path, password);
        ADD_FAILURE() << "the file opened";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.kind(), StoreError::Kind::OpenFailed);
        return error.failure();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "not an OpenError: " << error.what();
    }
    return std::nullopt;
}

TEST(OpenDataBase, EveryKindOfBadFileIsOneFailureAndStaysUntouched)
{
    TestFolder good;
    good.createDatabase();
    const QByteArray valid = FileBytes(good.databasePath());
    // The truncated and corrupted cases need a file well beyond 1500 bytes; a shorter one would
    // make the cut or the damage change little or nothing.
    ASSERT_GT(valid.size(), 4096);

    struct Case
    {
        const char* what;
        std::function<void(const QString& path)> make;
        OpenFailure failure;
        // Cases that name no password use the right one, so their refusal comes from the content
        // of the file.
        QString password = kTestPassword;
    };
    QByteArray corrupted = valid;
    // Leaves the first 1024 bytes as they are, then changes bytes 1024, 1031, 1038 and so on. XOR
    // with a value other than zero alters each byte it touches.
    for (qsizetype i = 1024; i < corrupted.size(); i += 7) {
        corrupted[i] = static_cast<char>(corrupted[i] ^ 0x5a);
    }
    // The makers capture valid and corrupted by reference, so both must outlive this list.
    const std::vector<Case> cases = {
        { "wrong password", [&](const QString& p) { writeFile(p, valid); },
            OpenFailure::WrongPassword, QStringLiteral("tobrin7kale") },
        { "empty password", [&](const QString& p) { writeFile(p, valid); },
            OpenFailure::WrongPassword, QString() },
        { "not a database", [](const QString& p) { writeFile(p, "just some text\n"); },
            OpenFailure::Damaged },
        { "empty file", [](const QString& p) { writeFile(p, QByteArray()); },
            OpenFailure::Damaged },
        { "truncated", [&](const QString& p) { writeFile(p, valid.left(1500)); },
            OpenFailure::Damaged },
        { "corrupted", [&](const QString& p) { writeFile(p, corrupted); }, OpenFailure::Damaged },
        { "plain sqlite file",
            [](const QString& p) {
                sql::Connection plain(p, QByteArray(), sql::Connection::Mode::CreateNew);
                plain.execute("CREATE TABLE ODI (id INTEGER PRIMARY KEY)");
            },
            OpenFailure::Damaged },
        { "table missing",
            [](const QString& p) {
                // Keyed with the right password, so the refusal can only come from the tables. The
                // connection closes at the end of the lambda, before the bytes are read for
                // comparison.
                sql::Connection keyed(p, kTestPassword.toUtf8(), sql::Connection::Mode::CreateNew);
                keyed.execute("CREATE TABLE ODI (id INTEGER PRIMARY KEY, Team1 TEXT)");
                keyed.execute("CREATE TABLE Login (User TEXT, Pass TEXT)");
            },
            OpenFailure::Damaged },
        { "newer schema",
            [&](const QString& p) {
                // Starts from a good file and changes nothing but the version number, so 99 alone
                // must cause the refusal.
                writeFile(p, valid);
                sql::Connection keyed(
                    p, kTestPassword.toUtf8(), sql::Connection::Mode::OpenExisting);
                keyed.execute("PRAGMA user_version = 99");
            },
            OpenFailure::Damaged },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        c.make(folder.databasePath());
        // Read after the maker has run, so the comparison below covers the attempt to open and
        // nothing else.
        const QByteArray before = FileBytes(folder.databasePath());
        EXPECT_EQ(openFailure(folder.databasePath(), c.password), c.failure);
        EXPECT_EQ(FileBytes(folder.databasePath()), before);
        // A refused open must leave no journal or other extra file beside the database.
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("Info.mdb") });
    }

    TestFolder empty;
    EXPECT_EQ(openFailure(empty.databasePath()), OpenFailure::Missing);
    EXPECT_FALSE(QFile::exists(empty.databasePath())) << "opening must never create the file";
    // Something that is no file at the name, or at the journal's, is named as such.
    QDir(empty.path()).mkdir(QStringLiteral("Info.mdb"));
    // The folder takes the database's own name, which is free only because the failed open above
    // created nothing.
    EXPECT_EQ(openFailure(empty.databasePath()), OpenFailure::NotAFile);
    TestFolder journal;
    journal.createDatabase();
    // SQLite names its rollback journal after the database with "-journal" added, so this folder
    // stands where the journal would go.
    QDir(journal.path()).mkdir(QStringLiteral("Info.mdb-journal"));
    EXPECT_EQ(openFailure(journal.databasePath()), OpenFailure::NotAFile);

    // A file or folder that cannot be written (checked where permissions apply;
    // the super-user writes anywhere).
    if (::geteuid() != 0) {
        TestFolder readOnly;
        readOnly.createDatabase();
        QFile::setPermissions(readOnly.databasePath(), QFile::ReadOwner);
        EXPECT_EQ(openFailure(readOnly.databasePath()), OpenFailure::NotWritable);
        QFile::setPermissions(readOnly.databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    // The engine's own refusals of a file that exists read as such.
    EXPECT_EQ(ClassifyOpenFailure(good.databasePath(),
                  StoreError(StoreError::Kind::Io, "read-only", SQLITE_READONLY), false),
        OpenFailure::NotWritable);
    // File, error kind and flag are the same as in the call above; only the SQLite code differs,
    // so that code decides between NotWritable and InUse.
    EXPECT_EQ(ClassifyOpenFailure(good.databasePath(),
                  StoreError(StoreError::Kind::Io, "busy", SQLITE_BUSY), false),
        OpenFailure::InUse);
}

TEST(OpenDataBase, ASecondOpenerIsRefusedWhileTheFileIsOpen)
{
    TestFolder folder;
    folder.createDatabase();
    {
        auto first = OpenDataBase(folder.databasePath(), kTestPassword);
        EXPECT_EQ(openFailure(folder.databasePath()), OpenFailure::InUse);

        // Another process is refused as well.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Exit status tells the parent what happened: 0 for a refusal as InUse, 3 for another
            // open failure, 1 if the file opened. The child leaves by _exit, which skips
            // destructors, so its copies of the folder and the first session are not torn down.
            int code = 1;
            try {
                auto second = OpenDataBase(folder.databasePath(), kTestPassword);
            } catch (const OpenError& error) {
                code = error.failure() == OpenFailure::InUse ? 0 : 3;
            }
            ::_exit(code);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process opened the file";

        // The first session still works.
        AppendMatch(first->matches(),
            SampleMatch(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")));
    }
    // The first session ended with the block above, so this open succeeds and finds the row
    // written after both refusals.
    auto again = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(again->matches().recordCount(), 1);
}

// Another process that opens the file as its writer of that kind, does what()
// and keeps it open until killed with the object.
class WriterElsewhere
{
public:
    // Returns once the child has opened the file and finished what(). The child sends one byte
    // over the pipe at that point, and the parent blocks in read until it comes.
    WriterElsewhere(
        const QString& path, Writer kind, const std::function<void(Session&)>& what = {})
    {
        int ready[2];
        if (::pipe(ready) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            // Runs in the child, so the kind set here does not change the test process.
            SetWriterOfThisProgram(kind);
            auto session = OpenDataBase(path, kTestPassword);
            if (what) {
                what(*session);
            }
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write(ready[1], &byte, 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the writer opened the file";
        ::close(ready[0]);
        ::close(ready[1]);
    }
    // Waiting after the kill makes sure the child is gone, and its hold on the file with it,
    // before the next open. The guard matters: kill with -1 would signal every process this user
    // may signal, and with 0 the whole process group.
    ~WriterElsewhere()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    // A copy would kill and wait for the same process a second time.
    WriterElsewhere(const WriterElsewhere&) = delete;
    WriterElsewhere& operator=(const WriterElsewhere&) = delete;

private:
    pid_t m_child = -1;
};

TEST(OpenDataBase, AFileHeldByACommandSaysSo)
{
    TestFolder folder;
    folder.createDatabase();
    for (const char* holder : { "zorek-admin", "zorek" }) {
        SCOPED_TRACE(holder);
        // The program that holds the file, as it says it is.
        const bool command = std::string_view(holder) == "zorek-admin";
        // Ends with each round of the loop, so the second holder finds the same file free.
        const WriterElsewhere writer(
            folder.databasePath(), command ? Writer::Command : Writer::Program);
        EXPECT_EQ(openFailure(folder.databasePath()),
            std::string_view(holder) == "zorek-admin" ? OpenFailure::InUseByCommand
                                                      : OpenFailure::InUse);
    }
}

// Readers share the file with its writer, in another process, and with each
// other: each reads what the writer stored, writes nothing, and a second writer
// is still refused beside them.
TEST(OpenDataBase, ReadersShareTheFileWithTheWriterAndWithEachOther)
{
    TestFolder folder;
    folder.createDatabase();
    {
        // The row is stored before the constructor returns, so both readers below can count on
        // finding it.
        const WriterElsewhere writer(folder.databasePath(), Writer::Program, [](Session& session) {
            AppendMatch(session.matches(),
                SampleMatch(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")));
        });
        auto first = OpenDataBase(folder.databasePath(), kTestPassword, CipherSettings::Existing(),
            TableRows::Loaded, Access::Read);
        auto second = OpenDataBase(folder.databasePath(), kTestPassword, CipherSettings::Existing(),
            TableRows::Loaded, Access::Read);
        EXPECT_EQ(first->matches().recordCount(), 1);
        EXPECT_EQ(second->matches().recordCount(), 1);
        EXPECT_THROW(second->connection().execute("DELETE FROM ODI"), StoreError)
            << "a reader writes nothing";
        EXPECT_EQ(openFailure(folder.databasePath()), OpenFailure::InUse);
    }
    // Both readers and the writing process ended with the block, so a writer can open the file
    // again.
    auto writer = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(writer->matches().recordCount(), 1);
}

TEST(OpenDataBase, AnAcknowledgedWriteSurvivesTheProcessBeingKilled)
{
    TestFolder folder;
    folder.createDatabase();
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        try {
            auto session = OpenDataBase(folder.databasePath(), kTestPassword);
            AppendMatch(session->matches(),
                SampleMatch(QStringLiteral("KILLED"), QStringLiteral("B"), QStringLiteral("S")));
            session->matches().moveFirst();
            // A second write to the same row, so the test covers an update as well as an append
            // before the acknowledgement.
            session->matches().update(session->matches().column(u"Final"), QStringLiteral("TRUE"));
            const char stored = 's';
            [[maybe_unused]] const auto written = ::write(pipeEnds[1], &stored, 1);
        } catch (...) {
            ::_exit(2);
        }
        // Keeps the session open until the kill, so no destructor gets a chance to store anything
        // late. The loop is there because pause returns after a handled signal.
        for (;;) {
            ::pause();
        }
    }
    ::close(pipeEnds[1]);
    char ack = 0;
    // The parent has closed its own writing end, so if the child fails and exits with 2, read
    // returns 0 and the test stops here instead of hanging.
    ASSERT_EQ(::read(pipeEnds[0], &ack, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    // Shows that the child died by the signal and did not leave through _exit(2).
    ASSERT_TRUE(WIFSIGNALED(status));

    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    ASSERT_EQ(session->matches().recordCount(), 1);
    session->matches().moveFirst();
    EXPECT_EQ(session->matches().text(u"Team1"), QStringLiteral("KILLED"));
    EXPECT_EQ(session->matches().text(u"Final"), QStringLiteral("TRUE"));
}

TEST(CreateDataBase, NeverOverwritesAndLeavesNothingOnFailure)
{
    TestFolder folder;
    folder.createDatabase(QStringLiteral("first"));
    const QByteArray before = FileBytes(folder.databasePath());
    EXPECT_THROW(folder.createDatabase(QStringLiteral("second")), StoreError);
    EXPECT_EQ(FileBytes(folder.databasePath()), before);

    TestFolder other;
    // The error comes from inside the callback that fills the new database, when creation is
    // already under way, so whatever was made by then has to be removed again.
    EXPECT_THROW(CreateDataBase(other.databasePath(), kTestPassword,
                     [](Session& session) {
                         OpenTable& login = session.login();
                         OpenTable::NewRow row = login.addNew();
                         row.set(login.column(u"User"), QString(300, u'x'));
                         login.append(row);
                     }),
        StoreError);
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files).isEmpty());
}

} // namespace

namespace {

TEST(OpenDataBase, AFileWithoutAColumnTheProgramUsesIsRefusedNamingIt)
{
    TestFolder folder;
    {
        sql::Connection keyed(
            folder.databasePath(), kTestPassword.toUtf8(), sql::Connection::Mode::CreateNew);
        std::string odi = schema::createTableSql(schema::matchTable());
        // Must match the generated SQL character for character. The leading comma belongs to it,
        // so that the statement stays valid once the column is cut out.
        const std::string venue = ", \"Venue\" TEXT CHECK (length(\"Venue\") <= 255)";
        ASSERT_NE(odi.find(venue), std::string::npos);
        odi.erase(odi.find(venue), venue.size());
        keyed.execute(odi.c_str());
        // The other two tables are made whole, which leaves ODI.Venue as the one thing the error
        // detail can name.
        keyed.execute(schema::createTableSql(schema::loginTable()).c_str());
        keyed.execute(schema::createTableSql(schema::playerTable()).c_str());
        keyed.execute("PRAGMA user_version = 2");
    }
    const QByteArray before = FileBytes(folder.databasePath());
    try {
        auto session = OpenDataBase(folder.databasePath(), kTestPassword);
        ADD_FAILURE() << "a file without ODI.Venue opened";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.failure(), OpenFailure::Damaged);
        EXPECT_EQ(error.detail(), QStringLiteral("Missing: ODI.Venue"));
    }
    EXPECT_EQ(FileBytes(folder.databasePath()), before);
}

} // namespace
