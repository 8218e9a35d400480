#include "app/LoginCheck.h"

#include "TestDatabase.h"
#include "app/LoginThrottle.h"
#include "store/Secrets.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

LoginOutcome loginWith(const TestFolder& folder, const QString& typed)
{
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    return CheckLogin(session->login(), typed);
}

std::optional<QString> storedPass(const TestFolder& folder)
{
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    session->login().moveFirst();
    return session->login().field(u"Pass");
}

TEST(Login, APlainTextPassIsComparedExactlyAndThenReplacedByItsHash)
{
    TestFolder folder;
    folder.createDatabase(QStringLiteral("abc"));
    EXPECT_EQ(loginWith(folder, QStringLiteral("ABC")), LoginOutcome::Rejected);
    EXPECT_EQ(loginWith(folder, QStringLiteral("abc ")), LoginOutcome::Rejected);
    EXPECT_EQ(loginWith(folder, QStringLiteral("")), LoginOutcome::Rejected);
    EXPECT_EQ(storedPass(folder), QStringLiteral("abc")) << "a failed login changes nothing";

    EXPECT_EQ(loginWith(folder, QStringLiteral("abc")), LoginOutcome::Accepted);
    const auto stored = storedPass(folder);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(IsPasswordHash(*stored));
    EXPECT_FALSE(stored->contains(QStringLiteral("abc")));

    EXPECT_EQ(loginWith(folder, QStringLiteral("abc")), LoginOutcome::Accepted);
    EXPECT_EQ(loginWith(folder, QStringLiteral("ABC")), LoginOutcome::Rejected);
    EXPECT_EQ(storedPass(folder), stored) << "a hash is not hashed again";
}

TEST(Login, AHashedPassVerifiesOnlyTheSameText)
{
    TestFolder folder;
    folder.createDatabase(HashLoginPassword(QStringLiteral(" Pass wörd ")));
    EXPECT_EQ(loginWith(folder, QStringLiteral(" Pass wörd ")), LoginOutcome::Accepted);
    EXPECT_EQ(loginWith(folder, QStringLiteral("Pass wörd")), LoginOutcome::Rejected);
    EXPECT_EQ(loginWith(folder, QStringLiteral(" pass wörd ")), LoginOutcome::Rejected);
}

TEST(Login, AMissingPassNeverMatchesAndNoRowIsNoAccount)
{
    TestFolder withoutPass;
    CreateDataBase(withoutPass.databasePath(), kTestPassword, [](Session& session) {
        OpenTable::NewRow row = session.login().addNew();
        row.set(session.login().column(u"User"), QStringLiteral("Administrator"));
        session.login().append(row);
    });
    EXPECT_EQ(loginWith(withoutPass, QString()), LoginOutcome::Rejected);
    EXPECT_EQ(loginWith(withoutPass, QStringLiteral("x")), LoginOutcome::Rejected);

    TestFolder noRow;
    noRow.createDatabase(std::nullopt);
    EXPECT_EQ(loginWith(noRow, QStringLiteral("abc")), LoginOutcome::NoAccount);
}

TEST(Login, OnlyTheFirstRowCounts)
{
    TestFolder folder;
    CreateDataBase(folder.databasePath(), kTestPassword, [](Session& session) {
        for (const char* pass : { "first", "second" }) {
            OpenTable::NewRow row = session.login().addNew();
            row.set(session.login().column(u"Pass"), QString::fromLatin1(pass));
            session.login().append(row);
        }
    });
    EXPECT_EQ(loginWith(folder, QStringLiteral("second")), LoginOutcome::Rejected);
    EXPECT_EQ(loginWith(folder, QStringLiteral("first")), LoginOutcome::Accepted);
}

} // namespace

namespace {

TEST(LoginThrottle, FromTheThirdWrongPasswordEachTryWaitsTwoSecondsLongerAcrossRestarts)
{
    TestFolder folder;
    folder.createDatabase(QStringLiteral("abc"));
    const QDateTime start
        = QDateTime::fromString(QStringLiteral("2026-12-25T10:00:00Z"), Qt::ISODate);
    std::vector<long long> waits;
    for (int i = 0; i < 5; ++i) {
        // Each wrong password in a run of its own: the program started again.
        auto session = OpenDataBase(folder.databasePath(), kTestPassword);
        waits.push_back(RecordFailedLogin(session->login(), start.addSecs(i)).wait.count());
    }
    EXPECT_EQ(waits, (std::vector<long long> { 0, 0, 2000, 4000, 6000 }));

    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    // The last wait (6 s from 10:00:04) goes on after the restart, and runs out.
    EXPECT_EQ(RemainingLoginWait(session->login(), start.addSecs(5)).count(), 5000);
    EXPECT_EQ(RemainingLoginWait(session->login(), start.addSecs(20)).count(), 0);
    // A clock set back waits no longer than the wait itself.
    EXPECT_EQ(RemainingLoginWait(session->login(), start.addSecs(-3600)).count(), 6000);
    // A good login starts the count again.
    ClearFailedLogins(session->login());
    EXPECT_EQ(RemainingLoginWait(session->login(), start.addSecs(5)).count(), 0);
    EXPECT_EQ(RecordFailedLogin(session->login(), start.addSecs(6)).wait.count(), 0);
}

// A disk too full to keep the count: the run counts on by itself, each try waits
// longer than the last, and the caller learns that the count was not kept.
TEST(LoginThrottle, TheDelayHoldsWhenTheCountCannotBeWritten)
{
    TestFolder folder;
    folder.createDatabase(QStringLiteral("abc"));
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    const QDateTime start
        = QDateTime::fromString(QStringLiteral("2026-12-25T10:00:00Z"), Qt::ISODate);
    std::vector<long long> waits;
    bool anyKept = false;
    {
        const NoFileMayGrow full;
        int failures = 0;
        for (int i = 0; i < 5; ++i) {
            const FailedLogin failed = RecordFailedLogin(session->login(), start, failures);
            failures = failed.failures;
            waits.push_back(failed.wait.count());
            anyKept = anyKept || failed.kept;
        }
    }
    EXPECT_EQ(waits, (std::vector<long long> { 0, 0, 2000, 4000, 6000 }));
    EXPECT_FALSE(anyKept);
}

TEST(WipeSecret, ZerosOnlyWhatItMayAndLetsGoOfTheRest)
{
    QString typed = QString::fromLatin1("s3cret-").repeated(3);
    const QString shared = typed; // as a line edit's text() shares its characters
    const QChar* characters = shared.constData();
    WipeSharedSecret(typed);
    EXPECT_TRUE(typed.isEmpty());
    EXPECT_EQ(shared, QString(21, QChar(0))) << "the shared buffer itself is zeroed";
    EXPECT_EQ(shared.constData(), characters);

    QByteArray key("database password");
    WipeSecret(key);
    EXPECT_TRUE(key.isEmpty());

    // A text shared with another (a settings cache) is let go of, not overwritten.
    QString fromSettings = QString::fromLatin1("db-pass").repeated(2);
    const QString cached = fromSettings;
    WipeSecret(fromSettings);
    EXPECT_TRUE(fromSettings.isEmpty());
    EXPECT_EQ(cached, QStringLiteral("db-passdb-pass"));

    QString builtIn = QStringLiteral("Tobrin7Kale"); // read-only: only emptied
    WipeSecret(builtIn);
    EXPECT_TRUE(builtIn.isEmpty());
}

} // namespace
