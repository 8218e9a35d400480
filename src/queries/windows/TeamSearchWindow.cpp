#include "TeamSearchWindow.h"

#include "matches/windows/MatchWindows.h"
#include "queries/FullScorecard.h"
#include "queries/TeamSearch.h"
#include "store/History.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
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
    , m_text1(new QLineEdit(this))
    , m_command1(new QPushButton(QStringLiteral("&Search"), this))
    , m_list1(new QListView(this))
    , m_lines(toolkit::ShowLazyLines(m_list1))
    , m_command3(new QPushButton(QStringLiteral("Show"), this))
    , m_command2(new QPushButton(QStringLiteral("Print / Save"), this))
    , m_card(new MatchCardView(this))
    , m_correct(new QPushButton(QStringLiteral("&Correct…"), this))
    , m_scorecard(new QPushButton(QStringLiteral("Sc&orecard…"), this))
    , m_times(new QLabel(this))
{
    setObjectName(WindowObjectName(WindowId::TeamSearch));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(toolkit::WorkingWindowFont());

    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setToolTip(QStringLiteral("Enter Team...Eg:- India"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setToolTip(QStringLiteral("For Searching Matches of Nations..."));
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setToolTip(QStringLiteral("Search Results.."));
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setToolTip(QStringLiteral("For Seeing the Match Details.."));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setToolTip(QStringLiteral("For Printing the Details..."));
    m_correct->setObjectName(QStringLiteral("Correct"));
    m_correct->setToolTip(QStringLiteral("For Correcting the Match shown..."));
    m_scorecard->setObjectName(QStringLiteral("Scorecard"));
    m_times->setObjectName(QStringLiteral("StoredTimes"));
    buildLayout();

    m_text1->installEventFilter(this);
    connect(new FocusEntryWatcher(m_text1), &FocusEntryWatcher::entered, this, [this] {
        m_state.teamTip.firstBoxFocused(m_context, this);
        toolkit::SelectWholeText(m_text1);
    });
    m_list1->installEventFilter(this);
    connect(m_command1, &QPushButton::clicked, this, &TeamSearchWindow::search);
    connect(m_command3, &QPushButton::clicked, this, &TeamSearchWindow::showCard);
    connect(m_command2, &QPushButton::clicked, this, &TeamSearchWindow::printSave);
    connect(m_correct, &QPushButton::clicked, this, &TeamSearchWindow::correct);
    connect(m_scorecard, &QPushButton::clicked, this, &TeamSearchWindow::showScorecard);
    connect(m_list1, &QListView::doubleClicked, this, &TeamSearchWindow::showCard);
    connect(m_list1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            const int row = current.isValid() ? current.row() : -1;
            if (row >= 0 && static_cast<std::size_t>(row) < m_results.size()) {
                m_list1->setToolTip(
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
    search->addWidget(m_text1, 1, 1);
    search->addWidget(m_command1, 1, 2);
    auto* label2 = caption("Search Result:");
    label2->setObjectName(QStringLiteral("Label2"));
    search->addWidget(label2, 2, 0, Qt::AlignTop);
    toolkit::LabelFor(label1, m_text1);
    toolkit::LabelFor(label2, m_list1);
    m_list1->setFixedHeight(toolkit::TwipsToPixels(1500, this));
    search->addWidget(m_list1, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_command3);
    buttons->addWidget(m_command2);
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
    m_command3->setEnabled(false);
    m_command2->setEnabled(false);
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
    setTabOrder(m_text1, m_command1);
}

void TeamSearchWindow::search()
{
    m_lines->clear();
    m_results = FoundMatches();
    try {
        m_results = SearchTeamMatches(m_context.session().matches(), m_text1->text());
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
    m_lines->show(
        static_cast<int>(m_results.size()),
        [this](int row) { return m_results.line(static_cast<std::size_t>(row)); },
        m_results.widestLine());
    m_list1->setFocus();
    m_list1->setCurrentIndex(m_lines->index(0));
    m_command3->setEnabled(true);
}

void TeamSearchWindow::showCard()
{
    const int row = toolkit::CurrentRow(m_list1);
    if (row < 0 || static_cast<std::size_t>(row) >= m_results.size()
        || !m_list1->selectionModel()->isSelected(m_list1->currentIndex())) {
        m_context.messages().tell(QStringLiteral("Select a Row and Click."));
        return;
    }
    const MatchCard card = m_results.card(static_cast<std::size_t>(row));
    m_card->showCard(card);
    m_command2->setEnabled(true);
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
            if (watched == m_text1) {
                search();
                return true;
            }
            if (watched == m_list1) {
                showCard();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
