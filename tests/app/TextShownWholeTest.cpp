// Text that windows show is shown whole: the series listing's columns and the
// player box's open list fit their windows.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "TestDatabase.h"
#include "queries/windows/SeriesSearchWindow.h"
#include "ui/ElidedLabel.h"
#include "ui/HtmlView.h"
#include "ui/SimpleCombo.h"
#include "views/MatchCardWindow.h"

#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(TextShownWhole, TheSeriesListingShowsEveryColumnWithoutScrolling)
{
    Desktop desktop;
    desktop.start();
    for (int i = 0; i < 2; ++i) {
        MatchRecord match = SampleMatch(QStringLiteral("PAPUA NEW GUINEA"),
            QStringLiteral("UNITED ARAB EMIRATES"), QStringLiteral("ICC WORLD CUP QUALIFIER"));
        match.result
            = QStringLiteral("Papua New Guinea won by 4 wickets (with 23 balls remaining)");
        AppendMatch(desktop.app.context.session().matches(), match);
    }
    desktop.press(Qt::Key_O, Qt::ControlModifier); // Search ODI Series Details
    auto* window = qobject_cast<SeriesSearchWindow*>(desktop.window(WindowId::SeriesSearch));
    ASSERT_NE(window, nullptr);
    Settle();
    Type(QStringLiteral("ICC WORLD CUP QUALIFIER"));
    Press(Qt::Key_Return);
    QTest::qWait(100);
    ASSERT_FALSE(window->view()->shownFile().isEmpty());
    EXPECT_EQ(window->view()->horizontalScrollBar()->maximum(), 0)
        << "the listing's last column is cut";
}

TEST(TextShownWhole, ThePlayerBoxListFitsItsWindowWhenOpen)
{
    Desktop desktop;
    desktop.start();
    desktop.press(Qt::Key_R, Qt::ControlModifier); // Players > Search Player
    QWidget* window = desktop.window(WindowId::PlayerSearch);
    ASSERT_NE(window, nullptr);
    Settle();
    auto* box = window->findChild<SimpleCombo*>(QStringLiteral("Combo1"));
    ASSERT_NE(box, nullptr);
    Click(box->lineEdit());
    Settle();
    ASSERT_GT(box->height(), box->lineEdit()->height()) << "its list is open";
    const QRect shown = QRect(box->mapTo(window, QPoint(0, 0)), box->size());
    EXPECT_TRUE(window->rect().contains(shown)) << "the window's edge cuts the list";
}

// The match card a record's row opens is as large as what it shows: no name cut.
TEST(TextShownWhole, TheRecordsMatchCardShowsEveryNameWhole)
{
    Desktop desktop;
    desktop.start();
    MatchRecord match = SampleMatch(QStringLiteral("UNITED ARAB EMIRATES"),
        QStringLiteral("PAPUA NEW GUINEA"), QStringLiteral("ICC WORLD CUP QUALIFIER"));
    match.first.scorers[0].name = QStringLiteral("YUVRAJ SINGH");
    match.first.scorers[1].name = QStringLiteral("MUHAMMAD WASEEM");
    match.second.bowlers[0].name = QStringLiteral("CHIRIPAL SINGH");
    match.venue = QStringLiteral("Dubai International Cricket Stadium, Dubai");
    match.result = QStringLiteral(
        "Match tied (United Arab Emirates Women won the Super Over on boundary count)");
    MatchCardWindow card(desktop.app.context, nullptr);
    card.showCard(match);
    Settle();
    for (auto* label : card.findChildren<toolkit::ElidedLabel*>()) {
        EXPECT_FALSE(label->isElided())
            << label->accessibleName().toStdString() << ": " << label->text().toStdString();
    }
}

// The rightmost ink of a line of a list as drawn (-1 for none).
int rightmostInk(const QImage& image, const QRect& line)
{
    const QRgb background = image.pixel(line.left() + 1, line.top() + 1);
    for (int x = std::min(line.right(), image.width() - 1); x >= line.left(); --x) {
        for (int y = line.top(); y <= line.bottom() && y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < qGray(background) - 64) {
                return x;
            }
        }
    }
    return -1;
}

// The deletion list names each match by its teams and date, in columns that a
// long team name does not move.
TEST(TextShownWhole, TheDeletionListsColumnsStayInPlaceAfterALongTeam)
{
    Desktop desktop;
    desktop.start();
    for (const char* team : { "KENYA", "UNITED ARAB EMIRATES WOMEN", "USA" }) {
        MatchRecord match = SampleMatch(
            QString::fromLatin1(team), QStringLiteral("PAKISTAN"), QStringLiteral("CUP"));
        match.date = QStringLiteral("09/09/2009");
        AppendMatch(desktop.app.context.session().matches(), match);
    }
    desktop.press(Qt::Key_D, Qt::ControlModifier); // "&Delete ODI Match"
    QWidget* window = desktop.window(WindowId::MatchDeletion);
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QListView*>();
    ASSERT_NE(list, nullptr);
    Settle();
    const QImage drawn = list->viewport()->grab().toImage();
    QList<int> ends;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex line = list->model()->index(row, 0);
        EXPECT_TRUE(line.data().toString().endsWith(QStringLiteral("\t09/09/2009")));
        ends.append(rightmostInk(drawn, list->visualRect(line)));
    }
    ASSERT_GT(ends[0], 0);
    EXPECT_EQ(ends[1], ends[0]) << "the same team and date end where they end on the other lines";
    EXPECT_EQ(ends[2], ends[0]);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the list shows its lines whole";
}

} // namespace
