#include "players/windows/PlayerWindows.h"

#include "TestApp.h"
#include "players/windows/AddPlayerWindow.h"
#include "players/windows/PlayerCardWindow.h"
#include "players/windows/PlayerSearchWindow.h"
#include "players/windows/UpdatePlayerWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowCommands.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "ui/SimpleCombo.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

class PlayerWindowsTest : public ::testing::Test
{
protected:
    PlayerWindowsTest()
        : app((folder.createDatabase(), folder))
    { }
    void SetUp() override
    {
        app.context.openDataBase();
        RegisterPlayerWindows(app.context);
        main = std::make_unique<MainWindow>(app.context, commands);
        main->show();
        QApplication::setActiveWindow(main.get());
    }
    template<typename Window> Window* window(WindowId id)
    {
        return qobject_cast<Window*>(app.context.windows().window(id));
    }

    TestFolder folder;
    TestApp app;
    WindowCommands commands { app.context };
    std::unique_ptr<MainWindow> main;
};

void fill(AddPlayerWindow& form, const std::map<QString, QString>& texts)
{
    for (const auto& [name, text] : texts) {
        if (QComboBox* combo = form.comboBox(name)) {
            combo->setEditText(text);
        } else {
            form.textBox(name)->setText(text);
        }
    }
}

TEST_F(PlayerWindowsTest, AddUpdateAndShowACard)
{
    main->action(QStringLiteral("ADT"))->trigger();
    auto* form7 = window<AddPlayerWindow>(WindowId::AddPlayer);
    ASSERT_NE(form7, nullptr);
    EXPECT_EQ(form7->windowTitle(), QStringLiteral("Add Players Info."));
    EXPECT_EQ(
        form7->comboBox(QStringLiteral("Combo3"))->currentText(), QStringLiteral("Select Any"));
    EXPECT_TRUE(form7->firstTimeOption()->isChecked());
    fill(*form7,
        { { QStringLiteral("Combo1"), QStringLiteral("Sachin") },
            { QStringLiteral("Combo2"), QStringLiteral("India") },
            { QStringLiteral("Text1"), QStringLiteral("31") },
            { QStringLiteral("Text3"), QStringLiteral("10") },
            { QStringLiteral("Text20"), QStringLiteral("2") },
            { QStringLiteral("Text4"), QStringLiteral("10") },
            { QStringLiteral("Text5"), QStringLiteral("1") },
            { QStringLiteral("Text8"), QStringLiteral("1000") },
            { QStringLiteral("Text6"), QStringLiteral("45.5") },
            { QStringLiteral("Text7"), QStringLiteral("75.5") },
            { QStringLiteral("Text9"), QStringLiteral("5") },
            { QStringLiteral("Text10"), QStringLiteral("2") },
            { QStringLiteral("Text11"), QStringLiteral("143") },
            { QStringLiteral("Text12"), QStringLiteral("4") },
            { QStringLiteral("Text13"), QStringLiteral("30.00") },
            { QStringLiteral("Text14"), QStringLiteral("10.3") },
            { QStringLiteral("Text2"), QStringLiteral("0") },
            { QStringLiteral("Text19"), QStringLiteral("120") },
            { QStringLiteral("Text15"), QStringLiteral("5.71") },
            { QStringLiteral("Text16"), QStringLiteral("0") },
            { QStringLiteral("Text17"), QStringLiteral("2/20") },
            { QStringLiteral("Text18"), QStringLiteral("abc") } });
    form7->comboBox(QStringLiteral("Combo3"))->setCurrentIndex(1);

    form7->submitButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Invalid Catches."));
    EXPECT_EQ(app.context.session().players().recordCount(), 0);
    EXPECT_EQ(form7->textBox(QStringLiteral("Text8"))->text(), QStringLiteral("1000"));

    form7->textBox(QStringLiteral("Text18"))->setText(QStringLiteral("3"));
    form7->submitButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Info. Added"));
    EXPECT_EQ(app.messages.shown.back().title, std::nullopt);
    EXPECT_EQ(form7->textBox(QStringLiteral("Text8"))->text(), QString());
    EXPECT_EQ(form7->comboBox(QStringLiteral("Combo1"))->currentText(), QString());
    EXPECT_EQ(form7->textBox(QStringLiteral("Text20"))->text(), QString())
        << "the stored man-of-the-match count goes with its player";
    EXPECT_EQ(form7->comboBox(QStringLiteral("Combo3"))->currentText(),
        QStringLiteral("Right Hand Batsman"));
    OpenTable& players = app.context.session().players();
    ASSERT_EQ(players.recordCount(), 1);
    players.moveFirst();
    EXPECT_EQ(players.text(u"Balls"), QStringLiteral("1324"));
    EXPECT_EQ(players.text(u"Man"), QStringLiteral("2"));

    // "Not First Time": the add window hides and the update window opens.
    form7->notFirstTimeOption()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form7->parentWidget()->isVisible());
    auto* form8 = window<UpdatePlayerWindow>(WindowId::UpdatePlayer);
    ASSERT_NE(form8, nullptr);
    EXPECT_EQ(form8->windowTitle(), QStringLiteral("Update Players Info."));
    form8->nameBox()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form8->nameBox()->text(), QStringLiteral("Sachin"));
    form8->textBox(QStringLiteral("Text9"))->setText(QStringLiteral("12/3/2004"));
    form8->textBox(QStringLiteral("Text8"))->setText(QStringLiteral("Pakistan"));
    form8->textBox(QStringLiteral("Text2"))->setText(QStringLiteral("50"));
    form8->textBox(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    form8->textBox(QStringLiteral("Text3"))->setText(QStringLiteral("5.4"));
    form8->textBox(QStringLiteral("Text5"))->setText(QStringLiteral("20"));
    form8->textBox(QStringLiteral("Text6"))->setText(QStringLiteral("2"));
    form8->updateButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Updated"));
    EXPECT_EQ(form8->figureLabel(QStringLiteral("BowlAvg"))->text(), QStringLiteral("23.33"));
    EXPECT_EQ(form8->figureLabel(QStringLiteral("Best"))->text(), QStringLiteral("20"));
    EXPECT_EQ(form8->textBox(QStringLiteral("Text3"))->text(), QString());
    EXPECT_EQ(form8->textBox(QStringLiteral("Text8"))->text(), QStringLiteral("Pakistan"));

    // Pressing Update again adds no second match: the figures are gone.
    form8->nameBox()->setText(QStringLiteral("Nobody"));
    form8->updateButton()->click();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Player not found."));
    players.moveFirst();
    EXPECT_EQ(players.text(u"Match"), QStringLiteral("11"));
    EXPECT_EQ(players.text(u"Best"), QStringLiteral("2/20"));

    main->action(QStringLiteral("SPl"))->trigger();
    auto* form9 = window<PlayerSearchWindow>(WindowId::PlayerSearch);
    ASSERT_NE(form9, nullptr);
    EXPECT_EQ(form9->windowTitle(), QStringLiteral("Search Players'"));
    EXPECT_EQ(form9->playerBox()->count(), 1);
    form9->playerBox()->setText(QStringLiteral("Sachin"));
    QTest::keyClick(form9->playerBox()->lineEdit(), Qt::Key_Return);
    auto* card = window<zorek::PlayerCardWindow>(WindowId::PlayerCard);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->valueLabel(QStringLiteral("Label"))->text(), QStringLiteral("Sachin - India"));
    EXPECT_EQ(card->valueLabel(QStringLiteral("Avg"))->text(), QStringLiteral("105.00"));
    EXPECT_EQ(card->valueLabel(QStringLiteral("Strike"))->text(), QStringLiteral("76.98"));
    EXPECT_TRUE(card->showsBatting());
    EXPECT_FALSE(card->showsBowling());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(card->parentWidget())
                    ->windowFlags()
                    .testFlag(Qt::FramelessWindowHint));

    // Print / Save prints the card shown, as a page like the others.
    const std::size_t pages = app.desktop.opened.size();
    main->action(QStringLiteral("PS"))->trigger();
    ASSERT_EQ(app.desktop.opened.size(), pages + 1);
    const QString page = QString::fromUtf8(FileBytes(app.desktop.opened.back().toLocalFile()));
    EXPECT_TRUE(page.contains(QStringLiteral("Sachin - India")));
    EXPECT_TRUE(page.contains(QStringLiteral("105.00")));
    EXPECT_TRUE(page.contains(QStringLiteral("Strk Rate")));

    main->action(QStringLiteral("InfoUp"))->trigger();
    EXPECT_EQ(app.messages.shown.back().text,
        QStringLiteral("This Information Upto :12/03/2004against Pakistan"));

    form9->bowlingOption()->setChecked(true);
    form9->search();
    EXPECT_FALSE(card->showsBatting());
    EXPECT_TRUE(card->showsBowling());
    EXPECT_EQ(card->valueLabel(QStringLiteral("Overs"))->text(), QStringLiteral("16.1"));

    form9->playerBox()->setText(QStringLiteral("sachin"));
    form9->search();
    EXPECT_EQ(app.messages.shown.back().text, QStringLiteral("Player not found."));
    EXPECT_EQ(card->valueLabel(QStringLiteral("Label"))->text(), QStringLiteral("Sachin - India"));

    main->action(QStringLiteral("Clo"))->trigger();
    EXPECT_FALSE(app.context.windows().isLoaded(WindowId::PlayerCard));
}

// A player's card the store cannot give is told with why, never as a player
// not found, and no card opens.
TEST_F(PlayerWindowsTest, ACardThatCannotBeReadIsToldWithWhy)
{
    main->action(QStringLiteral("SPl"))->trigger();
    auto* search = window<PlayerSearchWindow>(WindowId::PlayerSearch);
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sachin"));
    app.context.closeDataBase();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(app.messages.shown.empty());
    EXPECT_TRUE(app.messages.shown.back().text.startsWith(
        QStringLiteral("The player's card could not be read: ")))
        << app.messages.shown.back().text.toStdString();
    EXPECT_EQ(window<zorek::PlayerCardWindow>(WindowId::PlayerCard), nullptr);
}

} // namespace
