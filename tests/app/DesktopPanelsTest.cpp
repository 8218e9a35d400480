#include "app/DesktopPanels.h"

#include "TestApp.h"
#include "app/LoginCheck.h"
#include "app/PasswordChange.h"
#include "matches/windows/MatchWindows.h"
#include "shell/ChangePasswordWindow.h"
#include "shell/MainWindow.h"
#include "shell/ShellWindows.h"
#include "shell/StartBar.h"
#include "shell/StartPanel.h"
#include "shell/WelcomePanel.h"
#include "shell/WindowCommands.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "ui/Toolkit.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(DesktopPanels, DaysLeftInTheYear)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_TRUE(
        DaysLeftText(QDate(2026, 12, 31), english).startsWith(u"1 days left in the year.\r"));
    EXPECT_TRUE(DaysLeftText(QDate(2028, 1, 1), english).startsWith(u"366 days left"));
    EXPECT_TRUE(DaysLeftText(QDate(2027, 1, 1), english).startsWith(u"365 days left"));
    EXPECT_TRUE(
        DaysLeftText(QDate(2026, 12, 22), english).endsWith(u"\rTuesday, 22 December 2026"));
}

TEST(DesktopPanels, LabelsWrapWithinTheSameTick)
{
    ScrollPositions positions { 3700, 30 };
    positions = NextScrollPositions(positions);
    EXPECT_EQ(positions, (ScrollPositions { 3720, 10 }));
    positions = NextScrollPositions(positions);
    EXPECT_EQ(positions, (ScrollPositions { 0, kScrollLimit }));
    // A frame's worth of 16 ms at once.
    EXPECT_EQ(NextScrollPositions({ 100, 1000 }, 16 * kScrollStep), (ScrollPositions { 420, 680 }));
}

TEST(DesktopPanels, HoverResetHappensOnce)
{
    StartPanelHighlight highlight;
    EXPECT_FALSE(highlight.overBackground()) << "nothing was highlighted yet";
    highlight.over(StartPanelHighlight::Item::MatchInfo);
    EXPECT_EQ(highlight.highlighted(), StartPanelHighlight::Item::MatchInfo);
    EXPECT_TRUE(highlight.overBackground());
    EXPECT_FALSE(highlight.overBackground());
    highlight.over(StartPanelHighlight::Item::Password);
    EXPECT_TRUE(highlight.overBackground());
}

class ShellWindowsTest : public ::testing::Test
{
protected:
    ShellWindowsTest()
        : app((folder.createDatabase(QStringLiteral("old pass"), QStringLiteral("Asha")), folder))
    { }
    void SetUp() override
    {
        app.context.openDataBase();
        RegisterShellWindows(app.context);
        RegisterMatchWindows(app.context);
        main = std::make_unique<MainWindow>(app.context, commands);
        main->resize(1200, 800);
        main->show();
        QApplication::setActiveWindow(main.get());
    }
    bool startPanelShown()
    {
        QWidget* panel = app.context.windows().window(WindowId::StartPanel);
        return panel != nullptr && panel->isVisibleTo(main.get());
    }

    TestFolder folder;
    TestApp app;
    WindowCommands commands { app.context };
    std::unique_ptr<MainWindow> main;
};

TEST_F(ShellWindowsTest, PanelsAtLoadAndTheStartPanelComingAndGoing)
{
    auto* welcome
        = qobject_cast<WelcomePanel*>(app.context.windows().window(WindowId::WelcomePanel));
    auto* bar = qobject_cast<StartBar*>(app.context.windows().window(WindowId::StartBar));
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(welcome->isScrolling());
    EXPECT_TRUE(welcome->daysLeft()->text().contains(QStringLiteral(" days left in the year.")));
    EXPECT_EQ(bar->startButton()->toolTip(), QStringLiteral("Begins here"));
    EXPECT_EQ(bar->webAddress()->toolTip(), QStringLiteral("Go to the Web Site"));

    bar->webAddress()->setText(QStringLiteral("ignored: the setting is opened"));
    QTest::mouseClick(bar->webAddress(), Qt::LeftButton);
    ASSERT_EQ(app.desktop.opened.size(), 1U);
    EXPECT_EQ(app.desktop.opened[0], QUrl(Settings {}.webAddress));

    bar->startButton()->click();
    ASSERT_TRUE(startPanelShown());
    auto* panel = qobject_cast<StartPanel*>(app.context.windows().window(WindowId::StartPanel));
    EXPECT_EQ(panel->userName()->text(), QStringLiteral("Asha"));

    // Each window-opening command hides it; "&Change Password" leaves it.
    main->action(QStringLiteral("CP"))->trigger();
    EXPECT_TRUE(startPanelShown());
    main->action(QStringLiteral("SOMD"))->trigger();
    EXPECT_FALSE(startPanelShown());
    EXPECT_EQ(app.messages.shown.back().text,
        QStringLiteral(
            "There is one or no Match to search.To search minimum 2 Matches are required."));

    bar->startButton()->click();
    QTest::mouseClick(main->mdiArea()->viewport(), Qt::LeftButton, {}, QPoint(600, 30));
    EXPECT_FALSE(startPanelShown());

    // A hidden welcome panel does not scroll.
    app.context.windows().hide(WindowId::WelcomePanel);
    EXPECT_FALSE(welcome->isScrolling());
}

// The names move as the eye can follow them: 20 twips (a pixel or two) a tick,
// drawn every tick, at most 25 ticks a second.
TEST_F(ShellWindowsTest, TheWelcomeNamesMoveAStepAFrameAtASteadyPace)
{
    auto* welcome
        = qobject_cast<WelcomePanel*>(app.context.windows().window(WindowId::WelcomePanel));
    ASSERT_NE(welcome, nullptr);
    auto* name = welcome->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(name, nullptr);

    struct Moves final : QObject
    {
        std::vector<std::pair<qint64, int>> seen; // ms since the start, top in pixels
        QElapsedTimer clock;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Move) {
                seen.emplace_back(clock.elapsed(), static_cast<QWidget*>(watched)->y());
            }
            return false;
        }
    } moves;
    moves.clock.start();
    name->installEventFilter(&moves);
    QTest::qWait(1000);
    name->removeEventFilter(&moves);

    ASSERT_GE(moves.seen.size(), 5U) << "it moves";
    EXPECT_LE(moves.seen.size(), 27U) << "at most 25 frames a second";
    const int step = toolkit::TwipsToPixels(kScrollStep, welcome);
    for (std::size_t i = 1; i < moves.seen.size(); ++i) {
        const int moved = moves.seen[i].second - moves.seen[i - 1].second;
        if (moved < 0) {
            continue; // back at the top
        }
        EXPECT_LE(moved, step + 1) << "after " << moves.seen[i].first << " ms";
    }
}

TEST_F(ShellWindowsTest, ACoveredWelcomePanelStepsSlowlyAndMovesAgainOnceUncovered)
{
    auto* welcome
        = qobject_cast<WelcomePanel*>(app.context.windows().window(WindowId::WelcomePanel));
    ASSERT_NE(welcome, nullptr);
    const int frame = welcome->stepInterval();
    EXPECT_GE(frame, 40) << "at most 25 frames a second";

    // A window over the whole working area covers the panel: it stops drawing and
    // only checks now and then whether it can be seen again.
    QMdiSubWindow* cover = main->mdiArea()->addSubWindow(new QWidget);
    cover->setGeometry(main->mdiArea()->viewport()->rect());
    cover->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcome->stepInterval() > frame; }, 1500));
    const ScrollPositions covered = welcome->positions();
    QTest::qWait(250);
    EXPECT_NE(welcome->positions(), covered) << "the positions go on";

    cover->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return welcome->stepInterval() == frame; }, 500));
}

TEST_F(ShellWindowsTest, AWindowsTipShowsOnceTheWindowHasSettled)
{
    // Opened from the keyboard, match entry gives its date box the focus, which
    // offers the tip: not in the middle of the opening (a modal window opened while
    // the window was still showing itself left it half drawn) but right after it,
    // over the window drawn and active.
    bool opening = false;
    bool shownWhileOpening = false;
    bool overTheActiveWindow = false;
    app.modal.onShow = [&](QDialog&) {
        shownWhileOpening = opening;
        QWidget* entry = app.context.windows().window(WindowId::MatchEntry);
        overTheActiveWindow = entry != nullptr && entry->isVisible()
            && main->mdiArea()->activeSubWindow() == entry->parentWidget();
    };
    opening = true;
    QTest::keyClick(main.get(), Qt::Key_A, Qt::ControlModifier);
    opening = false;
    EXPECT_EQ(app.modal.settledCount(), 1);
    EXPECT_FALSE(shownWhileOpening);
    EXPECT_TRUE(overTheActiveWindow);
}

TEST_F(ShellWindowsTest, PasswordChange)
{
    main->action(QStringLiteral("CP"))->trigger();
    auto* form6 = qobject_cast<ChangePasswordWindow*>(
        app.context.windows().window(WindowId::ChangePassword));
    ASSERT_NE(form6, nullptr);
    EXPECT_EQ(form6->windowTitle(), QStringLiteral("Change Password"));
    for (QLineEdit* box :
        { form6->oldPasswordBox(), form6->newPasswordBox(), form6->confirmBox() }) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(
            box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), u'*');
    }

    for (const auto& [oldText, newText] :
        { std::pair { "", "new" }, std::pair { "old pass", "" } }) {
        form6->oldPasswordBox()->setText(QString::fromLatin1(oldText));
        form6->newPasswordBox()->setText(QString::fromLatin1(newText));
        form6->updateButton()->click();
        EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Empty Box"));
        EXPECT_TRUE(form6->oldPasswordBox()->hasFocus());
    }
    EXPECT_TRUE(app.context.windows().isLoaded(WindowId::ChangePassword));

    // A wrong old password closes the window without a word.
    const std::size_t messages = app.messages.shown.size();
    form6->oldPasswordBox()->setText(QStringLiteral("Old Pass"));
    form6->newPasswordBox()->setText(QStringLiteral("x"));
    form6->confirmBox()->setText(QStringLiteral("x"));
    form6->updateButton()->click();
    EXPECT_EQ(app.messages.shown.size(), messages);
    EXPECT_FALSE(app.context.windows().isLoaded(WindowId::ChangePassword));

    main->action(QStringLiteral("CP"))->trigger();
    form6 = qobject_cast<ChangePasswordWindow*>(
        app.context.windows().window(WindowId::ChangePassword));
    ASSERT_NE(form6, nullptr);
    EXPECT_TRUE(form6->oldPasswordBox()->text().isEmpty());
    form6->oldPasswordBox()->setText(QStringLiteral("old pass"));
    form6->newPasswordBox()->setText(QStringLiteral(" New "));
    form6->confirmBox()->setText(QStringLiteral(" New "));
    QTest::keyClick(form6->confirmBox(), Qt::Key_Return);
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Password Changed."));

    // The next session's login takes only the new text.
    app.context.closeDataBase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    session->login().moveFirst();
    EXPECT_TRUE(IsPasswordHash(session->login().text(u"Pass")));
    EXPECT_EQ(CheckLogin(session->login(), QStringLiteral("old pass")), LoginOutcome::Rejected);
    EXPECT_EQ(CheckLogin(session->login(), QStringLiteral(" new ")), LoginOutcome::Rejected);
    EXPECT_EQ(CheckLogin(session->login(), QStringLiteral(" New ")), LoginOutcome::Accepted);
}

TEST(PasswordChange, NoLoginRowIsAnOrderlyOutcome)
{
    TestFolder folder;
    folder.createDatabase(std::nullopt);
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(ChangePassword(
                  session->login(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")),
        PasswordChangeOutcome::NoAccount);
}

} // namespace
