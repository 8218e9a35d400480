#include "TeamSearchWindow.h"

#include "ShowReportPage.h"
#include "app/toolkit/ElidedLabel.h"
#include "app/toolkit/FocusEntryWatcher.h"
#include "app/toolkit/MessageService.h"
#include "app/toolkit/Toolkit.h"
#include "app/windows/AppContext.h"
#include "queries/TeamSearch.h"
#include "store/StoreError.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

// Which card label shows which value of the card.
// The card's labels and the field of the match each one shows.
struct CardLabel
{
    const char* label;
    const QString& (*value)(const MatchCard& card);
    QString& (*fill)(MatchCard& card);
};

#define CARD_FIELD(path)                                                                           \
    [](const MatchCard& c) -> const QString& { return c.path; },                                   \
        [](MatchCard& c) -> QString& { return c.path; }

const CardLabel kCardLabels[] = {
    { "Series", CARD_FIELD(series) },
    { "Date2", CARD_FIELD(date) },
    { "Team1", CARD_FIELD(first.team) },
    { "Team2", CARD_FIELD(second.team) },
    { "Venue", CARD_FIELD(venue) },
    { "Result", CARD_FIELD(result) },
    { "Man", CARD_FIELD(manOfMatch) },
    { "Toss", CARD_FIELD(toss) },
    { "Decision", CARD_FIELD(decision) },
    { "Runs1", CARD_FIELD(first.team) },
    { "Aruns1", CARD_FIELD(first.runs) },
    { "Wkt1", CARD_FIELD(first.wickets) },
    { "Ovr1", CARD_FIELD(first.overs) },
    { "Runs2", CARD_FIELD(second.team) },
    { "Aruns2", CARD_FIELD(second.runs) },
    { "wkt2", CARD_FIELD(second.wickets) },
    { "Ovr2", CARD_FIELD(second.overs) },
    { "P1", CARD_FIELD(first.scorers[0].name) },
    { "R1", CARD_FIELD(first.scorers[0].runs) },
    { "p2", CARD_FIELD(first.scorers[1].name) },
    { "r2", CARD_FIELD(first.scorers[1].runs) },
    { "p3", CARD_FIELD(first.scorers[2].name) },
    { "r3", CARD_FIELD(first.scorers[2].runs) },
    { "p4", CARD_FIELD(first.scorers[3].name) },
    { "r4", CARD_FIELD(first.scorers[3].runs) },
    { "ap1", CARD_FIELD(second.scorers[0].name) },
    { "ar1", CARD_FIELD(second.scorers[0].runs) },
    { "ap2", CARD_FIELD(second.scorers[1].name) },
    { "ar2", CARD_FIELD(second.scorers[1].runs) },
    { "ap3", CARD_FIELD(second.scorers[2].name) },
    { "ar3", CARD_FIELD(second.scorers[2].runs) },
    { "ap4", CARD_FIELD(second.scorers[3].name) },
    { "ar4", CARD_FIELD(second.scorers[3].runs) },
    { "Ab1", CARD_FIELD(first.bowlers[0].name) },
    { "Abr1", CARD_FIELD(first.bowlers[0].runs) },
    { "AbW1", CARD_FIELD(first.bowlers[0].wickets) },
    { "Ab2", CARD_FIELD(first.bowlers[1].name) },
    { "Abr2", CARD_FIELD(first.bowlers[1].runs) },
    { "Abw2", CARD_FIELD(first.bowlers[1].wickets) },
    { "bB1", CARD_FIELD(second.bowlers[0].name) },
    { "bbr1", CARD_FIELD(second.bowlers[0].runs) },
    { "bbw1", CARD_FIELD(second.bowlers[0].wickets) },
    { "bb2", CARD_FIELD(second.bowlers[1].name) },
    { "bbr2", CARD_FIELD(second.bowlers[1].runs) },
    { "bbw2", CARD_FIELD(second.bowlers[1].wickets) },
};

#undef CARD_FIELD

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
    , m_lines(toolkit::ShowLines(m_list1))
    , m_command3(new QPushButton(QStringLiteral("Show"), this))
    , m_command2(new QPushButton(QStringLiteral("Print / Save"), this))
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
    for (const CardLabel& label : kCardLabels) {
        cardLabelFor(QString::fromLatin1(label.label));
    }
    cardLabelFor(QStringLiteral("TeamA"));
    cardLabelFor(QStringLiteral("TeamB"));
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

QLabel* TeamSearchWindow::cardLabelFor(const QString& name)
{
    if (QLabel* existing = m_cardLabels.value(name)) {
        return existing;
    }
    auto* label = new toolkit::ElidedLabel(QStringLiteral(" "), this);
    label->setObjectName(name);
    m_cardLabels.insert(name, label);
    return label;
}

void TeamSearchWindow::buildLayout()
{
    const auto caption
        = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    const auto l
        = [this](const char* name) { return m_cardLabels.value(QString::fromLatin1(name)); };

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
    m_list1->setFixedHeight(toolkit::TwipsToPixels(1500, this));
    search->addWidget(m_list1, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_command3);
    buttons->addWidget(m_command2);
    buttons->addStretch();
    search->addLayout(buttons, 2, 2);
    search->setColumnStretch(1, 1);

    auto* card = new QGridLayout;
    int row = 0;
    l("Series")->setAlignment(Qt::AlignCenter);
    card->addWidget(l("Series"), row++, 0, 1, 8);
    const auto pair = [&](int r, int c, const char* fixed, const char* value) {
        card->addWidget(caption(fixed), r, c);
        card->addWidget(l(value), r, c + 1, 1, 3);
    };
    pair(row, 0, "Date:", "Date2");
    pair(row++, 4, "Venue", "Venue");
    pair(row, 0, "Team1", "Team1");
    pair(row++, 4, "Team2", "Team2");
    pair(row, 0, "Toss", "Toss");
    pair(row++, 4, "Decision", "Decision");
    const auto innings = [&](int r, int c, const char* team, const char* runs, const char* wkts,
                             const char* overs) {
        auto* line = new QHBoxLayout;
        line->addWidget(l(team));
        line->addWidget(l(runs));
        line->addWidget(l(wkts));
        line->addWidget(caption("wkts"));
        line->addWidget(caption("Overs"));
        line->addWidget(l(overs));
        line->addStretch();
        card->addLayout(line, r, c, 1, 4);
    };
    innings(row, 0, "Runs1", "Aruns1", "Wkt1", "Ovr1");
    innings(row++, 4, "Runs2", "Aruns2", "wkt2", "Ovr2");
    QPalette blue = l("TeamA")->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    for (const char* head : { "TeamA", "TeamB" }) {
        l(head)->setPalette(blue);
    }
    card->addWidget(l("TeamA"), row, 0, 1, 4);
    card->addWidget(l("TeamB"), row++, 4, 1, 4);
    card->addWidget(caption("Top Scorers:"), row++, 0, 1, 4);
    card->addWidget(caption("Player Name"), row, 1);
    card->addWidget(caption("Runs"), row, 2);
    card->addWidget(caption("Player Name"), row, 5);
    card->addWidget(caption("Runs"), row++, 6);
    const char* const places[] = { "First", "Second", "Third", "Forth" };
    const char* const left[][2]
        = { { "P1", "R1" }, { "p2", "r2" }, { "p3", "r3" }, { "p4", "r4" } };
    const char* const right[][2]
        = { { "ap1", "ar1" }, { "ap2", "ar2" }, { "ap3", "ar3" }, { "ap4", "ar4" } };
    for (int i = 0; i < 4; ++i, ++row) {
        card->addWidget(caption(places[i]), row, 0);
        card->addWidget(l(left[i][0]), row, 1);
        card->addWidget(l(left[i][1]), row, 2);
        card->addWidget(caption(places[i]), row, 4);
        card->addWidget(l(right[i][0]), row, 5);
        card->addWidget(l(right[i][1]), row, 6);
    }
    card->addWidget(caption("Bowling"), row++, 0, 1, 4);
    card->addWidget(caption("Player Name"), row, 1);
    card->addWidget(caption("Runs"), row, 2);
    card->addWidget(caption("Wkts"), row, 3);
    card->addWidget(caption("Player Name"), row, 5);
    card->addWidget(caption("Runs"), row, 6);
    card->addWidget(caption("Wkts"), row++, 7);
    const char* const bowlersLeft[][3] = { { "Ab1", "Abr1", "AbW1" }, { "Ab2", "Abr2", "Abw2" } };
    const char* const bowlersRight[][3] = { { "bB1", "bbr1", "bbw1" }, { "bb2", "bbr2", "bbw2" } };
    for (int i = 0; i < 2; ++i, ++row) {
        card->addWidget(caption(places[i]), row, 0);
        card->addWidget(caption(places[i]), row, 4);
        for (int c = 0; c < 3; ++c) {
            card->addWidget(l(bowlersLeft[i][c]), row, 1 + c);
            card->addWidget(l(bowlersRight[i][c]), row, 5 + c);
        }
    }
    pair(row, 0, "Result", "Result");
    pair(row++, 4, "Man of the Match", "Man");
    card->setColumnStretch(1, 3);
    card->setColumnStretch(5, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addSpacing(toolkit::TwipsToPixels(200, this));
    layout->addLayout(card);
    layout->addStretch();
}

void TeamSearchWindow::load()
{
    m_context.tipText = tipText();
    m_command3->setEnabled(false);
    m_command2->setEnabled(false);
    m_context.applyBackColour(this);
    for (const char* head : { "TeamA", "TeamB" }) {
        m_context.applyBackColour(m_cardLabels.value(QString::fromLatin1(head)));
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
    m_lines->setStringList({});
    m_results = FoundMatches();
    try {
        m_results = SearchTeamMatches(m_context.session().matches(), m_text1->text());
    } catch (const StoreError&) {
        m_results = FoundMatches();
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
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(m_results.size()));
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        lines.append(m_results.line(i));
    }
    m_lines->setStringList(lines);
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
    for (const CardLabel& label : kCardLabels) {
        m_cardLabels.value(QString::fromLatin1(label.label))->setText(label.value(card));
    }
    m_cardLabels.value(QStringLiteral("TeamA"))
        ->setText(m_cardLabels.value(QStringLiteral("Team1"))->text());
    m_cardLabels.value(QStringLiteral("TeamB"))
        ->setText(m_cardLabels.value(QStringLiteral("Team2"))->text());
    m_command2->setEnabled(true);
}

MatchCard TeamSearchWindow::cardFromLabels() const
{
    MatchCard card;
    // The labels read the other way round; Runs1 and Runs2 repeat the team names.
    for (const CardLabel& label : kCardLabels) {
        const QString name = QString::fromLatin1(label.label);
        if (name != QStringLiteral("Runs1") && name != QStringLiteral("Runs2")) {
            label.fill(card) = m_cardLabels.value(name)->text();
        }
    }
    return card;
}

void TeamSearchWindow::printSave()
{
    const MatchCard card = cardFromLabels();
    if (card.first.team.isEmpty()) {
        return;
    }
    ShowReportPage(m_context, MatchCardPage(card));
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
