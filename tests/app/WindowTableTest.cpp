// The window table and the windows agree: each window carries its table name and
// placement, and each menu item of the table opens its window.
#include "DesktopFixture.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "ui/WindowRegistry.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(WindowTable, EveryWindowIsWhatTheTableSays)
{
    Desktop desktop;
    desktop.start();
    for (int i = 0; i < 2; ++i) {
        AppendMatch(desktop.app.context.session().matches(),
            SampleMatch(QStringLiteral("INDIA"), QStringLiteral("KENYA"), QStringLiteral("CUP")));
    }
    WindowRegistry& windows = desktop.app.context.windows();
    for (const WindowDef& definition : AllWindows()) {
        SCOPED_TRACE(definition.objectName);
        if (definition.id == WindowId::Splash || definition.id == WindowId::Login) {
            EXPECT_FALSE(windows.isKnown(definition.id)) << "made by the start-up and adopted";
            continue;
        }
        ASSERT_TRUE(windows.isKnown(definition.id));
        if (definition.openedBy) {
            desktop.commands->run(*definition.openedBy);
        }
        QWidget* window = windows.load(definition.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(definition.objectName));
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(window->parentWidget()) != nullptr,
            definition.placement == WindowPlacement::Child);
        if (definition.openedBy) {
            EXPECT_TRUE(window->isVisible()) << "its menu item shows it";
        }
    }
}

} // namespace
