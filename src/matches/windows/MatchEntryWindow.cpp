#include "MatchEntryWindow.h"

#include "matches/EntryBoxChecks.h"
#include "matches/EntryLists.h"
#include "matches/MatchCorrection.h"
#include "matches/TossHeadings.h"
#include "matches/WindowLists.h"
#include "store/FailureReason.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/DistinctEntries.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/MessageService.h"
#include "ui/OverlaySlot.h"
#include "ui/SimpleCombo.h"
#include "ui/TabChain.h"
#include "ui/Toolkit.h"
#include "ui/WhenClickEnds.h"

#include <QApplication>
#include <QCloseEvent>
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

#include <utility>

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

using B = EntryBox;

QWidget* focusTarget(QWidget* box)
{
    if (auto* combo = qobject_cast<SimpleCombo*>(box)) {
        return combo->lineEdit();
    }
    return box;
}

std::size_t indexOf(EntryBox which)
{
    const auto boxes = MatchEntryBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].box == which) {
            return i;
        }
    }
    return boxes.size();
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

void MatchEntryWindow::buildControls()
{
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        QWidget* widget = nullptr;
        QWidget* focus = nullptr;
        switch (def.kind) {
        case EntryBoxKind::Line: {
            auto* line = new QLineEdit(this);
            if (def.maxLength > 0) {
                line->setMaxLength(def.maxLength);
            }
            widget = focus = line;
            break;
        }
        case EntryBoxKind::List:
        case EntryBoxKind::PlayerName: {
            // Combo boxes take any length; the store refuses what its columns cannot hold.
            auto* combo = new SimpleCombo(this);
            widget = combo;
            focus = combo->lineEdit();
            break;
        }
        case EntryBoxKind::DropDown: {
            auto* dropDown = new QComboBox(this);
            dropDown->setEditable(true);
            dropDown->setInsertPolicy(QComboBox::NoInsert);
            toolkit::KeepTypedText(dropDown); // the rules compare the toss and decision exactly
            widget = focus = dropDown;
            break;
        }
        case EntryBoxKind::Button: {
            auto* submit = new QPushButton(QStringLiteral("&Submit"), this);
            submit->setToolTip(QStringLiteral("For Adding the ODI Match Details..."));
            widget = focus = submit;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(def.objectName));
        toolkit::NameForScreenReader(widget, QString::fromLatin1(def.caption));
        focus->installEventFilter(this);
        m_boxes.push_back(widget);
        m_boxOf.insert(focus, def.box);
    }
    for (const EntryHeadingDef& def : MatchEntryHeadings()) {
        auto* label = new QLabel(QString::fromLatin1(def.caption), this);
        label->setObjectName(QString::fromLatin1(def.objectName));
        toolkit::ShowAsPlainText(label); // the headings show the typed team names
        m_headings.push_back(label);
    }

    QComboBox* decision = dropDown(B::Decision);
    connect(decision, &QComboBox::currentTextChanged, this, [this] { decisionChanged(); });
    connect(decision, &QComboBox::activated, this, [this] { decisionChanged(); });
    connect(line(B::Date), &QLineEdit::textChanged, this, [this] {
        if (!m_arrowWrite) {
            m_state.dayOffset = 0;
        }
    });
    auto* submit = qobject_cast<QPushButton*>(box(B::Submit));
    connect(combo(B::ManOfMatch), &SimpleCombo::textChanged, this,
        [submit](const QString& text) { submit->setEnabled(!text.isEmpty()); });
    connect(submit, &QPushButton::clicked, this, &MatchEntryWindow::submit);
}

void MatchEntryWindow::buildLayout()
{
    const auto tw = [this](int twips) { return toolkit::TwipsToPixels(twips, this); };
    const auto caption
        = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    // A place in a layout for a player name box, which floats over it.
    const auto nameSlot = [this, tw](EntryBox which) {
        auto* slot = new QWidget(this);
        slot->setFixedHeight(tw(kCollapsedHeight));
        slot->setMinimumWidth(tw(2400));
        m_slots.insert(which, new OverlaySlot(box(which), slot, this));
        return slot;
    };
    const int listHeight = tw(1150); // the simple combos that always show their list
    // A row's caption beside a name box, level with the box's line however far
    // the box opens below it.
    const auto rowCaption = [&](const char* text) {
        QLabel* label = caption(text);
        label->setFixedHeight(tw(kCollapsedHeight));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };

    auto* top = new QGridLayout;
    top->addWidget(caption("Match Date:"), 0, 0);
    top->addWidget(box(B::Date), 0, 1);
    top->addWidget(caption("Match Type:"), 0, 2);
    top->addWidget(heading(EntryHeading::MatchType), 0, 3);
    top->addWidget(caption("Venue:"), 0, 4);
    top->addWidget(box(B::Venue), 0, 5, 1, 3);

    top->addWidget(caption("Teams:"), 1, 0, Qt::AlignTop);
    auto* teams = new QHBoxLayout;
    box(B::Team1)->setFixedHeight(listHeight);
    box(B::Team2)->setFixedHeight(listHeight);
    teams->addWidget(box(B::Team1), 1);
    teams->addWidget(caption("VS"), 0, Qt::AlignTop);
    teams->addWidget(box(B::Team2), 1);
    top->addLayout(teams, 1, 1, 1, 3);
    top->addWidget(caption("Series:"), 1, 4, Qt::AlignTop);
    box(B::Series)->setFixedHeight(listHeight);
    top->addWidget(box(B::Series), 1, 5, 1, 3);

    // The drop-downs' captions are their labels too: on Linux a screen reader
    // names a combo box by the label it is labelled by, not by its own name.
    QLabel* tossCaption = caption("Toss:");
    tossCaption->setBuddy(box(B::Toss));
    QLabel* decisionCaption = caption("Decision:");
    decisionCaption->setBuddy(box(B::Decision));
    top->addWidget(tossCaption, 2, 0);
    top->addWidget(box(B::Toss), 2, 1);
    top->addWidget(decisionCaption, 2, 2);
    top->addWidget(box(B::Decision), 2, 3);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 2);
    top->setColumnStretch(5, 3);

    auto* innings = new QGridLayout;
    const auto inningsRow
        = [&](int row, EntryHeading title, EntryBox runs, EntryBox wickets, EntryBox overs) {
              innings->addWidget(heading(title), row, 0);
              innings->addWidget(box(runs), row, 1);
              innings->addWidget(caption("For"), row, 2);
              innings->addWidget(box(wickets), row, 3);
              innings->addWidget(caption("Wkts"), row, 4);
              innings->addWidget(caption("Overs"), row, 5);
              innings->addWidget(box(overs), row, 6);
          };
    inningsRow(0, EntryHeading::FirstTotal, B::FirstRuns, B::FirstWickets, B::FirstOvers);
    inningsRow(1, EntryHeading::SecondTotal, B::SecondRuns, B::SecondWickets, B::SecondOvers);
    innings->setColumnStretch(0, 3);
    innings->setColumnStretch(7, 4);

    const auto scorerBlock
        = [&](EntryHeading title, std::initializer_list<std::pair<EntryBox, EntryBox>> rows) {
              auto* block = new QGridLayout;
              block->addWidget(heading(title), 0, 0, 1, 3);
              block->addWidget(caption("Name of the Player"), 1, 1);
              block->addWidget(caption("Runs"), 1, 2);
              const char* const places[] = { "First:", "Second:", "Third:", "Forth:" };
              int row = 2;
              // An open name box's row grows downwards; the rest of its row stays
              // at the top, and the other block keeps its place.
              for (const auto& [name, runs] : rows) {
                  block->addWidget(rowCaption(places[row - 2]), row, 0, Qt::AlignTop);
                  block->addWidget(nameSlot(name), row, 1, Qt::AlignTop);
                  block->addWidget(box(runs), row, 2, Qt::AlignTop);
                  ++row;
              }
              block->setRowStretch(row, 1);
              block->setColumnStretch(1, 3);
              block->setColumnStretch(2, 1);
              return block;
          };
    auto* scorers = new QHBoxLayout;
    scorers->addLayout(scorerBlock(EntryHeading::FirstScorers,
                           { { B::FirstScorerName1, B::FirstScorerRuns1 },
                               { B::FirstScorerName2, B::FirstScorerRuns2 },
                               { B::FirstScorerName3, B::FirstScorerRuns3 },
                               { B::FirstScorerName4, B::FirstScorerRuns4 } }),
        1);
    scorers->addSpacing(tw(600));
    scorers->addLayout(scorerBlock(EntryHeading::SecondScorers,
                           { { B::SecondScorerName1, B::SecondScorerRuns1 },
                               { B::SecondScorerName2, B::SecondScorerRuns2 },
                               { B::SecondScorerName3, B::SecondScorerRuns3 },
                               { B::SecondScorerName4, B::SecondScorerRuns4 } }),
        1);

    const auto bowlerBlock
        = [&](EntryHeading title, std::initializer_list<std::array<EntryBox, 3>> rows) {
              auto* block = new QGridLayout;
              block->addWidget(heading(title), 0, 0, 1, 4);
              block->addWidget(caption("Name of the Player"), 1, 1);
              block->addWidget(caption("Runs"), 1, 2);
              block->addWidget(caption("Wkts"), 1, 3);
              const char* const places[] = { "First", "Second" };
              int row = 2;
              for (const auto& boxes : rows) {
                  block->addWidget(rowCaption(places[row - 2]), row, 0, Qt::AlignTop);
                  block->addWidget(nameSlot(boxes[0]), row, 1, Qt::AlignTop);
                  block->addWidget(box(boxes[1]), row, 2, Qt::AlignTop);
                  block->addWidget(box(boxes[2]), row, 3, Qt::AlignTop);
                  ++row;
              }
              block->setRowStretch(row, 1);
              block->setColumnStretch(1, 4);
              block->setColumnStretch(2, 1);
              block->setColumnStretch(3, 1);
              return block;
          };
    auto* bowlers = new QHBoxLayout;
    bowlers->addLayout(
        bowlerBlock(EntryHeading::FirstBowlers,
            { { B::FirstBowlerName1, B::FirstBowlerRuns1, B::FirstBowlerWickets1 },
                { B::FirstBowlerName2, B::FirstBowlerRuns2, B::FirstBowlerWickets2 } }),
        1);
    bowlers->addSpacing(tw(600));
    bowlers->addLayout(
        bowlerBlock(EntryHeading::SecondBowlers,
            { { B::SecondBowlerName1, B::SecondBowlerRuns1, B::SecondBowlerWickets1 },
                { B::SecondBowlerName2, B::SecondBowlerRuns2, B::SecondBowlerWickets2 } }),
        1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(rowCaption("Match Result"), 0, 0, Qt::AlignTop);
    bottom->addWidget(box(B::Result), 0, 1, Qt::AlignTop);
    bottom->addWidget(rowCaption("Man of the Match"), 0, 2, Qt::AlignTop);
    bottom->addWidget(nameSlot(B::ManOfMatch), 0, 3, Qt::AlignTop);
    bottom->addWidget(box(B::Submit), 1, 3, Qt::AlignRight);
    bottom->setColumnStretch(1, 3);
    bottom->setColumnStretch(3, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(innings);
    layout->addLayout(scorers);
    layout->addWidget(caption("Bowlers:"));
    layout->addLayout(bowlers);
    layout->addLayout(bottom);
    layout->addStretch(1);

    // The floating name boxes lie above everything else.
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.kind == EntryBoxKind::PlayerName) {
            box(def.box)->raise();
        }
    }
}

void MatchEntryWindow::buildTabOrder()
{
    // The name boxes float over their places and were re-parented for it, so the
    // widgets' own focus chain no longer follows the card: Tab walks the boxes in
    // the order of their table.
    new TabChain(this, QList<QWidget*>(m_boxes.begin(), m_boxes.end()));
}

QWidget* MatchEntryWindow::box(EntryBox which) const
{
    const std::size_t index = indexOf(which);
    return index < m_boxes.size() ? m_boxes[index] : nullptr;
}

QLineEdit* MatchEntryWindow::line(EntryBox which) const
{
    return qobject_cast<QLineEdit*>(box(which));
}

SimpleCombo* MatchEntryWindow::combo(EntryBox which) const
{
    return qobject_cast<SimpleCombo*>(box(which));
}

QComboBox* MatchEntryWindow::dropDown(EntryBox which) const
{
    return qobject_cast<QComboBox*>(box(which));
}

QLabel* MatchEntryWindow::heading(EntryHeading which) const
{
    return m_headings[static_cast<std::size_t>(which)];
}

QWidget* MatchEntryWindow::box(const QString& name) const
{
    return toolkit::Named(m_boxes, name);
}

QLabel* MatchEntryWindow::label(const QString& name) const
{
    return toolkit::Named(m_headings, name);
}

QString MatchEntryWindow::boxText(const QString& name) const
{
    const auto boxes = MatchEntryBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (m_boxes[i]->objectName() == name) {
            return boxText(boxes[i].box);
        }
    }
    return {};
}

QString MatchEntryWindow::boxText(EntryBox which) const
{
    QWidget* widget = box(which);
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

void MatchEntryWindow::setBoxText(EntryBox which, const QString& text)
{
    QWidget* widget = box(which);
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
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.field) {
            FieldText(entry.card, *def.field) = boxText(def.box);
        }
    }
    QComboBox* toss = dropDown(B::Toss);
    entry.tossEntry1 = toss->itemText(1);
    entry.tossEntry2 = toss->itemText(2);
    entry.tossWinner = m_state.tossWinner;
    entry.tossLoser = m_state.tossLoser;
    return entry;
}

void MatchEntryWindow::apply(MatchEntry entry)
{
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.field && boxText(def.box) != FieldText(entry.card, *def.field)) {
            setBoxText(def.box, FieldText(entry.card, *def.field));
        }
    }
    m_state.tossWinner = entry.tossWinner;
    m_state.tossLoser = entry.tossLoser;
    if (entry.tossToolTip) {
        box(B::Toss)->setToolTip(*entry.tossToolTip);
    }
    if (entry.firstRunsToolTip) {
        box(B::FirstRuns)->setToolTip(*entry.firstRunsToolTip);
    }
}

void MatchEntryWindow::moveFocus(EntryBox which)
{
    if (QWidget* target = box(which)) {
        focusTarget(target)->setFocus(Qt::OtherFocusReason);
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
    SimpleCombo* series = combo(B::Series);
    toolkit::OfferDistinct(series, EntrySeriesNames(m_context.session().matches(), m_seriesNames));
}

void MatchEntryWindow::load()
{
    m_workLetGo = false;
    endCorrection();
    m_loading = true;
    m_context.tipText = tipText();
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it) {
        sizeNameBox(it.key(), toolkit::TwipsToPixels(kCollapsedHeight, this));
    }
    m_context.applyBackColour(this);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        const QWidget* main = frame->mdiArea() != nullptr ? frame->mdiArea()->window() : nullptr;
        const int width = main != nullptr ? main->width() : 1024;
        // Tall enough for the card with one name box open, since an open box takes
        // room of its own.
        const int collapsed = toolkit::TwipsToPixels(kCollapsedHeight, this);
        const int growth = openHeight(B::ManOfMatch) - collapsed;
        const int height = std::max(
            toolkit::TwipsToPixels(9540, this), frame->sizeHint().height() + std::max(growth, 0));
        frame->setGeometry(
            0, toolkit::TwipsToPixels(25, this), width - toolkit::TwipsToPixels(315, this), height);
    }
    box(B::Submit)->setEnabled(false);
    setBoxText(B::Date, text::DateText(QDate::currentDate()));
    m_state.dayOffset = 0;

    dropDown(B::Toss)->setEditText(QString());
    QComboBox* decision = dropDown(B::Decision);
    decision->clear();
    decision->addItems(DecisionList());
    decision->setEditText(DecisionList().first());
    m_state.tossWinner.clear();
    m_state.tossLoser.clear();

    // Every other box of the card but the series starts empty.
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.field && def.kind != EntryBoxKind::DropDown && def.box != B::Date
            && def.box != B::Series) {
            setBoxText(def.box, QString());
        }
    }
    try {
        PrepareWindowLists(m_context.session());
        loadSeriesNames();
        OpenTable& matches = m_context.session().matches();
        FillEntryTeamNames(matches, m_teamNames);
        FillEntryPlayerNames(matches, m_playerList);
        m_playerNames = std::make_shared<const SortedList::Distinct>(m_playerList.distinct(false));
    } catch (const StoreError& error) {
        // Without lists the boxes still take typed names.
        m_context.tellFailure(QStringLiteral("The lists of names could not be read"), error);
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
    QComboBox* toss = dropDown(B::Toss);
    const TossOutcome outcome = ApplyTossDecision(toss->currentText(), toss->itemText(1),
        toss->itemText(2), boxText(B::Decision), m_state.tossWinner, m_state.tossLoser);
    if (outcome.emptyDecision) {
        tell(QStringLiteral("Emtpy Toss"));
    }
    if (const auto& headings = outcome.headings) {
        heading(EntryHeading::FirstScorers)->setText(headings->firstScorers);
        heading(EntryHeading::SecondScorers)->setText(headings->secondScorers);
        heading(EntryHeading::FirstTotal)->setText(headings->firstTotal);
        heading(EntryHeading::SecondTotal)->setText(headings->secondTotal);
        heading(EntryHeading::FirstBowlers)->setText(headings->firstBowlers);
        heading(EntryHeading::SecondBowlers)->setText(headings->secondBowlers);
    }
}

bool MatchEntryWindow::gotFocus(EntryBox which)
{
    switch (which) {
    case B::Date:
        m_state.dateTip.firstBoxFocused(m_context, this);
        toolkit::SelectWholeText(line(which));
        return false;
    case B::Team1:
    case B::Team2: {
        if (which == B::Team2 && fail(CheckTeam2Entered(boxText(B::Team1)))) {
            return true;
        }
        SimpleCombo* teams = combo(which);
        teams->clear();
        teams->addItems(UniqueEntries(m_teamNames));
        return false;
    }
    case B::Venue:
        return fail(CheckVenueEntered(boxText(B::Team1), boxText(B::Team2)));
    case B::Series:
        try {
            loadSeriesNames();
        } catch (const StoreError& error) {
            // The list keeps the names it had.
            m_context.tellFailure(QStringLiteral("The series names could not be read"), error);
        } catch (const std::exception& error) {
            m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::gotFocus"), error);
        }
        return false;
    case B::Toss: {
        QComboBox* toss = dropDown(which);
        const TossListOutcome outcome = TossListOnEntry(
            boxText(B::Series), boxText(B::Team1), boxText(B::Team2), toss->currentText());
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
    case B::Decision: {
        QComboBox* toss = dropDown(B::Toss);
        return fail(
            CheckDecisionEntered(toss->currentText(), toss->itemText(1), toss->itemText(2)));
    }
    case B::FirstRuns:
        return fail(CheckTotalEntered(boxText(B::Decision)));
    case B::FirstOvers:
    case B::SecondOvers: {
        // A full innings is offered; overs already typed stay.
        QLineEdit* overs = line(which);
        if (overs->text().isEmpty()) {
            overs->setText(QStringLiteral("50"));
        }
        toolkit::SelectWholeText(overs);
        return false;
    }
    case B::Submit:
        if (boxText(B::ManOfMatch).isEmpty()) {
            tell(QStringLiteral("Empty Man of the Match"));
            moveFocus(B::ManOfMatch);
            return true;
        }
        return false;
    default:
        break;
    }
    if (m_slots.contains(which)) {
        SimpleCombo* names = combo(which);
        if (m_playerNames) {
            toolkit::OfferDistinct(names, m_playerNames);
        } else {
            names->clear();
        }
        expandNameBox(which);
    }
    return false;
}

int MatchEntryWindow::openHeight(EntryBox which) const
{
    // Open far enough to show a few names of the list, whatever the font.
    return std::max(toolkit::TwipsToPixels(kExpandedHeight, this),
        combo(which)->heightShowing(kEntriesShownOpen));
}

void MatchEntryWindow::sizeNameBox(EntryBox which, int pixels)
{
    if (OverlaySlot* slot = m_slots.value(which)) {
        // The box's place in the layout grows with it: the rows below move down
        // instead of lying under the open list, so a click on any box or button
        // reaches that box or button.
        slot->slot()->setFixedHeight(pixels);
        slot->setHeight(pixels);
    }
}

void MatchEntryWindow::expandNameBox(EntryBox which)
{
    if (m_slots.contains(which)) {
        sizeNameBox(which, openHeight(which));
    }
}

void MatchEntryWindow::lostFocus(EntryBox which)
{
    // The rows below an open box move up as it closes: a click that took the
    // focus from it closes it only once it is over, or its release would miss
    // the button it was pressed on.
    toolkit::WhenClickEnds(this, [this, which] {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || !box(which)->isAncestorOf(focused)) {
            sizeNameBox(which, toolkit::TwipsToPixels(kCollapsedHeight, this));
        }
    });
}

bool MatchEntryWindow::keyDown(EntryBox which, int key)
{
    if (which == B::Date && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        m_state.dayOffset += key == Qt::Key_Up ? 1 : -1;
        QLineEdit* date = line(which);
        // The arrows' own write does not count as a change, so each press moves
        // the shown date one day further.
        m_arrowWrite = true;
        date->setText(DateForOffset(QDate::currentDate(), m_state.dayOffset));
        m_arrowWrite = false;
        toolkit::SelectWholeText(date);
        return true;
    }
    if (which == B::Submit && key == Qt::Key_S) {
        submit();
        return true;
    }
    return false;
}

void MatchEntryWindow::submit()
{
    MatchEntry entry = gather();
    // A correction passes what the stored card held as it was; a new card is
    // checked whole.
    const std::optional<EntryFailure> failure
        = m_correcting ? CheckCorrectionEntry(entry, m_correctingCard) : CheckMatchEntry(entry);
    apply(entry);
    if (failure) {
        tell(failure->message);
        moveFocus(failure->focus);
        return;
    }
    if (m_correcting) {
        submitCorrection(entry);
        return;
    }
    const MatchEntry checked = entry; // the boxes as they stand before the store
    const ChangeUndoStack::Pending change = m_context.changes().begin();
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
        m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::submit"), error);
        return;
    }
    const MatchRecord stored = StoredRecordOf(entry);
    change.landed(QStringLiteral("the stored match ") + stored.first.team + QStringLiteral(" v ")
        + stored.second.team);
    resetAfterStore();
}

void MatchEntryWindow::startCorrection(std::int64_t id, const MatchRecord& stored)
{
    const MatchEntry entry = EntryOfStoredCard(stored);
    m_loading = true;
    apply(entry);
    // The toss list the team boxes make, the toss and the decision as stored.
    QComboBox* toss = dropDown(B::Toss);
    toss->clear();
    toss->addItems(
        TossListOnEntry(stored.series, stored.first.team, stored.second.team, entry.card.toss)
            .list);
    toss->setEditText(entry.card.toss);
    dropDown(B::Decision)->setEditText(stored.decision);
    m_loading = false;
    decisionChanged();
    m_correcting = id;
    m_correctingCard = stored;
    m_workLetGo = false;
    setWindowTitle(CorrectionTitle(stored));
    box(B::Submit)->setEnabled(true);
}

bool MatchEntryWindow::holdsTyping() const
{
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.field && def.box != B::Date && def.box != B::Decision
            && !boxText(def.box).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

void MatchEntryWindow::submitCorrection(MatchEntry& entry)
{
    const MatchEntry checked = entry;
    const ChangeUndoStack::Pending change = m_context.changes().begin();
    CorrectionOutcome outcome = CorrectionOutcome::NotFound;
    try {
        outcome = CorrectMatchCard(m_context.session(), *m_correcting, entry);
    } catch (const StoreError& error) {
        // The row is as it was; the boxes keep what was typed.
        apply(checked);
        tell(error.kind() == StoreError::Kind::Refused
                ? QStringLiteral("Your one of the data is too long.")
                : QStringLiteral("The match could not be corrected: ") + FailureReason(error)
                    + QStringLiteral(". Nothing was changed."));
        return;
    } catch (const std::exception& error) {
        apply(checked);
        m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::submitCorrection"), error);
        return;
    }
    switch (outcome) {
    case CorrectionOutcome::NotFound:
        tell(QStringLiteral("The match is no longer stored: nothing was changed."));
        break;
    case CorrectionOutcome::Unchanged:
        // Said, not reported as a correction: nothing was written.
        tell(QStringLiteral("Nothing was changed: the card is as it was stored."));
        break;
    case CorrectionOutcome::Corrected: {
        const MatchRecord corrected = StoredRecordOf(entry);
        change.landed(QStringLiteral("the correction of ") + corrected.first.team
            + QStringLiteral(" v ") + corrected.second.team);
        tell(QStringLiteral("Match Corrected."));
        break;
    }
    }
    endCorrection();
    clearForTheNextCard();
}

void MatchEntryWindow::clearForTheNextCard()
{
    // A clean Add form: nothing of the corrected card stays, its teams' headings
    // and its decision neither.
    m_loading = true;
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.field && def.kind != EntryBoxKind::DropDown) {
            setBoxText(def.box, QString());
        }
    }
    dropDown(B::Toss)->clear();
    dropDown(B::Toss)->setEditText(QString());
    dropDown(B::Decision)->setEditText(DecisionList().first());
    for (const EntryHeadingDef& def : MatchEntryHeadings()) {
        heading(def.heading)->setText(QString::fromLatin1(def.caption));
    }
    m_loading = false;
    box(B::Submit)->setEnabled(false);
    resetAfterStore();
}

void MatchEntryWindow::endCorrection()
{
    m_correcting.reset();
    setWindowTitle(QStringLiteral("Add [One Day International] Match Details....."));
}

void MatchEntryWindow::resetAfterStore()
{
    setBoxText(B::Series, QString());
    for (const EntryBoxDef& def : MatchEntryBoxes()) {
        if (def.field && def.kind != EntryBoxKind::DropDown && def.box != B::Date
            && def.box != B::Series && def.box != B::ManOfMatch) {
            setBoxText(def.box, QString());
        }
    }
    setBoxText(B::Date, text::DateText(QDate::currentDate()));
    m_state.dayOffset = 0;
    setBoxText(B::ManOfMatch, QString());
    setBoxText(B::Toss, QString());
    combo(B::Series)->clear();
    m_state.tossWinner.clear();
    m_state.tossLoser.clear();
    // No decision is in effect once the toss pair is emptied: the box shows the
    // one it starts with, as when the window opens.
    m_loading = true;
    dropDown(B::Decision)->setEditText(DecisionList().first());
    m_loading = false;
    try {
        FillEntryTeamNames(m_context.session().matches(), m_teamNames);
    } catch (const StoreError& error) {
        // The team list keeps the names it had; the match is stored.
        m_context.tellFailure(QStringLiteral("The team names could not be read again"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("MatchEntryWindow::resetAfterStore"), error);
    }
    moveFocus(B::Date);
}

bool MatchEntryWindow::mayClose()
{
    if (m_workLetGo || (!holdsTyping() && !m_correcting)) {
        return true;
    }
    // Asked once: the program's close and the window's own close that follows
    // it are one decision.
    m_workLetGo = m_context.messages().ask(
        QStringLiteral("The card typed here is not stored. Close it and lose what was typed?"),
        QStringLiteral("Message"));
    return m_workLetGo;
}

void MatchEntryWindow::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void MatchEntryWindow::hideEvent(QHideEvent* event)
{
    // The registry's helper gives the box the keyboard back once the window is
    // shown again; until then no other box may run its entry check.
    m_restoreBox = m_currentBox;
    QWidget::hideEvent(event);
}

bool MatchEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = m_boxOf.constFind(watched);
    if (it == m_boxOf.constEnd()) {
        return QWidget::eventFilter(watched, event);
    }
    const EntryBox which = it.value();
    const bool focusEvent = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (focusEvent && !FocusChangeCounts(qobject_cast<QWidget*>(watched))) {
        // The window is going (minimised, hidden): no check runs.
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        // Shown again: the keyboard goes back to the box it was in, whichever box
        // Qt gives the focus to first.
        if (const EntryBox restore = std::exchange(m_restoreBox, EntryBox::None);
            restore != EntryBox::None && restore != which) {
            moveFocus(restore);
            return true;
        }
        // The focus coming back to the box it left for a message box, the tip or
        // another window is no new entry into the box; a name box opens again.
        if (which == m_currentBox) {
            expandNameBox(which);
            break;
        }
        m_currentBox = which;
        if (gotFocus(which)) {
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // An open name box closes whenever the focus leaves it, also for another
        // window, so that it never lies over the card unattended.
        lostFocus(which);
        if (FocusLeavesTheBox(qobject_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event))
            && m_currentBox == which) {
            m_currentBox = EntryBox::None;
        }
        break;
    }
    case QEvent::KeyPress:
        if (keyDown(which, static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
