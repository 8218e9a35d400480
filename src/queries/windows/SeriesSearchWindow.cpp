#include "SeriesSearchWindow.h"

#include "store/OpenTable.h"
#include "store/SeriesLists.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/DistinctEntries.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/HtmlView.h"
#include "ui/MessageService.h"
#include "ui/SimpleCombo.h"
#include "ui/Toolkit.h"
#include "views/ShowReportPage.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");
const QString kStartPage = QStringLiteral("load.htm");
const QString kListingFile = QStringLiteral("x.htm");
constexpr int kBackColour = 0xFEEDEE;

QString tipText()
{
    return QStringLiteral("This window is used to Search 'Series' wise.")
        + QStringLiteral("Showing Man of the Series,Winner,Final Match.")
        + QStringLiteral("Print all the Matches in a Series.");
}

} // namespace

SeriesSearchWindow::SeriesSearchWindow(AppContext& context, SeriesSearchState& state)
    : m_context(context)
    , m_state(state)
    , m_seriesLabel(new QLabel(QStringLiteral("Search Series"), this))
    , m_seriesBox(new SimpleCombo(this))
    , m_searchButton(new QPushButton(QStringLiteral("Search"), this))
    , m_listing(new TextBrowserView(this))
    , m_enter(new QLabel(QStringLiteral("Enter Id No."), this))
    , m_numberBox(new QLineEdit(QStringLiteral(" "), this))
    , m_detailButton(new QPushButton(QStringLiteral("Show in Detial"), this))
    , m_saveLabel(new QLabel(QStringLiteral("For Saving all the Match details in the "
                                            "Series................................."),
          this))
    , m_saveButton(new QPushButton(QStringLiteral("Save/Print Series"), this))
{
    setObjectName(WindowObjectName(WindowId::SeriesSearch));
    setWindowTitle(QStringLiteral("Search By Series..........."));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_seriesLabel, "Label1" },
        { m_seriesBox, "Combo1" },
        { m_searchButton, "Command1" },
        { m_listing, "Wb1" },
        { m_enter, "Enter" },
        { m_numberBox, "Text1" },
        { m_detailButton, "Command2" },
        { m_saveLabel, "Label2" },
        { m_saveButton, "Command3" },
    });
    m_searchButton->setToolTip(QStringLiteral("Searching for Series.."));
    m_numberBox->setToolTip(QStringLiteral("\"Enter No. shown in the above Box."));
    m_saveLabel->setWordWrap(true);
    m_saveButton->setToolTip(QStringLiteral("For Saving or Printing Series Details..."));

    toolkit::LabelFor(m_seriesLabel, m_seriesBox);
    toolkit::LabelFor(m_enter, m_numberBox);
    toolkit::NameForScreenReader(m_listing, QStringLiteral("Matches of the series"));

    auto* top = new QGridLayout;
    top->addWidget(m_seriesLabel, 0, 0, Qt::AlignTop);
    m_seriesBox->setFixedHeight(toolkit::TwipsToPixels(1100, this));
    top->addWidget(m_seriesBox, 0, 1);
    top->addWidget(m_searchButton, 0, 2, Qt::AlignTop);
    top->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_enter);
    m_numberBox->setMaximumWidth(toolkit::TwipsToPixels(900, this));
    bottom->addWidget(m_numberBox);
    bottom->addWidget(m_detailButton);
    bottom->addSpacing(toolkit::TwipsToPixels(300, this));
    bottom->addWidget(m_saveLabel, 1);
    bottom->addWidget(m_saveButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_listing, 1);
    layout->addLayout(bottom);

    m_seriesBox->lineEdit()->installEventFilter(this);
    m_numberBox->installEventFilter(this);
    connect(
        new FocusEntryWatcher(m_seriesBox->lineEdit()), &FocusEntryWatcher::entered, this, [this] {
            m_state.seriesTip.firstBoxFocused(m_context, this);
            m_seriesBox->setFocus();
        });
    connect(new FocusEntryWatcher(m_numberBox), &FocusEntryWatcher::entered, this,
        [this] { toolkit::SelectWholeText(m_numberBox); });
    connect(m_searchButton, &QPushButton::clicked, this, &SeriesSearchWindow::search);
    connect(m_detailButton, &QPushButton::clicked, this, &SeriesSearchWindow::showDetail);
    connect(m_saveButton, &QPushButton::clicked, this, &SeriesSearchWindow::saveSeries);
}

void SeriesSearchWindow::load()
{
    m_context.tipText = tipText();
    const QColor back = toolkit::ColourFromBgr(kBackColour);
    toolkit::ApplyBackColour(this, back);
    for (QLabel* label : { m_seriesLabel, m_enter, m_saveLabel }) {
        toolkit::ApplyBackColour(label, back);
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveMaximiseButton(frame);
        // Wide enough for the listing's table (700 pixels, its columns whole) beside
        // the view's scroll bar and borders, and the window's own borders.
        constexpr int kListingWidth = 700;
        const int view = kListingWidth
            + 2 * static_cast<int>(m_listing->document()->documentMargin())
            + m_listing->verticalScrollBar()->sizeHint().width() + 2 * m_listing->frameWidth();
        const QMargins margins = layout()->contentsMargins();
        const int border
            = 2 * frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
        frame->resize(std::max(toolkit::TwipsToPixels(10530, this),
                          view + margins.left() + margins.right() + border),
            toolkit::TwipsToPixels(5895, this));
    }
    setResultControlsVisible(false);
    try {
        OpenTable& matches = m_context.session().matches();
        matches.moveLast();
        matches.moveFirst();
        // The box offers each series once: the list of series runs (made ready at
        // start-up) holds the same names in the same order as every row's series,
        // the first row's counting even when empty, without a walk of its own.
        m_seriesNames = SeriesRunList(matches, true);
        // Left past the last row, as a walk of the rows leaves it.
        matches.moveLast();
        matches.moveNext();
    } catch (const StoreError& error) {
        m_seriesNames.clear();
        m_context.tellFailure(QStringLiteral("The series names could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("SeriesSearchWindow::load"), error);
        m_seriesNames.clear();
    }
    showStartPage();
    toolkit::OfferDistinct(m_seriesBox, m_seriesNames.distinct());
}

void SeriesSearchWindow::showStartPage()
{
    m_listing->showFile(QDir(m_context.folder()).filePath(kStartPage));
}

void SeriesSearchWindow::setResultControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_saveButton, m_enter, m_numberBox, m_detailButton, m_saveLabel }) {
        control->setVisible(visible);
    }
}

void SeriesSearchWindow::search()
{
    const QString typed = m_seriesBox->text();
    if (typed.isEmpty()) {
        m_context.messages().tell(QStringLiteral("You must enter a Series Name"), kMessageTitle);
        m_seriesBox->setFocus();
        return;
    }
    const auto failed = [this] {
        m_context.messages().tell(QStringLiteral("An Error occured.Unload this Window and load "
                                                 "again this Window 'Search By Series..'"));
    };
    std::optional<SeriesSearchResult> found;
    try {
        found = SearchSeries(m_context.session().matches(), typed);
    } catch (const StoreError&) {
        failed();
        return;
    } catch (const std::exception& error) {
        failed();
        m_context.reportUnexpected(QStringLiteral("SeriesSearchWindow::search"), error);
        return;
    }
    if (!found) {
        showStartPage();
        m_context.messages().tell(QStringLiteral("No Match Found...."), kMessageTitle);
        return;
    }
    m_context.messages().tell(SeriesFoundText(found->cards.size()), kMessageTitle);
    setResultControlsVisible(true);
    const QString listing
        = WritePageFile(m_context.folder(), kListingFile, SeriesListingPage(typed, found->cards));
    if (listing.isEmpty()) {
        // The last listing and its matches stay as they were.
        failed();
        return;
    }
    m_last = std::move(*found);
    m_listing->showFile(listing);
}

void SeriesSearchWindow::showDetail()
{
    const DetailLineChoice choice = ChooseDetailLine(m_numberBox->text(), m_last.cards.size());
    if (choice.refused) {
        m_context.messages().tell(QStringLiteral("Enter Id Number or The No. must be less than "
                                                 "equal to Id numbers..."),
            kMessageTitle);
        return;
    }
    if (!choice.line) {
        return;
    }
    const MatchCard& card = m_last.cards[*choice.line];
    if (!card.first.team.isEmpty()) {
        ShowReportPage(m_context, MatchCardPage(card));
    }
}

void SeriesSearchWindow::saveSeries()
{
    if (m_last.cards.empty()) {
        return;
    }
    ShowReportPage(m_context, SeriesReportPage(m_last.cards, m_last.facts));
}

bool SeriesSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_seriesBox->lineEdit()) {
                search();
                return true;
            }
            if (watched == m_numberBox) {
                showDetail();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
