// The panels under the mouse, as a person moves and clicks it.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "shell/MainWindow.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

TEST(PanelMouse, CaptionsAndItemsLightUpUnderTheMouse)
{
    Desktop desktop;
    desktop.start();
    QWidget* welcome = desktop.window(WindowId::WelcomePanel);
    auto* caption = welcome->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_EQ(caption->text(), QStringLiteral("Cricket System"));
    MoveMouse(caption);
    EXPECT_EQ(textColour(caption), QColor(Qt::blue));
    MoveMouse(welcome, QPoint(welcome->width() / 2, 2)); // clear of every caption
    EXPECT_EQ(textColour(caption), QColor(Qt::black));

    QWidget* bar = desktop.window(WindowId::StartBar);
    Click(bar->findChild<QToolButton*>(QStringLiteral("Image1")));
    QWidget* panel = desktop.window(WindowId::StartPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    auto* matchInfo = panel->findChild<QLabel*>(QStringLiteral("Label2"));
    MoveMouse(matchInfo);
    EXPECT_EQ(matchInfo->palette().color(QPalette::Window), QColor(0, 0, 255));
    MoveMouse(panel, QPoint(panel->width() - 6, panel->height() / 2));
    EXPECT_EQ(matchInfo->palette().color(QPalette::Window), QColor(Qt::white));

    // The web address opens the site and leaves the start panel where it is.
    Click(bar->findChild<QLabel*>(QStringLiteral("Label1")));
    EXPECT_EQ(desktop.app.desktop.opened.size(), 1U);
    EXPECT_TRUE(panel->isVisible());
    // A click elsewhere on the bar puts it away.
    Click(bar, QPoint(bar->width() / 2, bar->height() / 2));
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
