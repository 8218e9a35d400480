#include "shell/MainWindow.h"

#include "PersonDriver.h"
#include "TestApp.h"
#include "app/MenuTable.h"
#include "shell/ShortcutsWindow.h"
#include "shell/WindowCommands.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zorek;
using namespace zorek::testing;

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        app.context.openDataBase();
        commands = std::make_unique<WindowCommands>(app.context);
        main = std::make_unique<MainWindow>(app.context, *commands);
        main->show();
    }

    void addMatches(int count)
    {
        for (int i = 0; i < count; ++i) {
            AppendMatch(app.context.session().matches(),
                SampleMatch(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")));
        }
    }

    // A child window with a text box, standing in for the working windows.
    QLineEdit* openWindowWithBox(WindowId id)
    {
        app.context.windows().add(id, [id] {
            auto* window = new QWidget;
            window->setObjectName(QString::fromLatin1(Definition(id).objectName));
            auto* box = new QLineEdit(window);
            box->setObjectName(QStringLiteral("box"));
            box->setText(QStringLiteral("some text"));
            (new QVBoxLayout(window))->addWidget(box);
            return window;
        });
        QWidget* window = app.context.windows().showNormal(id);
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("box"));
        QApplication::setActiveWindow(main.get());
        box->setFocus();
        return box;
    }

    TestFolder folder;
    TestApp app { folder };
    std::unique_ptr<WindowCommands> commands;
    std::unique_ptr<MainWindow> main;
};

TEST_F(MainWindowTest, MenusHoldEveryItemWithItsCaptionAndShortcut)
{
    EXPECT_EQ(main->windowTitle(), QStringLiteral("ZOREK"));
    struct Expected
    {
        const char* menu;
        const char* menuCaption;
        const char* item;
        const char* caption;
        const char* shortcut;
    };
    const Expected table[] = {
        { "Info", "&Match Info_ODI", "AMD", "&Add ODI Match Details", "Ctrl+A" },
        { "Info", "&Match Info_ODI", "ASD", "Add S&eries Details", "Ctrl+E" },
        { "Info", "&Match Info_ODI", "SOMD", "&Search ODI Match Details", "Ctrl+S" },
        { "Info", "&Match Info_ODI", "STMD", "Search &ODI Series Details", "Ctrl+O" },
        { "Info", "&Match Info_ODI", "DOM", "&Delete ODI Match", "Ctrl+D" },
        { "Info", "&Match Info_ODI", "Spr", "Search &Player", "Ctrl+P" },
        { "Info", "&Match Info_ODI", "Rec", "Re&cords and Charts", "Ctrl+K" },
        { "Info", "&Match Info_ODI", "ImpC", "&Import from Cricsheet\u2026", "Ctrl+M" },
        { "Edit", "&Edit", "Undo", "&Undo", "Ctrl+Z" },
        { "Edit", "&Edit", "Redo", "&Redo", "Ctrl+Y" },
        { "Pword", "&Password", "CP", "&Change Password", "Ctrl+C" },
        { "Pla", "&Players", "ADT", " Add De&tails", "Ctrl+T" },
        { "Pla", "&Players", "SPl", "Sea&rch Player", "Ctrl+R" },
        { "Hlp", "&Help", "Keys", "&Keyboard Shortcuts", "F1" },
        { "Hlp", "&Help", "About", "&About ZOREK", "" },
        { "File", "File", "PS", "Pri&nt / Save", "Ctrl+N" },
        { "File", "File", "InfoUp", "&Info Upto", "Ctrl+I" },
        { "File", "File", "Clo", "&Close", "Ctrl+F4" },
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(row.item);
        QMenu* menu = main->menu(QString::fromLatin1(row.menu));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromLatin1(row.menuCaption));
        QAction* action = main->action(QString::fromLatin1(row.item));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    QStringList barMenus;
    for (QAction* entry : main->menuBar()->actions()) {
        if (entry->isVisible()) {
            barMenus.append(entry->text());
        }
    }
    EXPECT_EQ(barMenus,
        (QStringList { QStringLiteral("&Match Info_ODI"), QStringLiteral("&Edit"),
            QStringLiteral("&Password"), QStringLiteral("&Players"), QStringLiteral("&Help") }))
        << "the File menu is off the menu bar";
    EXPECT_EQ(main->mdiArea()->background().color(), QColor(238, 237, 254));
}

TEST_F(MainWindowTest, ShortcutsWinOverATextBoxOwnKeys)
{
    QLineEdit* box = openWindowWithBox(WindowId::MatchEntry);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text, QStringLiteral("This Information Upto :against "));
    EXPECT_EQ(app.messages.shown[0].title, std::nullopt) << "no title of its own";

    // Ctrl+S with a single match: the guard, not the box.
    addMatches(1);
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(app.messages.shown.size(), 2U);
    EXPECT_EQ(app.messages.shown[1].text,
        QStringLiteral(
            "There is one or no Match to search.To search minimum 2 Matches are required."));
    EXPECT_EQ(app.messages.shown[1].title, QStringLiteral("Message"));

    // Ctrl+A runs the menu item instead of selecting the box's text.
    box->deselect();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), QString());
    EXPECT_EQ(box->text(), QStringLiteral("some text"));

    // The hidden File menu's items answer their keys too.
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(app.messages.shown.size(), 3U);
    // With no card shown, Print / Save says what it prints, never "OK".
    EXPECT_TRUE(
        app.messages.shown[2].text.startsWith(QStringLiteral("Show a player's card first")));
}

TEST_F(MainWindowTest, MatchSearchNeedsTwoMatches)
{
    bool opened = false;
    app.context.windows().add(WindowId::TeamSearch, [&opened] {
        opened = true;
        return new QWidget;
    });
    for (int rows = 0; rows < 2; ++rows) {
        main->action(QStringLiteral("SOMD"))->trigger();
        ASSERT_EQ(app.messages.shown.size(), static_cast<std::size_t>(rows + 1));
        EXPECT_FALSE(opened);
        addMatches(1);
    }
    main->action(QStringLiteral("SOMD"))->trigger();
    EXPECT_EQ(app.messages.shown.size(), 2U);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(app.context.windows().window(WindowId::TeamSearch)->isVisible());
}

TEST_F(MainWindowTest, InfoUptoShowsTheLastCardAndCloseCardIsQuietWithoutOne)
{
    main->action(QStringLiteral("Clo"))->trigger();
    EXPECT_TRUE(app.messages.shown.empty());
    app.context.lastCard = { QStringLiteral("12/03/2019"), QStringLiteral("AUSTRALIA") };
    main->action(QStringLiteral("InfoUp"))->trigger();
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].text,
        QStringLiteral("This Information Upto :12/03/2019against AUSTRALIA"));
}

TEST_F(MainWindowTest, OpeningCommandsBringAMinimisedWindowBackAndCloseUnloadsInOrder)
{
    openWindowWithBox(WindowId::MatchEntry);
    QWidget* frame = app.context.windows().window(WindowId::MatchEntry)->parentWidget();
    frame->showMinimized();
    QTest::qWait(10);
    EXPECT_FALSE(frame->isMinimized() && frame->isVisible());
    main->action(QStringLiteral("AMD"))->trigger();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isMinimized());

    // Every other window loaded too, each telling when it goes.
    QStringList destroyed;
    QObject watcher; // goes before the list it fills
    for (const WindowDef& definition : AllWindows()) {
        const QString name = QString::fromLatin1(definition.objectName);
        if (definition.id != WindowId::MatchEntry) {
            app.context.windows().add(definition.id, [] { return new QWidget; });
            app.context.windows().load(definition.id);
        }
        QObject::connect(app.context.windows().window(definition.id), &QObject::destroyed, &watcher,
            [name, &destroyed] { destroyed.append(name); });
    }
    QSignalSpy unloaded(main.get(), &MainWindow::unloaded);
    main->close();
    // The whole unload order; the password window goes with the main window, and
    // the records window before the windows the operator has always had.
    EXPECT_EQ(destroyed.join(u' '),
        QStringLiteral(
            "FormRecords Frm1 Form8 Display Form7 Form9 frmSplash3 frmSplash2 Form2 frmSplash "
            "frmSplash1 Form1 Form3 Form4 Form5 frmLogin"));
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(app.context.hasSession());
}

} // namespace

namespace {

TEST_F(MainWindowTest, HelpListsEveryShortcutOfTheMenusAndTellsAboutZorek)
{
    QApplication::setActiveWindow(main.get());
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : main.get(), Qt::Key_F1);
    QPointer<ShortcutsWindow> list;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* shortcuts = qobject_cast<ShortcutsWindow*>(window);
            shortcuts && shortcuts->isVisible()) {
            list = shortcuts;
        }
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    // Every item with a shortcut is a row: its keys, then its menu and caption;
    // the hidden menu's too.
    QTableWidget* table = list->table();
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        rows.append(table->item(row, 0)->text() + u'|' + table->item(row, 1)->text());
    }
    for (const MenuItemDef& item : MainMenuItems()) {
        if (*item.shortcut != '\0') {
            const QString caption = QString::fromUtf8(item.caption).remove(u'&').trimmed();
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
                return row.startsWith(QString::fromLatin1(item.shortcut) + u'|')
                    && row.endsWith(QStringLiteral(" > ") + caption);
            })) << item.shortcut;
        }
    }
    EXPECT_TRUE(rows.contains(QStringLiteral("Ctrl+A|Match Info_ODI > Add ODI Match Details")));
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << "no line cut";
    EXPECT_TRUE(app.messages.shown.empty());
    QTest::keyClick(
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : list.data(),
        Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(list == nullptr || !list->isVisible()) << "Escape closes it";

    main->action(QStringLiteral("About"))->trigger();
    ASSERT_EQ(app.messages.shown.size(), 1U);
    EXPECT_EQ(app.messages.shown[0].title, QStringLiteral("About ZOREK"));
    const QString about = app.messages.shown[0].text;
    EXPECT_TRUE(about.startsWith(QStringLiteral("ZOREK " ZOREK_VERSION)));
    EXPECT_TRUE(about.contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(about.contains(QStringLiteral("Cricsheet (https://cricsheet.org)")));
}

} // namespace
