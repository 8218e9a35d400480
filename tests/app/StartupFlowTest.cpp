#include "shell/StartupFlow.h"

#include "PersonDriver.h"
#include "TestApp.h"
#include "app/LoginThrottle.h"
#include "shell/LoginWindow.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace zorek;
using namespace zorek::testing;

namespace {

class StartupFlowTest : public ::testing::Test
{
protected:
    void startFlow()
    {
        flow = std::make_unique<StartupFlow>(app.context);
        finished = std::make_unique<QSignalSpy>(flow.get(), &StartupFlow::finished);
    }

    bool waitForLogin()
    {
        return QTest::qWaitFor(
            [this] { return flow->login() != nullptr && flow->login()->isVisible(); }, 5000);
    }

    void typePassword(const QString& password)
    {
        QLineEdit* box = flow->login()->passwordBox();
        box->setText(password);
        flow->login()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }

    TestFolder folder;
    TestApp app { folder };
    std::unique_ptr<StartupFlow> flow;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(StartupFlowTest, CaptionsFollowTheScheduleThenTheLoginAppears)
{
    folder.createDatabase(QStringLiteral("abc"));
    app.context.schedule = StartupSchedule { 40, { 60, 70, 80 } };
    startFlow();
    QElapsedTimer clock;
    clock.start();
    flow->start();
    SplashWindow* splash = flow->splash();
    ASSERT_NE(splash, nullptr);
    QSignalSpy captions(splash, &SplashWindow::statusChanged);
    EXPECT_EQ(splash->statusCaption(), QStringLiteral(" "));
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(app.context.hasSession())
        << "the window shows at once; the session opens meanwhile";

    ASSERT_TRUE(waitForLogin());
    EXPECT_TRUE(app.context.hasSession());
    EXPECT_TRUE(app.context.backColour().has_value());
    EXPECT_GE(clock.elapsed(), 40 + 60 + 70 + 80);
    ASSERT_EQ(captions.count(), 3);
    EXPECT_EQ(captions.at(0).at(0).toString(), QStringLiteral("Loading........."));
    EXPECT_EQ(captions.at(1).at(0).toString(),
        QStringLiteral("Opening Data Base Files Please Wait....."));
    EXPECT_EQ(captions.at(2).at(0).toString(), QStringLiteral("Loading Complete."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    EXPECT_EQ(flow->login()->windowTitle(), QStringLiteral("Login"));
    EXPECT_EQ(flow->login()->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->text(),
        QStringLiteral("Administrator"));
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(StartupFlowTest, AWrongPasswordAsksAgainWithoutLimitThenTheMainWindowOpens)
{
    folder.createDatabase(QStringLiteral("abc"));
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    for (const char* wrong : { "ABC", "abc ", "" }) {
        typePassword(QString::fromLatin1(wrong));
        ASSERT_FALSE(app.messages.shown.empty());
        EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Invalid Password, try again!"));
        EXPECT_EQ(app.messages.shown.back().title, QStringLiteral("Login"));
        EXPECT_EQ(flow->login()->passwordBox()->selectedText(), QString::fromLatin1(wrong));
        EXPECT_EQ(flow->mainWindow(), nullptr);
    }
    // From the third wrong password on, Login waits before the next try.
    QPushButton* login = flow->login()->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(QTest::qWaitFor([login] { return login->isEnabled(); }, 5000));
    typePassword(QStringLiteral("abc"));
    ASSERT_NE(flow->mainWindow(), nullptr);
    EXPECT_TRUE(flow->mainWindow()->isVisible());
    EXPECT_FALSE(flow->login()->isVisible()) << "the login window is hidden, not closed";
    EXPECT_EQ(finished->count(), 0);

    flow->mainWindow()->close();
    ASSERT_EQ(finished->count(), 1);
    EXPECT_FALSE(app.context.hasSession());
    EXPECT_EQ(flow->login(), nullptr) << "the unload reached the login window";
}

// Guessing is slowed down: after the third wrong password Login waits two seconds,
// then four; the window answers meanwhile and the right password still opens it.
TEST_F(StartupFlowTest, FromTheThirdWrongPasswordLoginWaitsLongerEachTime)
{
    folder.createDatabase(QStringLiteral("abc"));
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    QPushButton* login = flow->login()->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    Settle();
    const auto tryPassword = [](const char* password) {
        Retype(QString::fromLatin1(password));
        Press(Qt::Key_Return);
    };
    for (const char* wrong : { "one", "two" }) {
        tryPassword(wrong);
        EXPECT_TRUE(login->isEnabled()) << wrong;
    }
    tryPassword("three");
    ASSERT_EQ(app.messages.shown.size(), 3U);
    EXPECT_FALSE(login->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), flow->login()->passwordBox())
        << "the password can be retyped meanwhile";
    tryPassword("four");
    EXPECT_EQ(app.messages.shown.size(), 3U) << "Enter does not try while Login waits";

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([login] { return login->isEnabled(); }, 5000));
    EXPECT_GE(clock.elapsed(), 1500);
    tryPassword("four");
    ASSERT_EQ(app.messages.shown.size(), 4U);
    clock.restart();
    ASSERT_TRUE(QTest::qWaitFor([login] { return login->isEnabled(); }, 8000));
    EXPECT_GE(clock.elapsed(), 3500) << "two seconds more than the last wait";
    tryPassword("abc");
    ASSERT_NE(flow->mainWindow(), nullptr);
    EXPECT_TRUE(flow->login()->passwordBox()->text().isEmpty());
}

TEST_F(StartupFlowTest, AnOlderInstallationsJetFileStartsAsUsual)
{
    {
        QFile jet(folder.databasePath());
        ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
        jet.write(FileBytes(QStringLiteral(ZOREK_JET_DIR "/full.mdb")));
    }
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    EXPECT_TRUE(app.messages.shown.empty());
    // From the third wrong password on, Login waits before the next try.
    QPushButton* login = flow->login()->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_TRUE(QTest::qWaitFor([login] { return login->isEnabled(); }, 5000));
    typePassword(QStringLiteral("abc"));
    ASSERT_NE(flow->mainWindow(), nullptr);
    EXPECT_EQ(app.context.session().matches().recordCount(), 3);
    EXPECT_TRUE(QFile::exists(folder.databasePath() + QStringLiteral(".jet")));
}

TEST_F(StartupFlowTest, EachOpenFailureNamesItselfAndEndsBeforeAnyWindowShows)
{
    const QString path = folder.databasePath();
    struct Case
    {
        const char* what;
        std::function<void()> make;
        QString message;
    };
    std::unique_ptr<Session> otherCopy;
    const std::vector<Case> cases = {
        { "missing", [] {},
            QStringLiteral("Database Not Found.\r\rZOREK looked in ") + folder.path()
                + QStringLiteral(".\rTo make a database there (with 18 real matches to start "
                                 "from), run:\rzorek-admin create --demo --folder \"")
                + folder.path() + u'"' },
        { "in use",
            [&] {
                folder.createDatabase();
                otherCopy = OpenDataBase(path, kTestPassword);
            },
            QStringLiteral("ZOREK is already running with this database.\r") + path },
        { "wrong password",
            [&] {
                otherCopy.reset();
                QFile::remove(path);
                CreateDataBase(path, QStringLiteral("other"), nullptr);
            },
            QStringLiteral("The database password in zorek.ini does not open Info.mdb.\r") + path },
        { "damaged",
            [&] {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write("not a database at all\n");
            },
            QStringLiteral("Info.mdb is damaged or is not a ZOREK database.\r") + path },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        app.messages.shown.clear();
        startFlow();
        flow->start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return finished->count() > 0; }, 5000));
        EXPECT_EQ(finished->at(0).at(0).toInt(), 1);
        EXPECT_EQ(flow->login(), nullptr);
        ASSERT_EQ(app.messages.shown.size(), 1U);
        EXPECT_EQ(app.messages.shown[0].text, c.message);
        EXPECT_EQ(app.messages.shown[0].title, QStringLiteral("Message"));
        EXPECT_FALSE(app.context.hasSession());
        EXPECT_FALSE(app.context.backColour().has_value());
        EXPECT_EQ(flow->splash(), nullptr);
    }
}

TEST_F(StartupFlowTest, AFailureIsToldOnceWhileTheCaptionsEndBehindItsMessage)
{
    // No database; the operator reads the message while the captions run out.
    app.context.schedule = StartupSchedule { 40, { 60, 70, 80 } };
    app.messages.onShow = [](const ShownMessage&) { QTest::qWait(600); };
    startFlow();
    flow->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return finished->count() > 0; }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(app.messages.shown.size(), 1U) << app.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(finished->count(), 1);
    EXPECT_EQ(flow->login(), nullptr);
}

TEST_F(StartupFlowTest, TheLoginDelayGoesOnAfterARestart)
{
    folder.createDatabase(QStringLiteral("abc"));
    {
        // Four wrong passwords in an earlier run, the last just now.
        auto session = OpenDataBase(folder.databasePath(), kTestPassword);
        for (int i = 0; i < 4; ++i) {
            RecordFailedLogin(session->login(), QDateTime::currentDateTimeUtc(), i);
        }
    }
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    QPushButton* login = flow->login()->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    EXPECT_FALSE(login->isEnabled()) << "the earlier run's wait goes on";
    ASSERT_TRUE(QTest::qWaitFor([login] { return login->isEnabled(); }, 6000));
    typePassword(QStringLiteral("abc"));
    ASSERT_NE(flow->mainWindow(), nullptr);
    EXPECT_EQ(
        RemainingLoginWait(app.context.session().login(), QDateTime::currentDateTimeUtc()).count(),
        0)
        << "a good login starts the count again";
}

// A disk too full to keep the count of wrong passwords: the login says so, and
// from the third one on Login still waits.
TEST_F(StartupFlowTest, TheLoginDelayHoldsWhenItsCountCannotBeKept)
{
    folder.createDatabase(QStringLiteral("abc"));
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    QPushButton* login = flow->login()->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    {
        const NoFileMayGrow full;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(QTest::qWaitFor([login] { return login->isEnabled(); }, 5000));
            typePassword(QStringLiteral("wrong"));
            ASSERT_FALSE(app.messages.shown.empty());
            EXPECT_TRUE(app.messages.shown.back().text.startsWith(
                QStringLiteral("Invalid Password, try again!\r\rThe count of wrong passwords "
                               "could not be written")))
                << app.messages.shown.back().text.toStdString();
        }
    }
    EXPECT_FALSE(login->isEnabled()) << "the third wrong password waits all the same";
}

TEST_F(StartupFlowTest, CancelClosesTheSessionAndEnds)
{
    folder.createDatabase(QStringLiteral("abc"));
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    QTest::keyClick(flow->login()->passwordBox(), Qt::Key_Escape);
    ASSERT_EQ(finished->count(), 1);
    EXPECT_EQ(finished->at(0).at(0).toInt(), 0);
    EXPECT_FALSE(app.context.hasSession());
    EXPECT_EQ(flow->mainWindow(), nullptr);
}

TEST_F(StartupFlowTest, ADatabaseWithoutALoginRowEndsInOrder)
{
    folder.createDatabase(std::nullopt);
    startFlow();
    flow->start();
    ASSERT_TRUE(waitForLogin());
    typePassword(QStringLiteral("anything"));
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(
        app.messages.shown[0].text, QStringLiteral("No login account found in the database."));
    EXPECT_EQ(app.messages.shown[0].title, QStringLiteral("Login"));
    EXPECT_EQ(finished->count(), 1);
    EXPECT_FALSE(app.context.hasSession());
}

} // namespace
