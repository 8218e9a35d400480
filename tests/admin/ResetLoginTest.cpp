// zorek-admin reset-login and the open failures, run as the operator runs them.
#include "AdminRun.h"
#include "TestDatabase.h"
#include "app/LoginCheck.h"
#include "store/Session.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

LoginOutcome login(const TestFolder& folder, const QString& password)
{
    // A fresh session reads the password from the file, as the command left it, and is closed on
    // return so that the next command finds the database free.
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    session->login().moveFirst();
    return CheckLogin(session->login(), password);
}

TEST(ResetLogin, SetsANewLoginPasswordForAnOperatorWhoForgotIt)
{
    TestFolder folder;
    folder.createDatabase(QStringLiteral("forgotten"), QStringLiteral("Asha"));
    const AdminRun run
        = admin({ QStringLiteral("reset-login"), QStringLiteral("--folder"), folder.path() },
            QStringLiteral("fresh start"));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Set a new login password for Asha.\n"));
    // Both passwords are tried, because a command that added the new one and kept the old would
    // pass the first check alone.
    EXPECT_EQ(login(folder, QStringLiteral("fresh start")), LoginOutcome::Accepted);
    EXPECT_EQ(login(folder, QStringLiteral("forgotten")), LoginOutcome::Rejected);

    // A login that is not there, or no password at all: nothing changes.
    for (const QStringList& extra :
        { QStringList { QStringLiteral("--user"), QStringLiteral("Ravi") }, QStringList() }) {
        // The two refusals differ: the first names a login that is not there and gives a password,
        // the second names none and gives no password. Both must leave the earlier password
        // working.
        const AdminRun refused = admin(
            QStringList { QStringLiteral("reset-login"), QStringLiteral("--folder"), folder.path() }
                + extra,
            extra.isEmpty() ? QString() : QStringLiteral("other"));
        EXPECT_NE(refused.exitCode, 0);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("zorek-admin: ")))
            << refused.err.toStdString();
        EXPECT_EQ(login(folder, QStringLiteral("fresh start")), LoginOutcome::Accepted);
    }
}

TEST(ResetLogin, AFileThatDoesNotOpenIsToldInTheProgramsWords)
{
    TestFolder folder;
    // The database is made with a password other than the one in the settings, so the file exists
    // but cannot be opened.
    CreateDataBase(folder.databasePath(), QStringLiteral("not the setting"), nullptr);
    AdminRun run
        = admin({ QStringLiteral("reset-login"), QStringLiteral("--folder"), folder.path() },
            QStringLiteral("x"));
    EXPECT_NE(run.exitCode, 0);
    // The whole text is compared: one line of words, then the path of the database on its own
    // line.
    EXPECT_EQ(run.err,
        QStringLiteral("zorek-admin: The database password in zorek.ini does not open Info.mdb.\n")
            + folder.databasePath() + u'\n');

    // With the file gone the other failure is reached, this time through a different command.
    QFile::remove(folder.databasePath());
    run = admin(
        { QStringLiteral("export-csv"), QStringLiteral("--folder"), folder.path(), folder.path() });
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err,
        QStringLiteral("zorek-admin: Database Not Found.\n") + folder.databasePath() + u'\n');
}

} // namespace
