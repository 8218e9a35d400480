// Boxes that select their whole text on entry do so however the focus comes: a
// click at the end of the text, then typing, replaces the text.
#include "DesktopFixture.h"
#include "PersonDriver.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

QLineEdit* lineOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        return line;
    }
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        return combo->lineEdit();
    }
    return box->findChild<QLineEdit*>();
}

TEST(ClickEntry, EveryWindowsSelectOnEntryBoxesTakeAClick)
{
    Desktop desktop;
    desktop.start();
    for (int i = 0; i < 2; ++i) {
        AppendMatch(desktop.app.context.session().matches(),
            SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP")));
    }
    struct Case
    {
        Qt::Key shortcut;
        WindowId window;
        std::vector<const char*> boxes;
    };
    const Case cases[] = {
        { Qt::Key_T, WindowId::AddPlayer,
            { "Combo1", "Combo2", "Text1", "Text3", "Text4", "Text17" } },
        { Qt::Key_S, WindowId::TeamSearch, { "Text1" } },
        { Qt::Key_P, WindowId::PerformanceSearch, { "Combo1" } },
        { Qt::Key_R, WindowId::PlayerSearch, { "Combo1" } },
    };
    for (const Case& c : cases) {
        desktop.press(c.shortcut, Qt::ControlModifier);
        QWidget* window = desktop.window(c.window);
        ASSERT_NE(window, nullptr);
        for (const char* name : c.boxes) {
            SCOPED_TRACE(WindowObjectName(c.window).toStdString() + " " + name);
            QLineEdit* line = lineOf(window->findChild<QWidget*>(QString::fromLatin1(name)));
            ASSERT_NE(line, nullptr);
            // Something typed before, then the focus elsewhere and back by a click.
            Click(line);
            Retype(QStringLiteral("before"));
            // The focus sits in the edit line, or in the combo box that owns it.
            const auto inBox
                = [line] { return Focused() == line || Focused() == line->parentWidget(); };
            Tab();
            ASSERT_FALSE(inBox());
            ClickAtEnd(line);
            ASSERT_TRUE(inBox());
            Type(QStringLiteral("after"));
            EXPECT_EQ(line->text(), QStringLiteral("after"));
        }
        desktop.app.messages.shown.clear();
    }
}

} // namespace
