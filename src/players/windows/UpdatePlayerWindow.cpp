#include "UpdatePlayerWindow.h"

#include "players/PlayerRecords.h"
#include "store/FailureReason.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/DistinctEntries.h"
#include "ui/ElidedLabel.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/MessageService.h"
#include "ui/SimpleCombo.h"
#include "ui/TabChain.h"
#include "ui/Toolkit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorek {

namespace {

// The match's boxes: what each is, and the entry's text it holds.
struct UpdateBox
{
    const char* objectName;
    const char* caption;
    QString MatchUpdateEntry::*member;
    bool bowling; // in the right-hand column of figures
    bool keptAfterUpdate; // the date and the opponent serve the next player of the match
};

using E = MatchUpdateEntry;

// In the order Tab walks them, the names box coming after the date.
const UpdateBox kBoxes[] = {
    { "Text9", "Date:", &E::date, false, true },
    { "Text8", "Against:", &E::against, false, true },
    { "Text2", "Runs Scored:", &E::runsScored, false, false },
    { "Text1", "Balls Faced in this Match:", &E::ballsFaced, false, false },
    { "Text3", "Overs:", &E::overs, true, false },
    { "Text4", "Maidens:", &E::maidens, true, false },
    { "Text5", "Runs:", &E::runsConceded, true, false },
    { "Text6", "Wickets:", &E::wickets, true, false },
    { "Text7", "Catches:", &E::catches, true, false },
};

// The labels over the bowling figures; the first three show an update's outcome.
enum class Figure
{
    BowlAverage,
    Economy,
    Best,
    Five,
    Overs,
};
const char* const kFigures[] = { "BowlAvg", "Economy", "Best", "Five", "Overs" };

} // namespace

UpdatePlayerWindow::UpdatePlayerWindow(AppContext& context)
    : m_context(context)
    , m_playedOnlyBox(new QCheckBox(QStringLiteral("He played but did not bat and bowled."), this))
    , m_nameBox(new SimpleCombo(this))
    , m_notOutBox(new QCheckBox(QStringLiteral("Not Out"), this))
    , m_man(new QCheckBox(QStringLiteral("Man of the Match"), this))
    , m_updateButton(new QPushButton(QStringLiteral("Update"), this))
{
    setObjectName(WindowObjectName(WindowId::UpdatePlayer));
    setWindowTitle(QStringLiteral("Update Players Info."));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_playedOnlyBox, "Check1" },
        { m_nameBox, "Combo1" },
        { m_notOutBox, "Check2" },
        { m_man, "MAN" },
        { m_updateButton, "Command1" },
    });
    m_nameBox->setFixedHeight(toolkit::TwipsToPixels(1300, this));

    for (const UpdateBox& def : kBoxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(def.objectName));
        m_texts.push_back(box);
    }
    auto* match = new QFormLayout;
    auto* bowling = new QFormLayout;
    match->addRow(m_playedOnlyBox);
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        (kBoxes[i].bowling ? bowling : match)
            ->addRow(QString::fromLatin1(kBoxes[i].caption), m_texts[i]);
        if (i == 0) {
            auto* name = new QLabel(QStringLiteral("Name:"), this);
            toolkit::LabelFor(name, m_nameBox);
            match->addRow(name, m_nameBox);
        }
    }
    match->addRow(m_notOutBox);
    match->addRow(m_man);

    auto* figures = new QGridLayout;
    for (const char* name : kFigures) {
        auto* label = new toolkit::ElidedLabel(QStringLiteral("Label9"), this);
        label->setObjectName(QString::fromLatin1(name));
        figures->addWidget(label, 0, static_cast<int>(m_figures.size()));
        m_figures.push_back(label);
    }
    auto* right = new QVBoxLayout;
    right->addLayout(figures);
    right->addLayout(bowling);
    right->addStretch();
    right->addWidget(m_updateButton, 0, Qt::AlignRight);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setLineWidth(2);
    QPalette yellow = line->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    line->setPalette(yellow);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(match, 1);
    layout->addWidget(line);
    layout->addLayout(right, 1);

    // Tab follows the window: the match and the player on the left, the figures
    // on the right, then Update.
    QList<QWidget*> order { m_playedOnlyBox, m_texts[0], m_nameBox };
    for (std::size_t i = 1; i < std::size(kBoxes); ++i) {
        if (kBoxes[i].bowling && !kBoxes[i - 1].bowling) {
            order << m_notOutBox << m_man;
        }
        order.append(m_texts[i]);
    }
    order.append(m_updateButton);
    new TabChain(this, order);

    connect(new FocusEntryWatcher(m_nameBox->lineEdit()), &FocusEntryWatcher::entered, this,
        &UpdatePlayerWindow::nameBoxFocused);
    QLineEdit* date = m_texts[0];
    connect(new FocusEntryWatcher(date), &FocusEntryWatcher::entered, this,
        [date] { toolkit::SelectWholeText(date); });
    connect(m_updateButton, &QPushButton::clicked, this, &UpdatePlayerWindow::update);
}

QLineEdit* UpdatePlayerWindow::textBox(const QString& name) const
{
    return toolkit::Named(m_texts, name);
}

QLabel* UpdatePlayerWindow::figureLabel(const QString& name) const
{
    return toolkit::Named(m_figures, name);
}

void UpdatePlayerWindow::load()
{
    try {
        FillPlayerNames(m_context.session().players(), m_playerNames);
    } catch (const StoreError& error) {
        m_playerNames.clear();
        m_context.tellFailure(QStringLiteral("The players' names could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("UpdatePlayerWindow::load"), error);
        m_playerNames.clear();
    }
}

void UpdatePlayerWindow::nameBoxFocused()
{
    toolkit::OfferDistinct(m_nameBox, m_playerNames.distinct(false));
    // A name already in the box stays (so re-entering never swaps the player);
    // the box emptied by an update stays empty, so that a second press of Update
    // reaches nobody. Only a first visit offers the first name.
    if (m_nameBox->text().isEmpty() && !m_emptiedByUpdate) {
        m_nameBox->setText(m_nameBox->itemText(0));
    }
    m_emptiedByUpdate = false;
    m_nameBox->setFocus();
}

void UpdatePlayerWindow::update()
{
    MatchUpdateEntry entry;
    entry.name = m_nameBox->text();
    entry.onlyPlayed = m_playedOnlyBox->isChecked();
    entry.notOut = m_notOutBox->isChecked();
    entry.manOfMatch = m_man->isChecked();
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        entry.*kBoxes[i].member = m_texts[i]->text();
    }

    MatchUpdateResult result;
    const ChangeUndoStack::Pending change = m_context.changes().begin();
    try {
        result = UpdatePlayer(m_context.session().players(), entry);
    } catch (const StoreError& error) {
        result.failure
            = QStringLiteral("The player could not be updated: ") + FailureReason(error) + u'.';
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("UpdatePlayerWindow::update"), error);
        return;
    }
    if (result.failure) {
        m_context.messages().tell(*result.failure, QStringLiteral("Message"));
        return;
    }
    if (!entry.onlyPlayed) {
        m_figures[static_cast<std::size_t>(Figure::BowlAverage)]->setText(result.bowlAverage);
        m_figures[static_cast<std::size_t>(Figure::Economy)]->setText(result.economy);
        if (!result.bestRuns.isEmpty()) {
            m_figures[static_cast<std::size_t>(Figure::Best)]->setText(result.bestRuns);
        }
    }
    change.landed(QStringLiteral("the update of ") + entry.name.trimmed());
    m_context.messages().tell(QStringLiteral("Updated"));
    // The match's figures go, so that a second click cannot count the match
    // again; the date and the opponent stay for the next player of the match.
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        if (!kBoxes[i].keptAfterUpdate) {
            m_texts[i]->clear();
        }
    }
    m_playedOnlyBox->setChecked(false);
    m_notOutBox->setChecked(false);
    m_man->setChecked(false);
    m_nameBox->setText(QString());
    m_emptiedByUpdate = true;
    m_nameBox->setFocus(Qt::OtherFocusReason);
}

} // namespace zorek
