#include "store/JetMigration.h"

#include "TestDatabase.h"
#include "app/LoginCheck.h"
#include "store/JetHeader.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

const QString kFixtures = QStringLiteral(ZOREK_JET_DIR);

QByteArray fixture(const char* name)
{
    return FileBytes(kFixtures + u'/' + QString::fromLatin1(name));
}

class JetMigrationTest : public ::testing::Test
{
protected:
    void place(const char* name)
    {
        QFile file(folder.databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixture(name));
    }
    QStringList files() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList column(OpenTable& table, const char16_t* name)
    {
        QStringList values;
        for (table.moveFirst(); !table.eof(); table.moveNext()) {
            values.append(table.field(table.column(name)).value_or(QStringLiteral("<missing>")));
        }
        return values;
    }
    TestFolder folder;
};

TEST(JetHeader, ReadsTheVersionAndTheDatabasePassword)
{
    const auto plain = ReadJetHeader(fixture("full.mdb"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->version, 1);
    EXPECT_EQ(plain->password, QString());
    EXPECT_EQ(ReadJetHeader(fixture("password.mdb"))->password, QStringLiteral("Tobrin7Kale"));
    EXPECT_EQ(
        ReadJetHeader(fixture("other-password.mdb"))->password, QStringLiteral("Someone else"));
    EXPECT_FALSE(ReadJetHeader(QByteArray("SQLite format 3").leftJustified(4096, '\0')));
    EXPECT_FALSE(ReadJetHeader(QByteArray()));
}

TEST_F(JetMigrationTest, OpeningAJetFileMovesEveryValueAndKeepsTheOriginal)
{
    place("full.mdb");
    // As an older installation left it, readable by all.
    QFile(folder.databasePath())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadOther);
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(FileBytes(folder.databasePath() + QStringLiteral(".jet")), fixture("full.mdb"));
    EXPECT_EQ(QFile(folder.databasePath() + QStringLiteral(".jet")).permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
        QFileDevice::Permissions())
        << "it holds the login password in plain text";
    EXPECT_EQ(files(), QStringList({ QStringLiteral("Info.mdb"), QStringLiteral("Info.mdb.jet") }));

    OpenTable& matches = session->matches();
    EXPECT_EQ(column(matches, u"id"),
        QStringList({ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7") }));
    EXPECT_EQ(column(matches, u"AP3"),
        QStringList(
            { QStringLiteral("NIL"), QStringLiteral("TM DILSHAN"), QStringLiteral("NIL") }));
    EXPECT_EQ(column(matches, u"APR3"),
        QStringList({ QStringLiteral("Nil"), QStringLiteral("33"), QStringLiteral("Nil") }));
    EXPECT_EQ(column(matches, u"Final"),
        QStringList({ QStringLiteral("<missing>"), QStringLiteral("TRUE"), QString() }));
    EXPECT_EQ(column(matches, u"Player"),
        QStringList({ QStringLiteral("YUVRAJ SINGH"), QStringLiteral("<missing>"),
            QStringLiteral("<missing>") }));
    EXPECT_EQ(column(matches, u"Win")[0], QStringLiteral("INDIA"));
    EXPECT_EQ(column(matches, u"Series")[2], QStringLiteral("ŚRI LANKĀ IN ÉNGLAND"));
    EXPECT_EQ(column(matches, u"Notes")[0], QStringLiteral("kept as a note"))
        << "an unknown column as text";
    EXPECT_EQ(column(matches, u"APR1")[0], QStringLiteral("103*"));

    OpenTable& players = session->players();
    EXPECT_EQ(column(players, u"Overs"),
        QStringList({ QStringLiteral("3129.4"), QStringLiteral("1391.2") }));
    EXPECT_EQ(column(players, u"BowlRuns"),
        QStringList({ QStringLiteral("12326"), QStringLiteral("6200.5") }));
    EXPECT_EQ(
        column(players, u"Runs"), QStringList({ QStringLiteral("674"), QStringLiteral("8701") }));
    EXPECT_EQ(column(players, u"Man"), QStringList(2, QStringLiteral("<missing>")))
        << "the file lacks it";
    EXPECT_EQ(column(players, u"Last"),
        QStringList({ QStringLiteral("India"), QStringLiteral("<missing>") }));
    EXPECT_EQ(column(players, u"Added"),
        QStringList({ QStringLiteral("02/04/2011"), QStringLiteral("02/04/2011 14:30:00") }));
    EXPECT_EQ(column(players, u"Retired"),
        QStringList({ QStringLiteral("TRUE"), QStringLiteral("FALSE") }));

    // The plain-text login arrives hashed: the new file never holds it readable.
    OpenTable& login = session->login();
    login.moveFirst();
    EXPECT_TRUE(IsPasswordHash(login.text(u"Pass")));
    EXPECT_EQ(CheckLogin(login, QStringLiteral("abc")), LoginOutcome::Accepted);

    // New matches carry on after the highest id; the next start opens the new file.
    AppendMatch(
        matches, SampleMatch(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")));
    EXPECT_EQ(matches.text(u"id"), QStringLiteral("8"));
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->matches().recordCount(), 4);
    EXPECT_EQ(FileBytes(folder.databasePath() + QStringLiteral(".jet")), fixture("full.mdb"));
}

TEST_F(JetMigrationTest, TheHeadersPasswordMustMatchTheSetting)
{
    place("password.mdb");
    EXPECT_THROW(OpenDataBase(folder.databasePath(), QStringLiteral("tobrin7kale")), StoreError);
    EXPECT_EQ(FileBytes(folder.databasePath()), fixture("password.mdb"));
    EXPECT_EQ(files(), QStringList({ QStringLiteral("Info.mdb") }));
    // The next start with the right setting tries again.
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->matches().recordCount(), 3);
}

TEST_F(JetMigrationTest, AnyFailureLeavesTheOriginalAsItWas)
{
    const struct
    {
        const char* name;
        const char* why; // part of the reason, where it matters which
    } cases[] = {
        { "other-password.mdb", "" },
        { "truncated.mdb", "" },
        { "no-players.mdb", "" },
        { "damaged.mdb", "" },
        { "rows-missing.mdb", "ODI gave 3 row(s) where its definition counts 4" },
        { "no-login.mdb", "no login" },
    };
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        place(name);
        try {
            OpenDataBase(folder.databasePath(), kTestPassword);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), StoreError::Kind::OpenFailed);
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
        EXPECT_EQ(FileBytes(folder.databasePath()), fixture(name));
        EXPECT_EQ(files(), QStringList({ QStringLiteral("Info.mdb") }));
    }
}

TEST_F(JetMigrationTest, AMigrationKilledHalfWayLeavesNothingForTheNextStart)
{
    place("full.mdb");
    // What a killed process leaves: its temporary file, under a process id that is gone.
    for (const char* name :
        { "Info.mdb.migrating-999999999", "Info.mdb.migrating-999999999-journal" }) {
        QFile stale(folder.file(QString::fromLatin1(name)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("half written");
    }
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->matches().recordCount(), 3);
    EXPECT_EQ(files(), QStringList({ QStringLiteral("Info.mdb"), QStringLiteral("Info.mdb.jet") }));
}

TEST_F(JetMigrationTest, AKeptOriginalIsNeverOverwritten)
{
    place("full.mdb");
    {
        QFile kept(folder.databasePath() + QStringLiteral(".jet"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("an older original");
    }
    EXPECT_THROW(MigrateJetDatabase(folder.databasePath(), kTestPassword), StoreError);
    EXPECT_EQ(
        FileBytes(folder.databasePath() + QStringLiteral(".jet")), QByteArray("an older original"));
    EXPECT_EQ(FileBytes(folder.databasePath()), fixture("full.mdb"));
    EXPECT_EQ(files().size(), 2);
}

TEST_F(JetMigrationTest, AKeptNameThatIsALinkToTheOriginalIsRefused)
{
    place("full.mdb");
    // Info.mdb.jet -> Info.mdb: keeping "it" would keep nothing once replaced.
    ASSERT_TRUE(QFile::link(folder.databasePath(), folder.databasePath() + QStringLiteral(".jet")));
    EXPECT_THROW(MigrateJetDatabase(folder.databasePath(), kTestPassword), StoreError);
    EXPECT_EQ(FileBytes(folder.databasePath()), fixture("full.mdb"));
}

} // namespace

namespace {

// The reader is a program of its own: when it dies or is missing, the migration
// fails like any other read and the original stays.
TEST_F(JetMigrationTest, AReaderThatDiesOrIsMissingFailsTheMigrationCleanly)
{
    place("full.mdb");
    const QByteArray reader = qgetenv("ZOREK_JET_READER");
    for (const char* program : { "/bin/false", "/nonexistent/zorek-jet-reader" }) {
        SCOPED_TRACE(program);
        qputenv("ZOREK_JET_READER", program);
        EXPECT_THROW(MigrateJetDatabase(folder.databasePath(), kTestPassword), StoreError);
        EXPECT_EQ(FileBytes(folder.databasePath()), fixture("full.mdb"));
        EXPECT_EQ(files(), QStringList({ QStringLiteral("Info.mdb") }));
    }
    qputenv("ZOREK_JET_READER", reader);
    EXPECT_EQ(MigrateJetDatabase(folder.databasePath(), kTestPassword).matches, 3);
}

} // namespace
