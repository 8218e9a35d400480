#include "DesktopFixture.h"
#include "TestDatabase.h"
#include "shell/LoginWindow.h"
#include "shell/MainWindow.h"
#include "ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMultiMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// Every control the keyboard can reach, as a screen reader sees it: each has a
// name and a role, and the name is never what the control holds. On Linux Qt
// reads a combo box out by its current text and names it by the label it is
// labelled by; elsewhere by its own name. So a combo box needs both, and the
// edit line of an editable one (where the keyboard really is) its own name.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        auto* combo = qobject_cast<QComboBox*>(control);
        const bool comboLine = qobject_cast<QLineEdit*>(control) != nullptr
            && qobject_cast<QComboBox*>(control->parentWidget()) != nullptr;
        if ((!comboLine
                && (control->focusPolicy() == Qt::NoFocus || control->focusProxy() != nullptr))
            || !control->isVisibleTo(window)) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QString name = face != nullptr ? face->text(QAccessible::Name) : QString();
        if (combo != nullptr || comboLine) {
            name = control->accessibleName();
        }
        if (combo != nullptr && face != nullptr) {
            QString labelledBy;
            for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
                labelledBy += label->text(QAccessible::Name);
            }
            if (labelledBy.trimmed().isEmpty()) {
                name.clear();
            }
        }
        const bool hasRole = face != nullptr && face->role() != QAccessible::NoRole;
        if (name.trimmed().isEmpty() || !hasRole) {
            unnamed.append(QStringLiteral("%1 (%2)").arg(
                (comboLine ? control->parentWidget() : control)->objectName(),
                QString::fromLatin1(control->metaObject()->className())));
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

// The access keys a window's captions and buttons give (the letter after "&"),
// each with the text it stands in.
QMultiMap<QChar, QString> accessKeys(QWidget* window)
{
    QMultiMap<QChar, QString> keys;
    const auto note = [&keys](const QString& text) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at >= 0) {
            keys.insert(text.at(at + 1).toLower(), text);
        }
    };
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && label->isVisibleTo(window)) {
            note(label->text());
        }
    }
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window)) {
            note(button->text());
        }
    }
    for (auto* group : window->findChildren<QGroupBox*>()) {
        if (group->isVisibleTo(window)) {
            note(group->title());
        }
    }
    return keys;
}

// Alt with a letter reaches one control of the window, never two in turn.
TEST(AccessibleNames, EachAccessKeyOfAWindowStandsForOneControl)
{
    Desktop desktop;
    desktop.start();
    for (const WindowDef& def : AllWindows()) {
        if (def.id == WindowId::Splash || def.id == WindowId::Login) {
            continue;
        }
        QWidget* window = desktop.app.context.windows().show(def.id);
        if (window == nullptr) {
            continue;
        }
        const QMultiMap<QChar, QString> keys = accessKeys(window);
        for (const QChar key : keys.uniqueKeys()) {
            EXPECT_EQ(keys.count(key), 1)
                << WindowObjectName(def.id).toStdString() << ": Alt+" << QString(key).toStdString()
                << " in " << QStringList(keys.values(key)).join(QStringLiteral(", ")).toStdString();
        }
    }
}

} // namespace
