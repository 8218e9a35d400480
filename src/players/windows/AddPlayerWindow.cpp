#include "AddPlayerWindow.h"

#include "players/PlayerRecords.h"
#include "store/FailureReason.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/MessageService.h"
#include "ui/TabChain.h"
#include "ui/Toolkit.h"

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

// How a box takes its text.
enum class Kind
{
    Text,
    EditableList, // a drop-down that also takes what is typed (name, nation)
    Choice, // a drop-down of fixed entries (the hands)
};

// Where a box stands: the player, his batting, his bowling and fielding.
enum class Group
{
    Identity,
    Batting,
    Bowling,
};

struct AddBox
{
    const char* objectName;
    const char* caption;
    QString NewPlayerEntry::*member;
    Kind kind;
    Group group;
    bool selectOnEntry; // entering the box selects its text, so typing replaces it
};

using E = NewPlayerEntry;

// The boxes in the order Tab walks them, top to bottom, batting before bowling.
const AddBox kBoxes[] = {
    { "Combo1", "Name:", &E::name, Kind::EditableList, Group::Identity, true },
    { "Combo2", "Nation:", &E::nation, Kind::EditableList, Group::Identity, true },
    { "Text1", "DOB or Age:", &E::dobOrAge, Kind::Text, Group::Identity, true },
    { "Text3", "Total Matches:", &E::matches, Kind::Text, Group::Identity, true },
    { "Text20", "Man of the Match:", &E::manOfMatch, Kind::Text, Group::Identity, false },
    { "Combo3", "Hand:", &E::batHand, Kind::Choice, Group::Batting, false },
    { "Text4", "Total Inngs:", &E::innings, Kind::Text, Group::Batting, true },
    { "Text5", "Not Outs:", &E::notOuts, Kind::Text, Group::Batting, true },
    { "Text8", "Total Runs:", &E::runs, Kind::Text, Group::Batting, true },
    { "Text6", "Average:", &E::average, Kind::Text, Group::Batting, true },
    { "Text7", "Strk Rate:", &E::strikeRate, Kind::Text, Group::Batting, true },
    { "Text9", "50 's:", &E::fifties, Kind::Text, Group::Batting, true },
    { "Text10", "100 's:", &E::hundreds, Kind::Text, Group::Batting, true },
    { "Text11", "Highest Score:", &E::highest, Kind::Text, Group::Batting, true },
    { "Combo4", "Hand:", &E::bowlHand, Kind::Choice, Group::Bowling, false },
    { "Text12", "Total Wkts:", &E::wickets, Kind::Text, Group::Bowling, true },
    { "Text13", "Average:", &E::bowlAverage, Kind::Text, Group::Bowling, true },
    { "Text14", "Overs:", &E::overs, Kind::Text, Group::Bowling, true },
    { "Text2", "Maidens:", &E::maidens, Kind::Text, Group::Bowling, false },
    { "Text19", "Runs", &E::bowlRuns, Kind::Text, Group::Bowling, true },
    { "Text15", "Economy:", &E::economy, Kind::Text, Group::Bowling, true },
    { "Text16", "5 's Wkts:", &E::fives, Kind::Text, Group::Bowling, true },
    { "Text17", "Best Bowling:", &E::best, Kind::Text, Group::Bowling, true },
    { "Text18", "Catches:", &E::catches, Kind::Text, Group::Bowling, true },
};

QString boxText(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        return combo->currentText();
    }
    return qobject_cast<QLineEdit*>(box)->text();
}

} // namespace

AddPlayerWindow::AddPlayerWindow(AppContext& context)
    : m_context(context)
    , m_firstTimeOption(
          new QRadioButton(QStringLiteral("First Time,I give info. about this player"), this))
    , m_notFirstTimeOption(
          new QRadioButton(QStringLiteral("Not First Time,I give info. about this Player"), this))
    , m_submitButton(new QPushButton(QStringLiteral("&Submit"), this))
{
    setObjectName(WindowObjectName(WindowId::AddPlayer));
    setWindowTitle(QStringLiteral("Add Players Info."));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_firstTimeOption, "Option1" },
        { m_notFirstTimeOption, "Option2" },
        { m_submitButton, "Command1" },
    });
    m_firstTimeOption->setChecked(true);

    auto* select = new QGroupBox(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("Frame1"));
    auto* selectLayout = new QHBoxLayout(select);
    selectLayout->addWidget(m_firstTimeOption);
    selectLayout->addWidget(m_notFirstTimeOption);

    buildBoxes();
    auto* identity = new QFormLayout;
    auto* batting = new QFormLayout;
    auto* bowling = new QFormLayout;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        QFormLayout* form = kBoxes[i].group == Group::Identity ? identity
            : kBoxes[i].group == Group::Batting                ? batting
                                                               : bowling;
        form->addRow(QString::fromLatin1(kBoxes[i].caption), m_boxes[i]);
        // Both columns have a "Hand:"; a screen reader says whose.
        const QString caption = QString::fromLatin1(kBoxes[i].caption).chopped(1).trimmed();
        toolkit::NameForScreenReader(m_boxes[i],
            caption != u"Hand"                      ? caption
                : kBoxes[i].group == Group::Batting ? QStringLiteral("Batting hand")
                                                    : QStringLiteral("Bowling hand"));
    }
    box(&E::dobOrAge)
        ->setToolTip(QStringLiteral(
            "The Format of Date of Birth is 'dd/mm/yyyy' .Enter Date of Birth or Age. "));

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
    layout->addWidget(m_submitButton, 0, Qt::AlignRight);

    // Tab follows the window from the top: the choice, the identity, the batting
    // column, the bowling column, Submit.
    QList<QWidget*> order { m_firstTimeOption, m_notFirstTimeOption };
    order.append(QList<QWidget*>(m_boxes.begin(), m_boxes.end()));
    order.append(m_submitButton);
    new TabChain(this, order);

    connect(m_submitButton, &QPushButton::clicked, this, &AddPlayerWindow::submit);
    connect(m_notFirstTimeOption, &QRadioButton::clicked, this, [this] {
        // The window stays loaded with this choice; the update window takes over.
        // Once the click is over: an arrow key that chose the option gives it the
        // focus after the click, which would keep the keyboard in this window.
        QTimer::singleShot(0, this, [this] {
            m_context.windows().hide(WindowId::AddPlayer);
            m_context.windows().showNormal(WindowId::UpdatePlayer);
        });
    });
}

void AddPlayerWindow::buildBoxes()
{
    for (const AddBox& def : kBoxes) {
        QWidget* widget = nullptr;
        QLineEdit* selected = nullptr;
        if (def.kind == Kind::Text) {
            auto* line = new QLineEdit(this);
            widget = selected = line;
        } else {
            auto* combo = new QComboBox(this);
            combo->setEditable(def.kind == Kind::EditableList);
            if (combo->isEditable()) {
                combo->setInsertPolicy(QComboBox::NoInsert);
                toolkit::KeepTypedText(combo);
                selected = combo->lineEdit();
            }
            widget = combo;
        }
        widget->setObjectName(QString::fromLatin1(def.objectName));
        if (def.selectOnEntry && selected != nullptr) {
            connect(new FocusEntryWatcher(widget), &FocusEntryWatcher::entered, this,
                [selected] { toolkit::SelectWholeText(selected); });
        }
        m_boxes.push_back(widget);
    }
}

QWidget* AddPlayerWindow::box(QString NewPlayerEntry::*member) const
{
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        if (kBoxes[i].member == member) {
            return m_boxes[i];
        }
    }
    return nullptr;
}

QLineEdit* AddPlayerWindow::textBox(const QString& name) const
{
    return qobject_cast<QLineEdit*>(toolkit::Named(m_boxes, name));
}

QComboBox* AddPlayerWindow::comboBox(const QString& name) const
{
    return qobject_cast<QComboBox*>(toolkit::Named(m_boxes, name));
}

void AddPlayerWindow::load()
{
    m_context.applyBackColour(this);
    qobject_cast<QComboBox*>(box(&E::batHand))
        ->addItems({ QStringLiteral("Select Any"), QStringLiteral("Right Hand Batsman"),
            QStringLiteral("Left Hand Batsman") });
    qobject_cast<QComboBox*>(box(&E::bowlHand))
        ->addItems({ QStringLiteral("Select Any"), QStringLiteral("Right Hand Bowler"),
            QStringLiteral("Left Hand Bowler") });
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->resize(std::max(frame->sizeHint().width(), toolkit::TwipsToPixels(9000, this)),
            toolkit::TwipsToPixels(8445, this));
    }
}

NewPlayerEntry AddPlayerWindow::entry() const
{
    NewPlayerEntry e;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        e.*kBoxes[i].member = boxText(m_boxes[i]);
    }
    return e;
}

void AddPlayerWindow::submit()
{
    std::optional<AddFailure> failure;
    const ChangeUndoStack::Pending change = m_context.changes().begin();
    const QString name = entry().name.trimmed();
    try {
        failure = AddPlayer(m_context.session().players(), entry(), QDate::currentDate());
    } catch (const StoreError& error) {
        failure = AddFailure { QStringLiteral("The player could not be stored: ")
            + FailureReason(error) + u'.' };
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("AddPlayerWindow::submit"), error);
        return;
    }
    if (failure) {
        m_context.messages().tell(failure->message, QStringLiteral("Message"));
        // The next typing goes into the box at fault.
        if (QWidget* wrong = box(failure->box)) {
            wrong->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    change.landed(QStringLiteral("the new player ") + name);
    m_context.messages().tell(QStringLiteral("Info. Added"));
    // Every box empties, the man-of-the-match count too: the next player must
    // not inherit the one just stored. The hands stay as chosen.
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        if (kBoxes[i].kind == Kind::EditableList) {
            qobject_cast<QComboBox*>(m_boxes[i])->setEditText(QString());
        } else if (kBoxes[i].kind == Kind::Text) {
            qobject_cast<QLineEdit*>(m_boxes[i])->clear();
        }
    }
    // Ready for the next player's name.
    box(&E::name)->setFocus(Qt::OtherFocusReason);
}

} // namespace zorek
