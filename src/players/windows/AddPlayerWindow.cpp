#include "AddPlayerWindow.h"

#include "app/toolkit/FocusEntryWatcher.h"
#include "app/toolkit/MessageService.h"
#include "app/toolkit/TabChain.h"
#include "app/toolkit/Toolkit.h"
#include "app/windows/AppContext.h"
#include "players/PlayerRecords.h"
#include "store/Session.h"
#include "store/StoreError.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zorek {

namespace {

QLabel* redHeading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    QPalette red = heading->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    heading->setPalette(red);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

} // namespace

AddPlayerWindow::AddPlayerWindow(AppContext& context)
    : m_context(context)
    , m_option1(new QRadioButton(QStringLiteral("First Time,I give info. about this player"), this))
    , m_option2(
          new QRadioButton(QStringLiteral("Not First Time,I give info. about this Player"), this))
    , m_command1(new QPushButton(QStringLiteral("&Submit"), this))
{
    setObjectName(WindowObjectName(WindowId::AddPlayer));
    setWindowTitle(QStringLiteral("Add Players Info."));
    setFont(toolkit::WorkingWindowFont());
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_option1->setChecked(true);

    auto* select = new QGroupBox(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("Frame1"));
    auto* selectLayout = new QHBoxLayout(select);
    selectLayout->addWidget(m_option1);
    selectLayout->addWidget(m_option2);

    auto* identity = new QFormLayout;
    identity->addRow(QStringLiteral("Name:"), makeCombo(QStringLiteral("Combo1"), true));
    identity->addRow(QStringLiteral("Nation:"), makeCombo(QStringLiteral("Combo2"), true));
    QLineEdit* dob = makeText(QStringLiteral("Text1"));
    dob->setToolTip(QStringLiteral(
        "The Format of Date of Birth is 'dd/mm/yyyy' .Enter Date of Birth or Age. "));
    identity->addRow(QStringLiteral("DOB or Age:"), dob);
    identity->addRow(QStringLiteral("Total Matches:"), makeText(QStringLiteral("Text3")));
    identity->addRow(QStringLiteral("Man of the Match:"), makeText(QStringLiteral("Text20")));

    auto* batting = new QFormLayout;
    batting->addRow(QStringLiteral("Hand:"), makeCombo(QStringLiteral("Combo3"), false));
    const std::pair<const char*, const char*> battingBoxes[]
        = { { "Total Inngs:", "Text4" }, { "Not Outs:", "Text5" }, { "Total Runs:", "Text8" },
              { "Average:", "Text6" }, { "Strk Rate:", "Text7" }, { "50 's:", "Text9" },
              { "100 's:", "Text10" }, { "Highest Score:", "Text11" } };
    for (const auto& [label, name] : battingBoxes) {
        batting->addRow(QString::fromLatin1(label), makeText(QString::fromLatin1(name)));
    }
    auto* bowling = new QFormLayout;
    bowling->addRow(QStringLiteral("Hand:"), makeCombo(QStringLiteral("Combo4"), false));
    const std::pair<const char*, const char*> bowlingBoxes[]
        = { { "Total Wkts:", "Text12" }, { "Average:", "Text13" }, { "Overs:", "Text14" },
              { "Maidens:", "Text2" }, { "Runs", "Text19" }, { "Economy:", "Text15" },
              { "5 's Wkts:", "Text16" }, { "Best Bowling:", "Text17" }, { "Catches:", "Text18" } };
    for (const auto& [label, name] : bowlingBoxes) {
        bowling->addRow(QString::fromLatin1(label), makeText(QString::fromLatin1(name)));
    }

    auto* left = new QVBoxLayout;
    left->addWidget(redHeading(QStringLiteral("Batting Performance"), this));
    left->addLayout(batting);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(redHeading(QStringLiteral("Bowling/Fielding Performance"), this));
    right->addLayout(bowling);
    right->addStretch();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(line);
    columns->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(select);
    layout->addLayout(identity);
    layout->addLayout(columns);
    layout->addWidget(m_command1, 0, Qt::AlignRight);

    // Tab follows the window from the top: the choice, the identity, the batting
    // column, the bowling column, Submit.
    QList<QWidget*> order { m_option1, m_option2 };
    for (const char* name : { "Combo1", "Combo2", "Text1", "Text3", "Text20", "Combo3", "Text4",
             "Text5", "Text8", "Text6", "Text7", "Text9", "Text10", "Text11", "Combo4", "Text12",
             "Text13", "Text14", "Text2", "Text19", "Text15", "Text16", "Text17", "Text18" }) {
        const QString box = QString::fromLatin1(name);
        order.append(m_combos.contains(box) ? static_cast<QWidget*>(m_combos.value(box))
                                            : m_texts.value(box));
    }
    order.append(m_command1);
    new TabChain(this, order);

    connect(m_command1, &QPushButton::clicked, this, &AddPlayerWindow::submit);
    connect(m_option2, &QRadioButton::clicked, this, [this] {
        // The window stays loaded with this choice; the update window takes over.
        // Once the click is over: an arrow key that chose the option gives it the
        // focus after the click, which would keep the keyboard in this window.
        QTimer::singleShot(0, this, [this] {
            m_context.windows().hide(WindowId::AddPlayer);
            m_context.windows().showNormal(WindowId::UpdatePlayer);
        });
    });
}

QLineEdit* AddPlayerWindow::makeText(const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    m_texts.insert(name, box);
    if (name != QStringLiteral("Text2") && name != QStringLiteral("Text20")) {
        connect(new FocusEntryWatcher(box), &FocusEntryWatcher::entered, this,
            [box] { toolkit::SelectWholeText(box); });
    }
    return box;
}

QComboBox* AddPlayerWindow::makeCombo(const QString& name, bool editable)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(editable);
    m_combos.insert(name, combo);
    if (editable) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        toolkit::KeepTypedText(combo);
        connect(new FocusEntryWatcher(combo), &FocusEntryWatcher::entered, this,
            [combo] { toolkit::SelectWholeText(combo->lineEdit()); });
    }
    return combo;
}

void AddPlayerWindow::load()
{
    m_context.applyBackColour(this);
    m_combos.value(QStringLiteral("Combo3"))
        ->addItems({ QStringLiteral("Select Any"), QStringLiteral("Right Hand Batsman"),
            QStringLiteral("Left Hand Batsman") });
    m_combos.value(QStringLiteral("Combo4"))
        ->addItems({ QStringLiteral("Select Any"), QStringLiteral("Right Hand Bowler"),
            QStringLiteral("Left Hand Bowler") });
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->resize(std::max(frame->sizeHint().width(), toolkit::TwipsToPixels(9000, this)),
            toolkit::TwipsToPixels(8445, this));
    }
}

QString AddPlayerWindow::text(const QString& name) const
{
    if (const QComboBox* combo = m_combos.value(name)) {
        return combo->currentText();
    }
    return m_texts.value(name)->text();
}

NewPlayerEntry AddPlayerWindow::entry() const
{
    NewPlayerEntry e;
    const auto t = [this](const char* name) { return text(QString::fromLatin1(name)); };
    e.name = t("Combo1");
    e.nation = t("Combo2");
    e.dobOrAge = t("Text1");
    e.matches = t("Text3");
    e.manOfMatch = t("Text20");
    e.batHand = t("Combo3");
    e.innings = t("Text4");
    e.notOuts = t("Text5");
    e.runs = t("Text8");
    e.average = t("Text6");
    e.strikeRate = t("Text7");
    e.fifties = t("Text9");
    e.hundreds = t("Text10");
    e.highest = t("Text11");
    e.bowlHand = t("Combo4");
    e.wickets = t("Text12");
    e.bowlAverage = t("Text13");
    e.overs = t("Text14");
    e.maidens = t("Text2");
    e.bowlRuns = t("Text19");
    e.economy = t("Text15");
    e.fives = t("Text16");
    e.best = t("Text17");
    e.catches = t("Text18");
    return e;
}

void AddPlayerWindow::submit()
{
    std::optional<QString> failure;
    try {
        failure = AddPlayer(m_context.session().players(), entry(), QDate::currentDate());
    } catch (const StoreError&) {
        failure = QStringLiteral("The player could not be stored.");
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("AddPlayerWindow::submit"), error);
        return;
    }
    if (failure) {
        m_context.messages().tell(*failure, QStringLiteral("Message"));
        return;
    }
    m_context.messages().tell(QStringLiteral("Info. Added"));
    m_combos.value(QStringLiteral("Combo1"))->setEditText(QString());
    m_combos.value(QStringLiteral("Combo2"))->setEditText(QString());
    // Every box empties, the man-of-the-match count too: the next player must
    // not inherit the one just stored.
    for (int number = 1; number <= 20; ++number) {
        m_texts.value(QStringLiteral("Text%1").arg(number))->clear();
    }
}

} // namespace zorek
