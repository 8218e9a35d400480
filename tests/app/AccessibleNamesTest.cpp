#include "DesktopFixture.h"
#include "TestDatabase.h"
#include "shell/LoginWindow.h"
#include "shell/MainWindow.h"
#include "ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Every control the keyboard can reach, as a screen reader sees it: each has a
// name and a role.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() != nullptr
            || !control->isVisibleTo(window)) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QString name = face != nullptr ? face->text(QAccessible::Name) : QString();
        // A combo box is named by the label it is labelled by (on Linux its own
        // name is its text).
        if (face != nullptr && name.trimmed().isEmpty()) {
            for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
                name += label->text(QAccessible::Name);
            }
        }
        const bool hasRole = face != nullptr && face->role() != QAccessible::NoRole;
        if (name.trimmed().isEmpty() || !hasRole) {
            unnamed.append(QStringLiteral("%1 (%2)").arg(
                control->objectName(), QString::fromLatin1(control->metaObject()->className())));
        }
    }
    return unnamed;
}

TEST(AccessibleNames, EveryControlOfEveryWindowHasANameAndARole)
{
    Desktop desktop;
    desktop.start();
    AppendMatch(desktop.app.context.session().matches(),
        SampleMatch(QStringLiteral("INDIA"), QStringLiteral("ENGLAND"), QStringLiteral("CUP")));
    for (const WindowDef& def : AllWindows()) {
        if (def.id == WindowId::Splash || def.id == WindowId::Login) {
            continue; // before the main window; the login is checked below
        }
        QWidget* window = desktop.app.context.windows().show(def.id);
        if (window == nullptr) {
            continue;
        }
        EXPECT_EQ(unnamedControls(window), QStringList()) << WindowObjectName(def.id).toStdString();
    }
    EXPECT_EQ(unnamedControls(desktop.main.get()), QStringList());
    LoginWindow login(desktop.app.context);
    EXPECT_EQ(unnamedControls(&login), QStringList());
}

} // namespace
