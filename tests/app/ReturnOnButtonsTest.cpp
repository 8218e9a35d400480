#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "TestDatabase.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Return on a focused button presses it in every working window, as Space does
// (the match entry's Submit, enabled only with a whole card, in its own tests).
TEST(ReturnOnButtons, PressesTheFocusedButtonOfEveryWindow)
{
    const std::pair<Qt::Key, WindowId> windows[] = {
        { Qt::Key_E, WindowId::SeriesDetails },
        { Qt::Key_S, WindowId::TeamSearch },
        { Qt::Key_O, WindowId::SeriesSearch },
        { Qt::Key_D, WindowId::MatchDeletion },
        { Qt::Key_P, WindowId::PerformanceSearch },
        { Qt::Key_T, WindowId::AddPlayer },
        { Qt::Key_R, WindowId::PlayerSearch },
    };
    for (const auto& [key, id] : windows) {
        SCOPED_TRACE(WindowObjectName(id).toStdString());
        Desktop desktop;
        desktop.start();
        for (const char* team : { "INDIA", "KENYA" }) {
            AppendMatch(desktop.app.context.session().matches(),
                SampleMatch(
                    QString::fromLatin1(team), QStringLiteral("ENGLAND"), QStringLiteral("CUP")));
        }
        desktop.press(key, Qt::ControlModifier);
        QWidget* window = desktop.window(id);
        ASSERT_NE(window, nullptr);
        // Tab to the first button that can be pressed, as the operator would.
        QPushButton* button = nullptr;
        for (int tabs = 0; tabs < 60 && button == nullptr; ++tabs) {
            auto* focused = qobject_cast<QPushButton*>(Focused());
            if (focused != nullptr && focused->isEnabled() && window->isAncestorOf(focused)) {
                button = focused;
            } else {
                Tab();
            }
        }
        ASSERT_NE(button, nullptr) << "no button reached by Tab";
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        Press(Qt::Key_Return);
        EXPECT_EQ(pressed.count(), 1) << button->objectName().toStdString();
    }
}

} // namespace
