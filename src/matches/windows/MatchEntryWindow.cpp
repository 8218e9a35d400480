#include "MatchEntryWindow.h"

#include "app/toolkit/MessageService.h"
#include "app/toolkit/OverlaySlot.h"
#include "app/toolkit/SimpleCombo.h"
#include "app/toolkit/TabChain.h"
#include "app/toolkit/Toolkit.h"
#include "app/windows/AppContext.h"
#include "app/windows/WindowLists.h"
#include "matches/EntryBoxChecks.h"
#include "matches/EntryLists.h"
#include "matches/TossHeadings.h"
#include "store/FailureReason.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorek {

namespace {

constexpr int kCollapsedHeight = 370; // twips: a player name box without the focus
constexpr int kExpandedHeight = 570; // twips: with the focus, showing some of its list
constexpr int kEntriesShownOpen = 5; // at least this many names show in an open box

const QString kMessageTitle = QStringLiteral("Message");

QString tipText()
{
    return QStringLiteral("This window is used to ADD ODI Match Details:")
        + QStringLiteral("The Spelling of the Players' Name is given with care.")
        + QStringLiteral("These Names are also used to Searching.")
        + QStringLiteral("The last two Rows(Third and Forth) of Top Scorers is Optional.");
}

// The boxes of one entry, by name, for gathering and applying texts.
struct BoxField
{
    const char* name;
    EntryBox box; // how the rules name it
    QString& (*field)(MatchEntry& entry);
};

#define ENTRY_FIELD(path) [](MatchEntry& e) -> QString& { return e.path; }

// The window's boxes, the entry's fields they hold and the names the rules give
// them.
const BoxField kBoxFields[] = {
    { "DTPicker1", EntryBox::Date, ENTRY_FIELD(date) },
    { "Text1", EntryBox::Team1, ENTRY_FIELD(team1) },
    { "Text2", EntryBox::Team2, ENTRY_FIELD(team2) },
    { "Text3", EntryBox::Venue, ENTRY_FIELD(venue) },
    { "Combo3", EntryBox::Toss, ENTRY_FIELD(toss) },
    { "Combo2", EntryBox::Decision, ENTRY_FIELD(decision) },
    { "Series", EntryBox::Series, ENTRY_FIELD(series) },
    { "Text4", EntryBox::FirstRuns, ENTRY_FIELD(first.runs) },
    { "Text5", EntryBox::FirstScorerName1, ENTRY_FIELD(first.scorers[0].name) },
    { "Text6", EntryBox::FirstScorerRuns1, ENTRY_FIELD(first.scorers[0].runs) },
    { "Text7", EntryBox::FirstScorerName2, ENTRY_FIELD(first.scorers[1].name) },
    { "Text8", EntryBox::FirstScorerRuns2, ENTRY_FIELD(first.scorers[1].runs) },
    { "Text9", EntryBox::FirstScorerName3, ENTRY_FIELD(first.scorers[2].name) },
    { "Text10", EntryBox::FirstScorerRuns3, ENTRY_FIELD(first.scorers[2].runs) },
    { "Text11", EntryBox::SecondScorerName1, ENTRY_FIELD(second.scorers[0].name) },
    { "Text12", EntryBox::SecondScorerRuns1, ENTRY_FIELD(second.scorers[0].runs) },
    { "Text13", EntryBox::SecondScorerName2, ENTRY_FIELD(second.scorers[1].name) },
    { "Text14", EntryBox::SecondScorerRuns2, ENTRY_FIELD(second.scorers[1].runs) },
    { "Text15", EntryBox::SecondScorerName3, ENTRY_FIELD(second.scorers[2].name) },
    { "Text16", EntryBox::SecondScorerRuns3, ENTRY_FIELD(second.scorers[2].runs) },
    { "Text17", EntryBox::FirstWickets, ENTRY_FIELD(first.wickets) },
    { "Text18", EntryBox::SecondRuns, ENTRY_FIELD(second.runs) },
    { "Text19", EntryBox::SecondWickets, ENTRY_FIELD(second.wickets) },
    { "Text20", EntryBox::FirstScorerName4, ENTRY_FIELD(first.scorers[3].name) },
    { "Text21", EntryBox::FirstScorerRuns4, ENTRY_FIELD(first.scorers[3].runs) },
    { "Text22", EntryBox::SecondScorerName4, ENTRY_FIELD(second.scorers[3].name) },
    { "Text23", EntryBox::SecondScorerRuns4, ENTRY_FIELD(second.scorers[3].runs) },
    { "Text24", EntryBox::FirstBowlerName1, ENTRY_FIELD(first.bowlers[0].name) },
    { "Text25", EntryBox::FirstBowlerRuns1, ENTRY_FIELD(first.bowlers[0].runs) },
    { "Text26", EntryBox::FirstBowlerWickets1, ENTRY_FIELD(first.bowlers[0].wickets) },
    { "Text27", EntryBox::FirstBowlerName2, ENTRY_FIELD(first.bowlers[1].name) },
    { "Text28", EntryBox::FirstBowlerRuns2, ENTRY_FIELD(first.bowlers[1].runs) },
    { "Text29", EntryBox::FirstBowlerWickets2, ENTRY_FIELD(first.bowlers[1].wickets) },
    { "Text30", EntryBox::SecondBowlerName1, ENTRY_FIELD(second.bowlers[0].name) },
    { "Text31", EntryBox::SecondBowlerRuns1, ENTRY_FIELD(second.bowlers[0].runs) },
    { "Text32", EntryBox::SecondBowlerWickets1, ENTRY_FIELD(second.bowlers[0].wickets) },
    { "Text33", EntryBox::SecondBowlerName2, ENTRY_FIELD(second.bowlers[1].name) },
    { "Text34", EntryBox::SecondBowlerRuns2, ENTRY_FIELD(second.bowlers[1].runs) },
    { "Text35", EntryBox::SecondBowlerWickets2, ENTRY_FIELD(second.bowlers[1].wickets) },
    { "Text36", EntryBox::Result, ENTRY_FIELD(result) },
    { "Text37", EntryBox::ManOfMatch, ENTRY_FIELD(manOfMatch) },
    { "Text38", EntryBox::FirstOvers, ENTRY_FIELD(first.overs) },
    { "Text39", EntryBox::SecondOvers, ENTRY_FIELD(second.overs) },
};

#undef ENTRY_FIELD

// The order in which Tab walks the card, as an operator reads it.
const char* const kTabOrder[]
    = { "DTPicker1", "Text1", "Text2", "Text3", "Series", "Combo3", "Combo2", "Text4", "Text17",
          "Text38", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text20", "Text21",
          "Text18", "Text19", "Text39", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
          "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30",
          "Text31", "Text32", "Text33", "Text34", "Text35", "Text36", "Text37", "Command1" };

QWidget* focusTarget(QWidget* box)
{
    if (auto* combo = qobject_cast<SimpleCombo*>(box)) {
        return combo->lineEdit();
    }
    return box;
}

} // namespace

MatchEntryWindow::MatchEntryWindow(AppContext& context, MatchEntryState& state)
    : m_context(context)
    , m_state(state)
{
    setObjectName(WindowObjectName(WindowId::MatchEntry));
    setWindowTitle(QStringLiteral("Add [One Day International] Match Details....."));
    setFont(toolkit::WorkingWindowFont());
    buildControls();
    buildLayout();
    buildTabOrder();
}

MatchEntryWindow::~MatchEntryWindow() = default;

QStringList MatchEntryWindow::PlayerNameBoxes()
{
    return { QStringLiteral("Text5"), QStringLiteral("Text7"), QStringLiteral("Text9"),
        QStringLiteral("Text20"), QStringLiteral("Text37"), QStringLiteral("Text11"),
        QStringLiteral("Text13"), QStringLiteral("Text15"), QStringLiteral("Text22"),
        QStringLiteral("Text24"), QStringLiteral("Text27"), QStringLiteral("Text30"),
        QStringLiteral("Text33") };
}

QLineEdit* MatchEntryWindow::makeLine(const QString& name, int maxLength)
{
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    if (maxLength > 0) {
        line->setMaxLength(maxLength);
    }
    line->installEventFilter(this);
    m_boxes.insert(name, line);
    m_names.insert(line, name);
    return line;
}

SimpleCombo* MatchEntryWindow::makeCombo(const QString& name)
{
    auto* combo = new SimpleCombo(this);
    combo->setObjectName(name);
    combo->lineEdit()->installEventFilter(this);
    m_boxes.insert(name, combo);
    m_names.insert(combo->lineEdit(), name);
    return combo;
}

QComboBox* MatchEntryWindow::makeDropDown(const QString& name)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    toolkit::KeepTypedText(combo); // the rules compare the toss and decision exactly
    combo->installEventFilter(this);
    m_boxes.insert(name, combo);
    m_names.insert(combo, name);
    return combo;
}

QLabel* MatchEntryWindow::makeLabel(const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    toolkit::ShowAsPlainText(label); // the headings show the typed team names
    m_labels.insert(name, label);
    return label;
}

void MatchEntryWindow::buildControls()
{
    makeLine(QStringLiteral("DTPicker1"), 0);
    makeLabel(QStringLiteral("Label37"), QStringLiteral("One Day International"));
    // Combo boxes take any length; the store refuses what its columns cannot hold.
    makeCombo(QStringLiteral("Text1"));
    makeCombo(QStringLiteral("Text2"));
    makeLine(QStringLiteral("Text3"));
    makeCombo(QStringLiteral("Series"));
    makeDropDown(QStringLiteral("Combo3"));
    makeDropDown(QStringLiteral("Combo2"));
    for (const int number : { 4, 17, 38, 18, 19, 39, 6, 8, 10, 21, 12, 14, 16, 23, 25, 26, 28, 29,
             31, 32, 34, 35, 36 }) {
        makeLine(QStringLiteral("Text%1").arg(number));
    }
    for (const QString& name : PlayerNameBoxes()) {
        makeCombo(name);
    }
    makeLabel(QStringLiteral("Label8"), QStringLiteral("Top Scorers:"));
    makeLabel(QStringLiteral("Label14"), QStringLiteral("Top Scorers:"));
    makeLabel(QStringLiteral("Label19"), QStringLiteral("Total Runs"));
    makeLabel(QStringLiteral("Label22"), QStringLiteral("Total Runs"));
    makeLabel(QStringLiteral("Label35"), QString());
    makeLabel(QStringLiteral("Label36"), QString());

    auto* submit = new QPushButton(QStringLiteral("&Submit"), this);
    submit->setObjectName(QStringLiteral("Command1"));
    submit->setToolTip(QStringLiteral("For Adding the ODI Match Details..."));
    submit->installEventFilter(this);
    m_boxes.insert(submit->objectName(), submit);
    m_names.insert(submit, submit->objectName());

    auto* combo2 = qobject_cast<QComboBox*>(m_boxes.value(QStringLiteral("Combo2")));
    connect(combo2, &QComboBox::currentTextChanged, this, [this] { decisionChanged(); });
    connect(combo2, &QComboBox::activated, this, [this] { decisionChanged(); });
    connect(qobject_cast<QLineEdit*>(m_boxes.value(QStringLiteral("DTPicker1"))),
        &QLineEdit::textChanged, this, [this] {
            if (!m_arrowWrite) {
                m_state.dayOffset = 0;
            }
        });
    connect(qobject_cast<SimpleCombo*>(m_boxes.value(QStringLiteral("Text37"))),
        &SimpleCombo::textChanged, this,
        [submit](const QString& text) { submit->setEnabled(!text.isEmpty()); });
    connect(submit, &QPushButton::clicked, this, &MatchEntryWindow::command1Click);
}

void MatchEntryWindow::buildLayout()
{
    const auto tw = [this](int twips) { return toolkit::TwipsToPixels(twips, this); };
    const auto caption = [this](const QString& text) { return new QLabel(text, this); };
    // A place in a layout for a player name box, which floats over it.
    const auto nameSlot = [this, tw](const QString& name) {
        auto* slot = new QWidget(this);
        slot->setFixedHeight(tw(kCollapsedHeight));
        slot->setMinimumWidth(tw(2400));
        m_slots.insert(name, new OverlaySlot(m_boxes.value(name), slot, this));
        return slot;
    };
    const int listHeight = tw(1150); // the simple combos that always show their list

    auto* top = new QGridLayout;
    top->addWidget(caption(QStringLiteral("Match Date:")), 0, 0);
    top->addWidget(m_boxes.value(QStringLiteral("DTPicker1")), 0, 1);
    top->addWidget(caption(QStringLiteral("Match Type:")), 0, 2);
    top->addWidget(m_labels.value(QStringLiteral("Label37")), 0, 3);
    top->addWidget(caption(QStringLiteral("Venue:")), 0, 4);
    top->addWidget(m_boxes.value(QStringLiteral("Text3")), 0, 5, 1, 3);

    top->addWidget(caption(QStringLiteral("Teams:")), 1, 0, Qt::AlignTop);
    auto* teams = new QHBoxLayout;
    for (const char* name : { "Text1", "Text2" }) {
        QWidget* box = m_boxes.value(QString::fromLatin1(name));
        box->setFixedHeight(listHeight);
        teams->addWidget(box, 1);
        if (QLatin1StringView(name) == QLatin1StringView("Text1")) {
            teams->addWidget(caption(QStringLiteral("VS")), 0, Qt::AlignTop);
        }
    }
    top->addLayout(teams, 1, 1, 1, 3);
    top->addWidget(caption(QStringLiteral("Series:")), 1, 4, Qt::AlignTop);
    m_boxes.value(QStringLiteral("Series"))->setFixedHeight(listHeight);
    top->addWidget(m_boxes.value(QStringLiteral("Series")), 1, 5, 1, 3);

    top->addWidget(caption(QStringLiteral("Toss:")), 2, 0);
    top->addWidget(m_boxes.value(QStringLiteral("Combo3")), 2, 1);
    top->addWidget(caption(QStringLiteral("Decision:")), 2, 2);
    top->addWidget(m_boxes.value(QStringLiteral("Combo2")), 2, 3);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 2);
    top->setColumnStretch(5, 3);

    auto* innings = new QGridLayout;
    const auto inningsRow = [&](int row, const char* heading, const char* runs, const char* wickets,
                                const char* overs) {
        innings->addWidget(m_labels.value(QString::fromLatin1(heading)), row, 0);
        innings->addWidget(m_boxes.value(QString::fromLatin1(runs)), row, 1);
        innings->addWidget(caption(QStringLiteral("For")), row, 2);
        innings->addWidget(m_boxes.value(QString::fromLatin1(wickets)), row, 3);
        innings->addWidget(caption(QStringLiteral("Wkts")), row, 4);
        innings->addWidget(caption(QStringLiteral("Overs")), row, 5);
        innings->addWidget(m_boxes.value(QString::fromLatin1(overs)), row, 6);
    };
    inningsRow(0, "Label19", "Text4", "Text17", "Text38");
    inningsRow(1, "Label22", "Text18", "Text19", "Text39");
    innings->setColumnStretch(0, 3);
    innings->setColumnStretch(7, 4);

    const auto scorerBlock = [&](const char* heading,
                                 std::initializer_list<std::pair<const char*, const char*>> rows) {
        auto* block = new QGridLayout;
        block->addWidget(m_labels.value(QString::fromLatin1(heading)), 0, 0, 1, 3);
        block->addWidget(caption(QStringLiteral("Name of the Player")), 1, 1);
        block->addWidget(caption(QStringLiteral("Runs")), 1, 2);
        const char* const places[] = { "First:", "Second:", "Third:", "Forth:" };
        int row = 2;
        for (const auto& [name, runs] : rows) {
            block->addWidget(caption(QString::fromLatin1(places[row - 2])), row, 0);
            block->addWidget(nameSlot(QString::fromLatin1(name)), row, 1);
            block->addWidget(m_boxes.value(QString::fromLatin1(runs)), row, 2);
            ++row;
        }
        block->setColumnStretch(1, 3);
        block->setColumnStretch(2, 1);
        return block;
    };
    auto* scorers = new QHBoxLayout;
    scorers->addLayout(scorerBlock("Label8",
                           { { "Text5", "Text6" }, { "Text7", "Text8" }, { "Text9", "Text10" },
                               { "Text20", "Text21" } }),
        1);
    scorers->addSpacing(tw(600));
    scorers->addLayout(scorerBlock("Label14",
                           { { "Text11", "Text12" }, { "Text13", "Text14" }, { "Text15", "Text16" },
                               { "Text22", "Text23" } }),
        1);

    const auto bowlerBlock
        = [&](const char* heading, std::initializer_list<std::array<const char*, 3>> rows) {
              auto* block = new QGridLayout;
              block->addWidget(m_labels.value(QString::fromLatin1(heading)), 0, 0, 1, 4);
              block->addWidget(caption(QStringLiteral("Name of the Player")), 1, 1);
              block->addWidget(caption(QStringLiteral("Runs")), 1, 2);
              block->addWidget(caption(QStringLiteral("Wkts")), 1, 3);
              const char* const places[] = { "First", "Second" };
              int row = 2;
              for (const auto& names : rows) {
                  block->addWidget(caption(QString::fromLatin1(places[row - 2])), row, 0);
                  block->addWidget(nameSlot(QString::fromLatin1(names[0])), row, 1);
                  block->addWidget(m_boxes.value(QString::fromLatin1(names[1])), row, 2);
                  block->addWidget(m_boxes.value(QString::fromLatin1(names[2])), row, 3);
                  ++row;
              }
              block->setColumnStretch(1, 4);
              block->setColumnStretch(2, 1);
              block->setColumnStretch(3, 1);
              return block;
          };
    auto* bowlers = new QHBoxLayout;
    bowlers->addLayout(bowlerBlock("Label35",
                           { { "Text24", "Text25", "Text26" }, { "Text27", "Text28", "Text29" } }),
        1);
    bowlers->addSpacing(tw(600));
    bowlers->addLayout(bowlerBlock("Label36",
                           { { "Text30", "Text31", "Text32" }, { "Text33", "Text34", "Text35" } }),
        1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(caption(QStringLiteral("Match Result")), 0, 0);
    bottom->addWidget(m_boxes.value(QStringLiteral("Text36")), 0, 1);
    bottom->addWidget(caption(QStringLiteral("Man of the Match")), 0, 2);
    bottom->addWidget(nameSlot(QStringLiteral("Text37")), 0, 3);
    bottom->addWidget(m_boxes.value(QStringLiteral("Command1")), 1, 3, Qt::AlignRight);
    bottom->setColumnStretch(1, 3);
    bottom->setColumnStretch(3, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(innings);
    layout->addLayout(scorers);
    layout->addWidget(caption(QStringLiteral("Bowlers:")));
    layout->addLayout(bowlers);
    layout->addLayout(bottom);
    layout->addStretch(1);

    // The floating name boxes lie above everything else.
    for (const QString& name : PlayerNameBoxes()) {
        m_boxes.value(name)->raise();
    }
}

void MatchEntryWindow::buildTabOrder()
{
    // The name boxes float over their places and were re-parented for it, so the
    // widgets' own focus chain no longer follows the card: Tab walks this order.
    QList<QWidget*> order;
    for (const char* name : kTabOrder) {
        order.append(m_boxes.value(QString::fromLatin1(name)));
    }
    new TabChain(this, order);
}

QWidget* MatchEntryWindow::box(const QString& name) const
{
    return m_boxes.value(name);
}

QLabel* MatchEntryWindow::label(const QString& name) const
{
    return m_labels.value(name);
}

QString MatchEntryWindow::boxText(const QString& name) const
{
    QWidget* widget = m_boxes.value(name);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->text();
    }
    if (auto* combo = qobject_cast<SimpleCombo*>(widget)) {
        return combo->text();
    }
    if (auto* dropDown = qobject_cast<QComboBox*>(widget)) {
        return dropDown->currentText();
    }
    return {};
}

void MatchEntryWindow::setBoxText(const QString& name, const QString& text)
{
    QWidget* widget = m_boxes.value(name);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
    } else if (auto* combo = qobject_cast<SimpleCombo*>(widget)) {
        combo->setText(text);
    } else if (auto* dropDown = qobject_cast<QComboBox*>(widget)) {
        dropDown->setEditText(text);
    }
}

MatchEntry MatchEntryWindow::gather() const
{
    MatchEntry entry;
    for (const BoxField& box : kBoxFields) {
        box.field(entry) = boxText(QString::fromLatin1(box.name));
    }
    auto* toss = qobject_cast<QComboBox*>(m_boxes.value(QStringLiteral("Combo3")));
    entry.tossEntry1 = toss->itemText(1);
    entry.tossEntry2 = toss->itemText(2);
    entry.tossWinner = m_state.tossWinner;
    entry.tossLoser = m_state.tossLoser;
    return entry;
}

void MatchEntryWindow::apply(MatchEntry entry)
{
    for (const BoxField& box : kBoxFields) {
        const QString name = QString::fromLatin1(box.name);
        if (boxText(name) != box.field(entry)) {
            setBoxText(name, box.field(entry));
        }
    }
    m_state.tossWinner = entry.tossWinner;
    m_state.tossLoser = entry.tossLoser;
    if (entry.tossToolTip) {
        m_boxes.value(QStringLiteral("Combo3"))->setToolTip(*entry.tossToolTip);
    }
    if (entry.firstRunsToolTip) {
        m_boxes.value(QStringLiteral("Text4"))->setToolTip(*entry.firstRunsToolTip);
    }
}

void MatchEntryWindow::moveFocus(const QString& name)
{
    if (QWidget* target = m_boxes.value(name)) {
        focusTarget(target)->setFocus(Qt::OtherFocusReason);
    }
}

void MatchEntryWindow::moveFocus(EntryBox box)
{
    if (box == EntryBox::Submit) {
        moveFocus(QStringLiteral("Command1"));
        return;
    }
    for (const BoxField& field : kBoxFields) {
        if (field.box == box) {
            moveFocus(QString::fromLatin1(field.name));
            return;
        }
    }
}

void MatchEntryWindow::tell(const QString& message)
{
    m_context.messages().tell(message, kMessageTitle);
}

bool MatchEntryWindow::fail(const std::optional<EntryFailure>& failure)
{
    if (!failure) {
        return false;
    }
    tell(failure->message);
    moveFocus(failure->focus);
    return true;
}

void MatchEntryWindow::loadSeriesNames()
{
    auto* series = qobject_cast<SimpleCombo*>(m_boxes.value(QStringLiteral("Series")));
    series->clear();
    series->addItems(EntrySeriesNames(m_context.session().matches(), m_list1));
}

void MatchEntryWindow::load()
{
    m_loading = true;
    m_context.tipText = tipText();
    for (OverlaySlot* slot : std::as_const(m_slots)) {
        slot->setHeight(toolkit::TwipsToPixels(kCollapsedHeight, this));
    }
    m_context.applyBackColour(this);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const QWidget* main = frame->mdiArea() != nullptr ? frame->mdiArea()->window() : nullptr;
        const int width = main != nullptr ? main->width() : 1024;
        frame->setGeometry(0, toolkit::TwipsToPixels(25, this),
            width - toolkit::TwipsToPixels(315, this), toolkit::TwipsToPixels(9540, this));
    }
    m_boxes.value(QStringLiteral("Command1"))->setEnabled(false);
    setBoxText(QStringLiteral("DTPicker1"), text::DateText(QDate::currentDate()));
    m_state.dayOffset = 0;

    auto* toss = qobject_cast<QComboBox*>(m_boxes.value(QStringLiteral("Combo3")));
    toss->setEditText(QString());
    auto* decision = qobject_cast<QComboBox*>(m_boxes.value(QStringLiteral("Combo2")));
    decision->clear();
    decision->addItems(DecisionList());
    decision->setEditText(DecisionList().first());
    m_state.tossWinner.clear();
    m_state.tossLoser.clear();

    for (int number = 1; number <= 39; ++number) {
        setBoxText(QStringLiteral("Text%1").arg(number), QString());
    }
    try {
        PrepareWindowLists(m_context.session());
        loadSeriesNames();
        OpenTable& matches = m_context.session().matches();
        FillEntryTeamNames(matches, m_list2);
        FillEntryPlayerNames(matches, m_list3);
        m_playerNames = UniqueEntries(m_list3);
    } catch (const StoreError&) {
        // Without lists the boxes still take typed names.
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::load"), error);
    }
    m_loading = false;
}

void MatchEntryWindow::decisionChanged()
{
    if (m_loading) {
        return;
    }
    auto* toss = qobject_cast<QComboBox*>(m_boxes.value(QStringLiteral("Combo3")));
    const TossOutcome outcome
        = ApplyTossDecision(toss->currentText(), toss->itemText(1), toss->itemText(2),
            boxText(QStringLiteral("Combo2")), m_state.tossWinner, m_state.tossLoser);
    if (outcome.emptyDecision) {
        tell(QStringLiteral("Emtpy Toss"));
    }
    if (const auto& headings = outcome.headings) {
        label(QStringLiteral("Label8"))->setText(headings->firstScorers);
        label(QStringLiteral("Label14"))->setText(headings->secondScorers);
        label(QStringLiteral("Label19"))->setText(headings->firstTotal);
        label(QStringLiteral("Label22"))->setText(headings->secondTotal);
        label(QStringLiteral("Label35"))->setText(headings->firstBowlers);
        label(QStringLiteral("Label36"))->setText(headings->secondBowlers);
    }
}

bool MatchEntryWindow::gotFocus(const QString& name)
{
    if (name == QStringLiteral("DTPicker1")) {
        m_state.dateTip.firstBoxFocused(m_context, this);
        toolkit::SelectWholeText(qobject_cast<QLineEdit*>(m_boxes.value(name)));
        return false;
    }
    if (name == QStringLiteral("Text1") || name == QStringLiteral("Text2")) {
        if (name == QStringLiteral("Text2")
            && fail(CheckTeam2Entered(boxText(QStringLiteral("Text1"))))) {
            return true;
        }
        auto* combo = qobject_cast<SimpleCombo*>(m_boxes.value(name));
        combo->clear();
        combo->addItems(UniqueEntries(m_list2));
        return false;
    }
    if (name == QStringLiteral("Text3")) {
        return fail(
            CheckVenueEntered(boxText(QStringLiteral("Text1")), boxText(QStringLiteral("Text2"))));
    }
    if (name == QStringLiteral("Series")) {
        try {
            loadSeriesNames();
        } catch (const StoreError&) {
            // The list keeps the names it had.
        } catch (const std::exception& error) {
            m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::gotFocus"), error);
        }
        return false;
    }
    if (name == QStringLiteral("Combo3")) {
        auto* toss = qobject_cast<QComboBox*>(m_boxes.value(name));
        const TossListOutcome outcome
            = TossListOnEntry(boxText(QStringLiteral("Series")), boxText(QStringLiteral("Text1")),
                boxText(QStringLiteral("Text2")), toss->currentText());
        if (outcome.clearList) {
            toss->clear();
        }
        if (fail(outcome.failure)) {
            return true;
        }
        toss->addItems(outcome.list);
        toss->setEditText(outcome.shown);
        toolkit::SelectWholeText(toss->lineEdit());
        return false;
    }
    if (name == QStringLiteral("Combo2")) {
        auto* toss = qobject_cast<QComboBox*>(m_boxes.value(QStringLiteral("Combo3")));
        return fail(
            CheckDecisionEntered(toss->currentText(), toss->itemText(1), toss->itemText(2)));
    }
    if (name == QStringLiteral("Text4")) {
        return fail(CheckTotalEntered(boxText(QStringLiteral("Combo2"))));
    }
    if (name == QStringLiteral("Text38") || name == QStringLiteral("Text39")) {
        // A full innings is offered; overs already typed stay.
        auto* overs = qobject_cast<QLineEdit*>(m_boxes.value(name));
        if (overs->text().isEmpty()) {
            overs->setText(QStringLiteral("50"));
        }
        toolkit::SelectWholeText(overs);
        return false;
    }
    if (name == QStringLiteral("Command1")) {
        if (boxText(QStringLiteral("Text37")).isEmpty()) {
            tell(QStringLiteral("Empty Man of the Match"));
            moveFocus(QStringLiteral("Text37"));
            return true;
        }
        return false;
    }
    if (m_slots.contains(name)) {
        auto* combo = qobject_cast<SimpleCombo*>(m_boxes.value(name));
        combo->clear();
        combo->addItems(m_playerNames);
        expandNameBox(name);
    }
    return false;
}

void MatchEntryWindow::expandNameBox(const QString& name)
{
    if (OverlaySlot* slot = m_slots.value(name)) {
        // Open far enough to show a few names of the list, whatever the font.
        const auto* combo = qobject_cast<SimpleCombo*>(m_boxes.value(name));
        slot->setHeight(std::max(toolkit::TwipsToPixels(kExpandedHeight, this),
            combo->heightShowing(kEntriesShownOpen)));
    }
}

void MatchEntryWindow::lostFocus(const QString& name)
{
    if (OverlaySlot* slot = m_slots.value(name)) {
        slot->setHeight(toolkit::TwipsToPixels(kCollapsedHeight, this));
    }
}

bool MatchEntryWindow::keyDown(const QString& name, int key)
{
    if (name == QStringLiteral("DTPicker1") && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        m_state.dayOffset += key == Qt::Key_Up ? 1 : -1;
        auto* date = qobject_cast<QLineEdit*>(m_boxes.value(name));
        // The arrows' own write does not count as a change, so each press moves
        // the shown date one day further.
        m_arrowWrite = true;
        date->setText(DateForOffset(QDate::currentDate(), m_state.dayOffset));
        m_arrowWrite = false;
        toolkit::SelectWholeText(date);
        return true;
    }
    if (name == QStringLiteral("Command1") && key == Qt::Key_S) {
        command1Click();
        return true;
    }
    return false;
}

void MatchEntryWindow::command1Click()
{
    MatchEntry entry = gather();
    const std::optional<EntryFailure> failure = CheckMatchEntry(entry);
    apply(entry);
    if (failure) {
        tell(failure->message);
        moveFocus(failure->focus);
        return;
    }
    const MatchEntry checked = entry; // the boxes as they stand before the store
    try {
        StoreMatchEntry(entry, m_context.session().matches());
    } catch (const StoreError& error) {
        if (error.kind() == StoreError::Kind::Refused) {
            // The boxes keep their texts, names upper-cased as the store made
            // them; the toss pair stays as the window took it.
            apply(entry);
            m_state.tossWinner = checked.tossWinner;
            m_state.tossLoser = checked.tossLoser;
            tell(QStringLiteral("Your one of the data is too long."));
        } else {
            apply(checked);
            tell(QStringLiteral("The match could not be saved: ") + FailureReason(error)
                + QStringLiteral(". Nothing was stored."));
        }
        return;
    } catch (const std::exception& error) {
        apply(checked);
        m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::command1Click"), error);
        return;
    }
    resetAfterStore();
}

void MatchEntryWindow::resetAfterStore()
{
    setBoxText(QStringLiteral("Series"), QString());
    for (int number = 1; number <= 39; ++number) {
        if (number != 37) {
            setBoxText(QStringLiteral("Text%1").arg(number), QString());
        }
    }
    setBoxText(QStringLiteral("DTPicker1"), text::DateText(QDate::currentDate()));
    m_state.dayOffset = 0;
    setBoxText(QStringLiteral("Text37"), QString());
    setBoxText(QStringLiteral("Combo3"), QString());
    qobject_cast<SimpleCombo*>(m_boxes.value(QStringLiteral("Series")))->clear();
    m_state.tossWinner.clear();
    m_state.tossLoser.clear();
    try {
        FillEntryTeamNames(m_context.session().matches(), m_list2);
    } catch (const StoreError&) {
        // The team list keeps the names it had; the match is stored.
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::resetAfterStore"), error);
    }
    moveFocus(QStringLiteral("DTPicker1"));
}

bool MatchEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = m_names.constFind(watched);
    if (it == m_names.constEnd()) {
        return QWidget::eventFilter(watched, event);
    }
    const QString& name = it.value();
    switch (event->type()) {
    case QEvent::FocusIn:
        // The focus coming back to the box it left for a message box, the tip or
        // another window is no new entry into the box; a name box opens again.
        if (name == m_currentBox) {
            expandNameBox(name);
            break;
        }
        m_currentBox = name;
        if (gotFocus(name)) {
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // An open name box closes whenever the focus leaves it, also for another
        // window, so that it never lies over the card unattended.
        lostFocus(name);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && m_currentBox == name) {
            m_currentBox.clear();
        }
        break;
    }
    case QEvent::KeyPress:
        if (keyDown(name, static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
