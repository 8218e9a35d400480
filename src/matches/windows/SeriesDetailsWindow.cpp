#include "SeriesDetailsWindow.h"

#include "matches/SeriesDetails.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/DistinctEntries.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace zorek {

namespace {

QString tipText()
{
    return QStringLiteral("This window is used to Add Series Information.") + u'\r'
        + QStringLiteral("Details like Winner,Man of the Series,Final Match etc...") + u'\r'
        + QStringLiteral("For making easy,You should select Last Match as the Final Match.");
}

QComboBox* editableCombo(const QString& name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Typed names stay typed; the window decides what the list holds.
    combo->setInsertPolicy(QComboBox::NoInsert);
    toolkit::KeepTypedText(combo); // the series and winner are compared exactly
    combo->setEditText(QStringLiteral(" "));
    return combo;
}

// Refills a combo box's list and leaves its text as it was.
void refill(QComboBox* combo, const toolkit::SharedDistinct& entries)
{
    const QString text = combo->currentText();
    toolkit::FillCombo(combo, entries);
    combo->setEditText(text);
}

} // namespace

SeriesDetailsWindow::SeriesDetailsWindow(AppContext& context, SeriesDetailsState& state)
    : m_context(context)
    , m_state(state)
    , m_label1(new QLabel(QStringLiteral("Series:"), this))
    , m_combo1(editableCombo(QStringLiteral("Combo1"), this))
    , m_label2(new QLabel(QStringLiteral("Man of the Series:"), this))
    , m_text1(new QLineEdit(QStringLiteral(" "), this))
    , m_label3(new QLabel(QStringLiteral("Winner:"), this))
    , m_combo2(editableCombo(QStringLiteral("Combo2"), this))
    , m_label4(new QLabel(QStringLiteral("Whcih is the Final:"), this))
    , m_list3(new QListWidget(this))
    , m_command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(WindowObjectName(WindowId::SeriesDetails));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(toolkit::WorkingWindowFont());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_list3->setObjectName(QStringLiteral("List3"));
    m_list3->setUniformItemSizes(true);
    m_command1->setObjectName(QStringLiteral("Command1"));
    toolkit::LabelFor(m_label1, m_combo1);
    toolkit::LabelFor(m_label2, m_text1);
    toolkit::LabelFor(m_label3, m_combo2);
    toolkit::LabelFor(m_label4, m_list3);
    // These two captions keep the default label colour under the back colour.
    toolkit::KeepOwnBackColour(m_label3);
    toolkit::KeepOwnBackColour(m_label4);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0, Qt::AlignTop);
    layout->addWidget(m_combo1, 0, 1);
    layout->addWidget(m_label2, 1, 0);
    layout->addWidget(m_text1, 1, 1);
    layout->addWidget(m_label3, 2, 0);
    layout->addWidget(m_combo2, 2, 1);
    layout->addWidget(m_label4, 3, 0, Qt::AlignTop);
    layout->addWidget(m_list3, 3, 1);
    layout->addWidget(m_command1, 4, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    setTabOrder(m_combo1, m_text1);
    setTabOrder(m_text1, m_combo2);
    setTabOrder(m_combo2, m_list3);
    setTabOrder(m_list3, m_command1);

    connect(new FocusEntryWatcher(m_combo1), &FocusEntryWatcher::entered, this,
        &SeriesDetailsWindow::seriesBoxFocused);
    connect(new FocusEntryWatcher(m_text1), &FocusEntryWatcher::entered, this,
        [this] { toolkit::SelectWholeText(m_text1); });
    connect(new FocusEntryWatcher(m_combo2), &FocusEntryWatcher::entered, this,
        &SeriesDetailsWindow::winnerBoxFocused);
    connect(new FocusEntryWatcher(m_list3), &FocusEntryWatcher::entered, this,
        &SeriesDetailsWindow::finalListFocused);
    connect(m_command1, &QPushButton::clicked, this, &SeriesDetailsWindow::save);
}

void SeriesDetailsWindow::load()
{
    m_context.tipText = tipText();
    m_context.applyBackColour(this);
    m_context.applyBackColour(m_label1);
    m_context.applyBackColour(m_label2);
    resize(toolkit::TwipsToPixels(8400, this), toolkit::TwipsToPixels(4800, this));
    try {
        OpenTable& matches = m_context.session().matches();
        matches.moveLast();
        matches.moveFirst();
        FillSeriesNames(matches, m_list1);
        FillWinnerTeams(matches, m_list2);
    } catch (const StoreError& error) {
        // Without the lists the boxes still take typed names.
        m_context.tellFailure(QStringLiteral("The lists of names could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("SeriesDetailsWindow::load"), error);
    }
}

void SeriesDetailsWindow::seriesBoxFocused()
{
    // Coming back to the box keeps the series chosen or typed there, so that the
    // facts go to it; a first visit offers the first series.
    const QString typed = m_combo1->currentText();
    // Each series made into a string only as the list shows it: a million matches
    // name a few hundred thousand.
    const auto series = std::make_shared<const SortedList::Distinct>(m_list1.distinct());
    toolkit::FillCombo(m_combo1, series);
    m_combo1->setEditText(series->contains(text::UpperCase(typed)) ? typed : series->at(0));
    toolkit::SelectWholeText(m_combo1->lineEdit());
    m_state.seriesTip.firstBoxFocused(m_context, this);
    m_combo1->setFocus();
}

void SeriesDetailsWindow::winnerBoxFocused()
{
    refill(m_combo2, std::make_shared<const SortedList::Distinct>(m_list2.distinct()));
}

void SeriesDetailsWindow::finalListFocused()
{
    m_list3->clear();
    m_finalIds.clear();
    std::vector<FinalChoice> choices;
    try {
        choices = SeriesFinalChoices(m_context.session().matches(), m_combo1->currentText());
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The series' matches could not be read"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("SeriesDetailsWindow::finalListFocused"), error);
        return;
    }
    if (choices.empty()) {
        m_context.messages().tell(QStringLiteral("No Matches Found."));
        m_combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const FinalChoice& choice : choices) {
        m_list3->addItem(choice.line);
        m_finalIds.push_back(choice.id);
    }
}

void SeriesDetailsWindow::focusBox(SeriesDetailsBox box)
{
    switch (box) {
    case SeriesDetailsBox::Series:
        m_combo1->setFocus(Qt::OtherFocusReason);
        break;
    case SeriesDetailsBox::ManOfSeries:
        m_text1->setFocus(Qt::OtherFocusReason);
        break;
    case SeriesDetailsBox::Winner:
        m_combo2->setFocus(Qt::OtherFocusReason);
        break;
    case SeriesDetailsBox::FinalList:
        m_list3->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void SeriesDetailsWindow::save()
{
    SeriesDetailsEntry entry;
    entry.series = m_combo1->currentText();
    entry.manOfSeries = m_text1->text();
    entry.winner = m_combo2->currentText();
    for (int i = 0; i < m_combo2->count(); ++i) {
        entry.winnerEntries.append(m_combo2->itemText(i));
    }
    const int line = m_list3->currentRow();
    if (line >= 0 && static_cast<std::size_t>(line) < m_finalIds.size()
        && !m_list3->selectedItems().isEmpty()) {
        entry.finalId = m_finalIds[static_cast<std::size_t>(line)];
    }

    std::optional<SeriesDetailsFailure> failure;
    const ChangeUndoStack::Pending change = m_context.changes().begin();
    try {
        failure = SaveSeriesDetails(m_context.session().matches(), entry);
    } catch (const StoreError& error) {
        // A failed write is told as one, never as a series not found.
        m_context.tellFailure(QStringLiteral("The series details could not be saved"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("SeriesDetailsWindow::save"), error);
        return;
    }
    m_text1->setText(entry.manOfSeries);
    m_combo2->setEditText(entry.winner);
    if (failure) {
        m_context.messages().tell(failure->message, failure->title);
        focusBox(failure->focus);
        return;
    }
    change.landed(QStringLiteral("the series details of ") + entry.series);
    m_context.messages().tell(SeriesDetailsUpdatedText(), QStringLiteral("Message"));
    m_context.windows().unloadLater(WindowId::SeriesDetails);
}

} // namespace zorek
