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
    , m_seriesLabel(new QLabel(QStringLiteral("Series:"), this))
    , m_seriesBox(editableCombo(QStringLiteral("Combo1"), this))
    , m_manOfSeriesLabel(new QLabel(QStringLiteral("Man of the Series:"), this))
    , m_manOfSeriesBox(new QLineEdit(QStringLiteral(" "), this))
    , m_winnerLabel(new QLabel(QStringLiteral("Winner:"), this))
    , m_winnerBox(editableCombo(QStringLiteral("Combo2"), this))
    , m_finalLabel(new QLabel(QStringLiteral("Whcih is the Final:"), this))
    , m_finalList(new QListWidget(this))
    , m_okButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(WindowObjectName(WindowId::SeriesDetails));
    setWindowTitle(QStringLiteral("Form2"));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_seriesLabel, "Label1" },
        { m_manOfSeriesLabel, "Label2" },
        { m_winnerLabel, "Label3" },
        { m_finalLabel, "Label4" },
        { m_manOfSeriesBox, "Text1" },
        { m_finalList, "List3" },
        { m_okButton, "Command1" },
    });
    m_finalList->setUniformItemSizes(true);
    toolkit::LabelFor(m_seriesLabel, m_seriesBox);
    toolkit::LabelFor(m_manOfSeriesLabel, m_manOfSeriesBox);
    toolkit::LabelFor(m_winnerLabel, m_winnerBox);
    toolkit::LabelFor(m_finalLabel, m_finalList);
    // These two captions keep the default label colour under the back colour.
    toolkit::KeepOwnBackColour(m_winnerLabel);
    toolkit::KeepOwnBackColour(m_finalLabel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_seriesLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(m_seriesBox, 0, 1);
    layout->addWidget(m_manOfSeriesLabel, 1, 0);
    layout->addWidget(m_manOfSeriesBox, 1, 1);
    layout->addWidget(m_winnerLabel, 2, 0);
    layout->addWidget(m_winnerBox, 2, 1);
    layout->addWidget(m_finalLabel, 3, 0, Qt::AlignTop);
    layout->addWidget(m_finalList, 3, 1);
    layout->addWidget(m_okButton, 4, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    setTabOrder(m_seriesBox, m_manOfSeriesBox);
    setTabOrder(m_manOfSeriesBox, m_winnerBox);
    setTabOrder(m_winnerBox, m_finalList);
    setTabOrder(m_finalList, m_okButton);

    connect(new FocusEntryWatcher(m_seriesBox), &FocusEntryWatcher::entered, this,
        &SeriesDetailsWindow::seriesBoxFocused);
    connect(new FocusEntryWatcher(m_manOfSeriesBox), &FocusEntryWatcher::entered, this, [this] {
        showStoredFacts();
        toolkit::SelectWholeText(m_manOfSeriesBox);
    });
    connect(new FocusEntryWatcher(m_winnerBox), &FocusEntryWatcher::entered, this,
        &SeriesDetailsWindow::winnerBoxFocused);
    connect(new FocusEntryWatcher(m_finalList), &FocusEntryWatcher::entered, this,
        &SeriesDetailsWindow::finalListFocused);
    connect(m_okButton, &QPushButton::clicked, this, &SeriesDetailsWindow::save);
}

void SeriesDetailsWindow::load()
{
    m_context.tipText = tipText();
    m_context.applyBackColour(this);
    m_context.applyBackColour(m_seriesLabel);
    m_context.applyBackColour(m_manOfSeriesLabel);
    resize(toolkit::TwipsToPixels(8400, this), toolkit::TwipsToPixels(4800, this));
    try {
        OpenTable& matches = m_context.session().matches();
        matches.moveLast();
        matches.moveFirst();
        FillSeriesNames(matches, m_seriesNames);
        FillWinnerTeams(matches, m_teamNames);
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
    const QString typed = m_seriesBox->currentText();
    // Each series made into a string only as the list shows it: a million matches
    // name a few hundred thousand.
    const auto series = std::make_shared<const SortedList::Distinct>(m_seriesNames.distinct());
    toolkit::FillCombo(m_seriesBox, series);
    m_seriesBox->setEditText(series->contains(text::UpperCase(typed)) ? typed : series->at(0));
    toolkit::SelectWholeText(m_seriesBox->lineEdit());
    m_state.seriesTip.firstBoxFocused(m_context, this);
    m_seriesBox->setFocus();
}

void SeriesDetailsWindow::winnerBoxFocused()
{
    showStoredFacts();
    refill(m_winnerBox, std::make_shared<const SortedList::Distinct>(m_teamNames.distinct()));
}

void SeriesDetailsWindow::showStoredFacts()
{
    const QString series = m_seriesBox->currentText();
    if (series == m_factsShownFor) {
        return; // what the operator typed since stays
    }
    m_factsShownFor = series;
    std::optional<StoredSeriesFacts> facts;
    try {
        facts = SeriesFactsOf(m_context.session().matches(), series);
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The series' facts could not be read"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("SeriesDetailsWindow::showStoredFacts"), error);
        return;
    }
    // Where none are recorded the boxes hold the blank they start with.
    const auto shown
        = [](const QString& value) { return value.isEmpty() ? QStringLiteral(" ") : value; };
    m_manOfSeriesBox->setText(shown(facts ? facts->manOfSeries : QString()));
    m_winnerBox->setEditText(shown(facts ? facts->winner : QString()));
    fillFinalList();
}

bool SeriesDetailsWindow::fillFinalList()
{
    m_finalList->clear();
    m_finalIds.clear();
    std::vector<FinalChoice> choices;
    try {
        choices = SeriesFinalChoices(m_context.session().matches(), m_seriesBox->currentText());
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The series' matches could not be read"), error);
        return false;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("SeriesDetailsWindow::fillFinalList"), error);
        return false;
    }
    for (const FinalChoice& choice : choices) {
        m_finalList->addItem(choice.line);
        m_finalIds.push_back(choice.id);
        if (choice.final) {
            m_finalList->setCurrentRow(m_finalList->count() - 1);
        }
    }
    return !choices.empty();
}

void SeriesDetailsWindow::finalListFocused()
{
    showStoredFacts();
    // The line chosen stays chosen when the keyboard comes back to the list.
    const int chosen = m_finalList->currentRow();
    const bool chosenSelected = !m_finalList->selectedItems().isEmpty();
    if (!fillFinalList()) {
        m_context.messages().tell(QStringLiteral("No Matches Found."));
        m_seriesBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (chosenSelected && chosen >= 0 && chosen < m_finalList->count()) {
        m_finalList->setCurrentRow(chosen);
    }
}

void SeriesDetailsWindow::focusBox(SeriesDetailsBox box)
{
    switch (box) {
    case SeriesDetailsBox::Series:
        m_seriesBox->setFocus(Qt::OtherFocusReason);
        break;
    case SeriesDetailsBox::ManOfSeries:
        m_manOfSeriesBox->setFocus(Qt::OtherFocusReason);
        break;
    case SeriesDetailsBox::Winner:
        m_winnerBox->setFocus(Qt::OtherFocusReason);
        break;
    case SeriesDetailsBox::FinalList:
        m_finalList->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void SeriesDetailsWindow::save()
{
    SeriesDetailsEntry entry;
    entry.series = m_seriesBox->currentText();
    entry.manOfSeries = m_manOfSeriesBox->text();
    entry.winner = m_winnerBox->currentText();
    for (int i = 0; i < m_winnerBox->count(); ++i) {
        entry.winnerEntries.append(m_winnerBox->itemText(i));
    }
    const int line = m_finalList->currentRow();
    if (line >= 0 && static_cast<std::size_t>(line) < m_finalIds.size()
        && !m_finalList->selectedItems().isEmpty()) {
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
    m_manOfSeriesBox->setText(entry.manOfSeries);
    m_winnerBox->setEditText(entry.winner);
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
