#include "ui/Toolkit.h"

#include "ui/FocusEntryWatcher.h"
#include "ui/HtmlView.h"
#include "ui/LineListModel.h"
#include "ui/MessageService.h"
#include "ui/SimpleCombo.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zorek;

namespace {

TEST(Toolkit, TwipsAndColours)
{
    EXPECT_EQ(toolkit::TwipsToPixels(1440), 96);
    EXPECT_EQ(toolkit::TwipsToPixels(370), 25);
    EXPECT_EQ(toolkit::PixelsToTwips(96), 1440);
    EXPECT_EQ(toolkit::ColourFromBgr(16707054), QColor(238, 237, 254));
    EXPECT_EQ(MessageBoxText(QStringLiteral("Invalid Format\rForamt: dd/mm/yyyy")),
        QStringLiteral("Invalid Format\nForamt: dd/mm/yyyy"));
    EXPECT_EQ(MessageBoxText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(FocusEntryWatcher, OnlyANewEntryIntoTheBoxCounts)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    QSignalSpy entries(new FocusEntryWatcher(box), &FocusEntryWatcher::entered);
    box->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(entries.count(), 1) << "the focus the window gives the box as it opens";

    // A message box or another window takes the focus and gives it back.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(entries.count(), 1);

    other->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entries.count(), 2);
}

TEST(TextBrowserView, ShowsTheFileAsItIsNowWithBrowserColours)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.htm"));
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    TextBrowserView view;
    write("\xEF\xBB\xBF<table><tr><td bgcolor=999fff>Sri Lank\xC4\x81</td></tr></table>");
    view.showFile(path);
    EXPECT_EQ(view.shownFile(), path);
    EXPECT_EQ(view.toPlainText().trimmed(), QStringLiteral("Sri Lank\u0101"));
    EXPECT_TRUE(view.toHtml().contains(QStringLiteral("#999fff")));

    write("<b>second</b>");
    view.showFile(path);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("second"));
    view.showFile(dir.filePath(QStringLiteral("missing.htm")));
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

TEST(SimpleCombo, ListEntriesFillTheEditLineAndReadEmptyBeyondTheEnd)
{
    SimpleCombo combo;
    combo.addItems({ QStringLiteral("INDIA"), QStringLiteral("PAKISTAN") });
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("PAKISTAN"));
    EXPECT_EQ(combo.itemText(2), QString());
    EXPECT_EQ(combo.itemText(-1), QString());

    QSignalSpy changes(&combo, &SimpleCombo::textChanged);
    combo.setText(QStringLiteral("set by the program"));
    EXPECT_EQ(changes.count(), 1) << "a text set from the program counts as a change";

    combo.show();
    QListView* list = combo.listView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(combo.text(), QStringLiteral("PAKISTAN"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Up);
    EXPECT_EQ(combo.text(), QStringLiteral("INDIA"));

    combo.clear();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral("INDIA")) << "clearing the list keeps the text";
}

// A list given whole is made entry by entry as it is shown or searched, and
// behaves as one added: typing marks the first entry it begins, Down takes it, a
// click picks; entries added later join it.
TEST(SimpleCombo, EntriesGivenWholeAreMadeWhenShownAndBehaveAsAdded)
{
    SimpleCombo combo;
    combo.resize(300, combo.heightShowing(5));
    int made = 0;
    combo.setEntries(
        100000,
        [&made](int row) {
            ++made;
            return QStringLiteral("SERIES %1").arg(row, 6, 10, QLatin1Char('0'));
        },
        QStringLiteral("SERIES 000000"));
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    EXPECT_EQ(combo.count(), 100000);
    EXPECT_LT(made, 1000) << "only the entries shown are made";

    QTest::keyClicks(combo.lineEdit(), QStringLiteral("series 0000"));
    EXPECT_EQ(combo.markedRow(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral("series 0000")) << "the text stays as typed";
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down);
    EXPECT_EQ(combo.text(), QStringLiteral("SERIES 000000"));
    QTest::keyClick(combo.lineEdit(), Qt::Key_Down);
    EXPECT_EQ(combo.text(), QStringLiteral("SERIES 000001"));
    QListView* list = combo.listView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
        list->visualRect(list->model()->index(3, 0)).center());
    EXPECT_EQ(combo.text(), QStringLiteral("SERIES 000003"));

    combo.addItem(QStringLiteral("LAST"));
    EXPECT_EQ(combo.count(), 100001);
    EXPECT_EQ(combo.itemText(99999), QStringLiteral("SERIES 099999"));
    EXPECT_EQ(combo.itemText(100000), QStringLiteral("LAST"));
    combo.setEntries(
        1, [](int) { return QStringLiteral("ONE"); }, QStringLiteral("ONE"));
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("ONE"));
}

} // namespace

namespace {

TEST(ShowLazyLines, ALineLongerThanTheFirstIsShownWholeWithAScrollBar)
{
    QListView view;
    toolkit::LineListModel* lines = toolkit::ShowLazyLines(&view);
    const QString longest = QStringLiteral("PAPUA NEW GUINEA          UNITED ARAB EMIRATES     ")
        + QStringLiteral("ICC WORLD CUP QUALIFIER 2022/23");
    const QStringList shown { QStringLiteral("INDIA    KENYA"), longest };
    lines->show(
        2, [&shown](int row) { return shown.at(row); }, longest);
    view.resize(200, 120);
    view.show();
    QApplication::processEvents();
    EXPECT_GE(
        view.visualRect(lines->index(1)).width(), view.fontMetrics().horizontalAdvance(longest));
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "the rest of the line is reachable";
}

} // namespace

namespace {

TEST(QtMessageService, ABoxIsWideEnoughForItsTitle)
{
    QtMessageService messages(QStringLiteral("ZOREK"));
    int width = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->button(QMessageBox::Ok)->click();
    });
    messages.tell(
        QStringLiteral("Updated"), QStringLiteral("A title longer than the message it heads"));
    EXPECT_GE(width, titleWidth + 100);
}

} // namespace
