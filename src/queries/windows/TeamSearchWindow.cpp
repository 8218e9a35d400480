#include "TeamSearchWindow.h"

#include "matches/windows/MatchWindows.h"
#include "queries/FullScorecard.h"
#include "queries/TeamSearch.h"
#include "store/History.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/LineListModel.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"
#include "views/MatchCardView.h"
#include "views/ShowReportPage.h"
#include "views/ShowScorecard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

QString tipText()
{
    return QStringLiteral("This window is used to Search Team wise.")
        + QStringLiteral("Just Enter the Country or Team.") + u'\r'
        + QStringLiteral("Print or Save the Match Info") + u'\r'
        + QStringLiteral("Eg:- 'INDIA' and press Return Key.");
}

} // namespace

TeamSearchWindow::TeamSearchWindow(AppContext& context, TeamSearchState& state)
    : m_context(context)
    , m_state(state)
    , m_teamBox(new QLineEdit(this))
    , m_searchButton(new QPushButton(QStringLiteral("&Search"), this))
    , m_resultList(new QListView(this))
    , m_lines(toolkit::ShowLazyLines(m_resultList))
    , m_showButton(new QPushButton(QStringLiteral("Show"), this))
    , m_printButton(new QPushButton(QStringLiteral("Print / Save"), this))
    , m_card(new MatchCardView(this))
    , m_correct(new QPushButton(QStringLiteral("&Correct…"), this))
    , m_scorecard(new QPushButton(QStringLiteral("Sc&orecard…"), this))
    , m_times(new QLabel(this))
{
    setObjectName(WindowObjectName(WindowId::TeamSearch));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(toolkit::WorkingWindowFont());

    toolkit::SetObjectNames({

        { m_teamBox, "Text1" },

        { m_searchButton, "Command1" },

        { m_resultList, "List1" },

        { m_showButton, "Command3" },

        { m_printButton, "Command2" },

        { m_correct, "Correct" },

        { m_scorecard, "Scorecard" },

        { m_times, "StoredTimes" },

    });
    m_teamBox->setToolTip(QStringLiteral("Enter Team...Eg:- India"));
    m_searchButton->setToolTip(QStringLiteral("For Searching Matches of Nations..."));
    m_resultList->setToolTip(QStringLiteral("Search Results.."));
    m_showButton->setToolTip(QStringLiteral("For Seeing the Match Details.."));
    m_printButton->setToolTip(QStringLiteral("For Printing the Details..."));
    m_correct->setToolTip(QStringLiteral("For Correcting the Match shown..."));
    buildLayout();

    m_teamBox->installEventFilter(this);
    connect(new FocusEntryWatcher(m_teamBox), &FocusEntryWatcher::entered, this, [this] {
        m_state.teamTip.firstBoxFocused(m_context, this);
        toolkit::SelectWholeText(m_teamBox);
    });
    m_resultList->installEventFilter(this);
    connect(m_searchButton, &QPushButton::clicked, this, &TeamSearchWindow::search);
    connect(m_showButton, &QPushButton::clicked, this, &TeamSearchWindow::showCard);
    connect(m_printButton, &QPushButton::clicked, this, &TeamSearchWindow::printSave);
    connect(m_correct, &QPushButton::clicked, this, &TeamSearchWindow::correct);
    connect(m_scorecard, &QPushButton::clicked, this, &TeamSearchWindow::showScorecard);
    connect(
        &m_context.changes(), &ChangeUndoStack::recordChanged, this, &TeamSearchWindow::readAgain);
    connect(m_resultList, &QListView::doubleClicked, this, &TeamSearchWindow::showCard);
    connect(m_resultList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            const int row = current.isValid() ? current.row() : -1;
            if (row >= 0 && static_cast<std::size_t>(row) < m_results.size()) {
                m_resultList->setToolTip(
                    toolkit::PlainToolTip(m_results.tip(static_cast<std::size_t>(row))));
            }
        });
}

QLabel* TeamSearchWindow::cardLabel(const QString& name) const
{
    return m_card->label(name);
}

void TeamSearchWindow::buildLayout()
{
    const auto caption
        = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };

    auto* search = new QGridLayout;
    search->addWidget(caption("Eg:-India"), 0, 1);
    search->itemAtPosition(0, 1)->widget()->setObjectName(QStringLiteral("Label34"));
    auto* label1 = caption("Enter Team:");
    label1->setObjectName(QStringLiteral("Label1"));
    search->addWidget(label1, 1, 0);
    search->addWidget(m_teamBox, 1, 1);
    search->addWidget(m_searchButton, 1, 2);
    auto* label2 = caption("Search Result:");
    label2->setObjectName(QStringLiteral("Label2"));
    search->addWidget(label2, 2, 0, Qt::AlignTop);
    toolkit::LabelFor(label1, m_teamBox);
    toolkit::LabelFor(label2, m_resultList);
    m_resultList->setFixedHeight(toolkit::TwipsToPixels(1500, this));
    search->addWidget(m_resultList, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_showButton);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_correct);
    buttons->addWidget(m_scorecard);
    buttons->addStretch();
    search->addLayout(buttons, 2, 2);
    search->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addSpacing(toolkit::TwipsToPixels(200, this));
    layout->addWidget(m_card);
    layout->addWidget(m_times);
    layout->addStretch();
}

void TeamSearchWindow::load()
{
    m_context.tipText = tipText();
    m_showButton->setEnabled(false);
    m_printButton->setEnabled(false);
    m_correct->setEnabled(false);
    m_scorecard->setEnabled(false);
    m_context.applyBackColour(this);
    for (QLabel* heading : m_card->blockHeadings()) {
        m_context.applyBackColour(heading);
    }
    int top = 0;
    if (QMdiArea* area = m_context.windows().mdiArea()) {
        top = area->window()->geometry().top();
    }
    resize(toolkit::TwipsToPixels(11000, this), toolkit::TwipsToPixels(9125, this));
    move(x(), top + toolkit::TwipsToPixels(100, this));
    setTabOrder(m_teamBox, m_searchButton);
}

void TeamSearchWindow::showLines()
{
    m_lines->show(
        static_cast<int>(m_results.size()),
        [this](int row) { return m_results.line(static_cast<std::size_t>(row)); },
        m_results.widestOfColumns());
}

void TeamSearchWindow::readAgain()
{
    // The found matches as they now are (a correction may have changed a line),
    // and the card shown as now stored; said nothing, as nothing was asked.
    const std::optional<MatchRecord> shown = m_card->card();
    if (!m_results.empty()) {
        const int row = toolkit::CurrentRow(m_resultList);
        try {
            m_results = SearchTeamMatches(m_context.session().matches(), m_teamBox->text());
        } catch (const StoreError& error) {
            m_context.tellFailure(QStringLiteral("The matches could not be read again"), error);
            return;
        }
        showLines();
        if (row >= 0 && row < static_cast<int>(m_results.size())) {
            m_resultList->setCurrentIndex(m_lines->index(row));
        }
    }
    if (!shown || shown->id.isEmpty()) {
        return;
    }
    try {
        OpenTable& matches = m_context.session().matches();
        if (matches.goToId(shown->id.toLongLong())) {
            m_card->showCard(ReadMatchCard(matches));
        }
        matches.moveFirst();
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The card could not be read again"), error);
    }
}

void TeamSearchWindow::search()
{
    m_lines->clear();
    m_results = FoundMatches();
    try {
        m_results = SearchTeamMatches(m_context.session().matches(), m_teamBox->text());
    } catch (const StoreError& error) {
        m_results = FoundMatches();
        m_context.tellFailure(QStringLiteral("The matches could not be read"), error);
        return;
    } catch (const std::exception& error) {
        m_results = FoundMatches();
        m_context.reportUnexpected(QStringLiteral("TeamSearchWindow::search"), error);
        return;
    }
    if (m_results.empty()) {
        m_context.messages().tell(QStringLiteral("No Match Found...."), kMessageTitle);
        return;
    }
    m_context.messages().tell(MatchesFoundText(m_results.size()), kMessageTitle);
    showLines();
    m_resultList->setFocus();
    m_resultList->setCurrentIndex(m_lines->index(0));
    m_showButton->setEnabled(true);
}

void TeamSearchWindow::showCard()
{
    const int row = toolkit::CurrentRow(m_resultList);
    if (row < 0 || static_cast<std::size_t>(row) >= m_results.size()
        || !m_resultList->selectionModel()->isSelected(m_resultList->currentIndex())) {
        m_context.messages().tell(QStringLiteral("Select a Row and Click."));
        return;
    }
    const MatchCard card = m_results.card(static_cast<std::size_t>(row));
    m_card->showCard(card);
    m_printButton->setEnabled(true);
    m_correct->setEnabled(true);
    std::optional<RowTimes> times;
    try {
        times = RowTimesOf(
            m_context.session().connection(), QStringLiteral("ODI"), card.id.toLongLong());
    } catch (const StoreError& error) {
        times.reset();
        m_context.tellFailure(QStringLiteral("The card's history could not be read"), error);
    }
    m_times->setText(StoredTimesText(times));
    // Only an imported match has its whole scorecard; the tip says why not.
    bool scorecard = false;
    try {
        scorecard = HasFullScorecard(m_context.session().connection(), card.id.toLongLong());
    } catch (const StoreError& error) {
        scorecard = false;
        m_context.tellFailure(QStringLiteral("The match's scorecard could not be read"), error);
    }
    m_scorecard->setEnabled(scorecard);
    m_scorecard->setToolTip(scorecard
            ? QStringLiteral("For the whole scorecard of the match shown...")
            : QStringLiteral("A card typed by hand has no scorecard: only an imported match "
                             "has one."));
}

void TeamSearchWindow::showScorecard()
{
    const std::optional<MatchCard>& card = m_card->card();
    if (!card || card->id.isEmpty()) {
        return;
    }
    ShowScorecard(m_context, this, card->id.toLongLong());
}

void TeamSearchWindow::correct()
{
    const std::optional<MatchCard>& card = m_card->card();
    if (!card || card->id.isEmpty()) {
        return;
    }
    OpenMatchCorrection(m_context, card->id.toLongLong());
}

void TeamSearchWindow::printSave()
{
    // The page is made from the match shown, as it was read from the table.
    const std::optional<MatchCard>& card = m_card->card();
    if (!card || card->first.team.isEmpty()) {
        return;
    }
    ShowReportPage(m_context, MatchCardPage(*card));
}

bool TeamSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_teamBox) {
                search();
                return true;
            }
            if (watched == m_resultList) {
                showCard();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
