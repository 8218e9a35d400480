// Stored values are shown as the texts they are, wherever a window shows them.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "shell/MainWindow.h"
#include "store/Session.h"
#include "ui/ElidedLabel.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// How many labels of the window show the text, and whether all show it plain.
std::pair<int, bool> labelsShowing(QWidget* window, const QString& text)
{
    int count = 0;
    bool plain = true;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().contains(text)) {
            ++count;
            plain = plain && label->textFormat() == Qt::PlainText;
        }
    }
    return { count, plain };
}

TEST(StoredText, MarkupInAStoredNameIsShownAsItsCharacters)
{
    Desktop desktop;
    desktop.start();
    const QString marked = QStringLiteral("<I>KENYA</I>");
    OpenTable& matches = desktop.app.context.session().matches();
    for (int i = 0; i < 2; ++i) {
        MatchRecord values = SampleMatch(QStringLiteral("INDIA"), marked, QStringLiteral("CUP"));
        values.manOfMatch = QStringLiteral("<img src=x>");
        AppendMatch(matches, values);
    }
    OpenTable& players = desktop.app.context.session().players();
    OpenTable::NewRow row = players.addNew();
    row.set(players.column(u"Name"), QStringLiteral("<B>OKUMU</B>"));
    row.set(players.column(u"Nation"), marked);
    players.append(row);

    // The team search's card.
    desktop.press(Qt::Key_S, Qt::ControlModifier);
    Type(QStringLiteral("india"));
    Press(Qt::Key_Return);
    while (FocusedBox() != QStringLiteral("List1")) {
        Tab();
    }
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QWidget* search = desktop.window(WindowId::TeamSearch);
    EXPECT_EQ(
        labelsShowing(search, marked), std::pair(3, true)); // the team, its heading, the result
    EXPECT_EQ(labelsShowing(search, QStringLiteral("<img src=x>")), std::pair(1, true));

    // The player card, its search opened from the team search.
    desktop.press(Qt::Key_R, Qt::ControlModifier);
    Type(QStringLiteral("<B>OKUMU</B>"));
    Press(Qt::Key_Return);
    QWidget* card = desktop.window(WindowId::PlayerCard);
    ASSERT_NE(card, nullptr) << desktop.app.messages.texts().join(u'|').toStdString();
    EXPECT_EQ(labelsShowing(card, QStringLiteral("<B>OKUMU</B>")), std::pair(1, true));
}

// A name as long as a column holds widens no window beyond the screen: the card
// shows it cut short, whole in its tool tip.
TEST(StoredText, ALongNameIsCutShortNotWidenedBeyondTheScreen)
{
    Desktop desktop;
    desktop.start();
    const QString longTeam = QStringLiteral("KENYA ").repeated(40).trimmed(); // 239 characters
    OpenTable& matches = desktop.app.context.session().matches();
    for (int i = 0; i < 2; ++i) { // the search needs two matches in the table
        AppendMatch(matches, SampleMatch(QStringLiteral("INDIA"), longTeam, QStringLiteral("CUP")));
    }

    desktop.press(Qt::Key_S, Qt::ControlModifier);
    Type(QStringLiteral("india"));
    Press(Qt::Key_Return);
    for (int tabs = 0; tabs < 10 && FocusedBox() != QStringLiteral("List1"); ++tabs) {
        Tab();
    }
    ASSERT_EQ(FocusedBox(), QStringLiteral("List1"))
        << desktop.app.messages.texts().join(u'|').toStdString();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Settle();
    QWidget* search = desktop.window(WindowId::TeamSearch);
    const QRect screen = search->screen()->availableGeometry();
    EXPECT_LE(search->window()->frameGeometry().width(), screen.width());

    // The short values beside it keep their room.
    for (const char* shortValue : { "Runs1", "Aruns1", "Aruns2", "Ovr2" }) {
        EXPECT_FALSE(
            search->findChild<toolkit::ElidedLabel*>(QString::fromLatin1(shortValue))->isElided())
            << shortValue;
    }
    auto* team = search->findChild<toolkit::ElidedLabel*>(QStringLiteral("Team2"));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->text(), longTeam) << "the label keeps the whole value";
    EXPECT_TRUE(team->isElided());
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), team->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(team, &help);
    EXPECT_EQ(QToolTip::text(), longTeam);
    QToolTip::hideText();

    // However long a value, the label asks for no more than a long line.
    toolkit::ElidedLabel hostile(QString(500000, u'W'));
    EXPECT_LT(hostile.sizeHint().width(), screen.width());
}

} // namespace
