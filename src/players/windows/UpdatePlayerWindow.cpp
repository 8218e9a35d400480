#include "UpdatePlayerWindow.h"

#include "app/toolkit/ElidedLabel.h"
#include "app/toolkit/FocusEntryWatcher.h"
#include "app/toolkit/MessageService.h"
#include "app/toolkit/SimpleCombo.h"
#include "app/toolkit/TabChain.h"
#include "app/toolkit/Toolkit.h"
#include "app/windows/AppContext.h"
#include "players/PlayerRecords.h"
#include "store/Session.h"
#include "store/StoreError.h"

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

UpdatePlayerWindow::UpdatePlayerWindow(AppContext& context)
    : m_context(context)
    , m_check1(new QCheckBox(QStringLiteral("He played but did not bat and bowled."), this))
    , m_combo1(new SimpleCombo(this))
    , m_check2(new QCheckBox(QStringLiteral("Not Out"), this))
    , m_man(new QCheckBox(QStringLiteral("Man of the Match"), this))
    , m_command1(new QPushButton(QStringLiteral("Update"), this))
{
    setObjectName(WindowObjectName(WindowId::UpdatePlayer));
    setWindowTitle(QStringLiteral("Update Players Info."));
    setFont(toolkit::WorkingWindowFont());
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setFixedHeight(toolkit::TwipsToPixels(1300, this));
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_man->setObjectName(QStringLiteral("MAN"));
    m_command1->setObjectName(QStringLiteral("Command1"));

    auto* match = new QFormLayout;
    match->addRow(m_check1);
    match->addRow(QStringLiteral("Date:"), makeText(QStringLiteral("Text9")));
    match->addRow(QStringLiteral("Name:"), m_combo1);
    match->addRow(QStringLiteral("Against:"), makeText(QStringLiteral("Text8")));
    match->addRow(QStringLiteral("Runs Scored:"), makeText(QStringLiteral("Text2")));
    match->addRow(QStringLiteral("Balls Faced in this Match:"), makeText(QStringLiteral("Text1")));
    match->addRow(m_check2);
    match->addRow(m_man);

    auto* figures = new QGridLayout;
    const char* const labels[] = { "BowlAvg", "Economy", "Best", "Five", "Overs" };
    for (int i = 0; i < 5; ++i) {
        auto* label = new toolkit::ElidedLabel(QStringLiteral("Label9"), this);
        label->setObjectName(QString::fromLatin1(labels[i]));
        m_labels.insert(label->objectName(), label);
        figures->addWidget(label, 0, i);
    }
    auto* bowling = new QFormLayout;
    bowling->addRow(QStringLiteral("Overs:"), makeText(QStringLiteral("Text3")));
    bowling->addRow(QStringLiteral("Maidens:"), makeText(QStringLiteral("Text4")));
    bowling->addRow(QStringLiteral("Runs:"), makeText(QStringLiteral("Text5")));
    bowling->addRow(QStringLiteral("Wickets:"), makeText(QStringLiteral("Text6")));
    bowling->addRow(QStringLiteral("Catches:"), makeText(QStringLiteral("Text7")));
    auto* right = new QVBoxLayout;
    right->addLayout(figures);
    right->addLayout(bowling);
    right->addStretch();
    right->addWidget(m_command1, 0, Qt::AlignRight);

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
    QList<QWidget*> order { m_check1, m_texts.value(QStringLiteral("Text9")), m_combo1 };
    for (const char* name : { "Text8", "Text2", "Text1" }) {
        order.append(m_texts.value(QString::fromLatin1(name)));
    }
    order << m_check2 << m_man;
    for (const char* name : { "Text3", "Text4", "Text5", "Text6", "Text7" }) {
        order.append(m_texts.value(QString::fromLatin1(name)));
    }
    order.append(m_command1);
    new TabChain(this, order);

    connect(new FocusEntryWatcher(m_combo1->lineEdit()), &FocusEntryWatcher::entered, this,
        &UpdatePlayerWindow::nameBoxFocused);
    connect(new FocusEntryWatcher(m_texts.value(QStringLiteral("Text9"))),
        &FocusEntryWatcher::entered, this,
        [this] { toolkit::SelectWholeText(m_texts.value(QStringLiteral("Text9"))); });
    connect(m_command1, &QPushButton::clicked, this, &UpdatePlayerWindow::update);
}

QLineEdit* UpdatePlayerWindow::makeText(const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    m_texts.insert(name, box);
    return box;
}

void UpdatePlayerWindow::load()
{
    try {
        FillPlayerNames(m_context.session().players(), m_list1);
    } catch (const StoreError&) {
        m_list1.clear();
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("UpdatePlayerWindow::load"), error);
        m_list1.clear();
    }
}

void UpdatePlayerWindow::nameBoxFocused()
{
    const QStringList names = UniqueEntries(m_list1);
    m_combo1->clear();
    m_combo1->addItems(names);
    // A name already in the box stays (so re-entering never swaps the player);
    // the box emptied by an update stays empty, so that a second press of Update
    // reaches nobody. Only a first visit offers the first name.
    if (m_combo1->text().isEmpty() && !m_emptiedByUpdate) {
        m_combo1->setText(names.value(0));
    }
    m_emptiedByUpdate = false;
    m_combo1->setFocus();
}

void UpdatePlayerWindow::update()
{
    MatchUpdateEntry entry;
    const auto t
        = [this](const char* name) { return m_texts.value(QString::fromLatin1(name))->text(); };
    entry.name = m_combo1->text();
    entry.onlyPlayed = m_check1->isChecked();
    entry.date = t("Text9");
    entry.against = t("Text8");
    entry.runsScored = t("Text2");
    entry.ballsFaced = t("Text1");
    entry.notOut = m_check2->isChecked();
    entry.manOfMatch = m_man->isChecked();
    entry.overs = t("Text3");
    entry.maidens = t("Text4");
    entry.runsConceded = t("Text5");
    entry.wickets = t("Text6");
    entry.catches = t("Text7");

    MatchUpdateResult result;
    try {
        result = UpdatePlayer(m_context.session().players(), entry);
    } catch (const StoreError&) {
        result.failure = QStringLiteral("The player could not be updated.");
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("UpdatePlayerWindow::update"), error);
        return;
    }
    if (result.failure) {
        m_context.messages().tell(*result.failure, QStringLiteral("Message"));
        return;
    }
    if (!entry.onlyPlayed) {
        m_labels.value(QStringLiteral("BowlAvg"))->setText(result.bowlAverage);
        m_labels.value(QStringLiteral("Economy"))->setText(result.economy);
        if (!result.bestRuns.isEmpty()) {
            m_labels.value(QStringLiteral("Best"))->setText(result.bestRuns);
        }
    }
    m_context.messages().tell(QStringLiteral("Updated"));
    // The match's figures go, so that a second click cannot count the match
    // again; the date and the opponent stay for the next player of the match.
    for (const char* name : { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7" }) {
        m_texts.value(QString::fromLatin1(name))->clear();
    }
    m_check1->setChecked(false);
    m_check2->setChecked(false);
    m_man->setChecked(false);
    m_combo1->setText(QString());
    m_emptiedByUpdate = true;
    m_combo1->setFocus(Qt::OtherFocusReason);
}

} // namespace zorek
