#include "PlayerSearchWindow.h"

#include "PlayerCardWindow.h"
#include "players/PlayerRecords.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/MessageService.h"
#include "ui/SimpleCombo.h"
#include "ui/Toolkit.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zorek {

namespace {

constexpr int kClosedBoxHeight = 285;
constexpr int kOpenBoxHeight = 1030;

} // namespace

PlayerSearchWindow::PlayerSearchWindow(AppContext& context)
    : m_context(context)
    , m_battingOption(new QRadioButton(QStringLiteral("Batting"), this))
    , m_bowlingOption(new QRadioButton(QStringLiteral("Bowling"), this))
    , m_allOption(new QRadioButton(QStringLiteral("All"), this))
    , m_nameBox(new SimpleCombo(this))
    , m_searchButton(new QPushButton(QStringLiteral("&Search"), this))
{
    setObjectName(WindowObjectName(WindowId::PlayerSearch));
    setWindowTitle(QStringLiteral("Search Players'"));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_battingOption, "Option1" },
        { m_bowlingOption, "Option2" },
        { m_allOption, "Option3" },
        { m_nameBox, "Combo1" },
        { m_searchButton, "Command1" },
    });
    m_battingOption->setChecked(true);
    m_nameBox->setText(QStringLiteral(" "));
    m_nameBox->setFixedHeight(toolkit::TwipsToPixels(kClosedBoxHeight, this));

    auto* frame = new QGroupBox(QStringLiteral("Search Performace For"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QHBoxLayout(frame);
    options->addWidget(m_battingOption);
    options->addWidget(m_bowlingOption);
    options->addWidget(m_allOption);

    auto* label = new QLabel(QStringLiteral("Player:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    toolkit::LabelFor(label, m_nameBox);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0, 1, 3);
    layout->addWidget(label, 1, 0, Qt::AlignTop);
    layout->addWidget(m_nameBox, 1, 1, Qt::AlignTop);
    layout->addWidget(m_searchButton, 1, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    m_nameBox->lineEdit()->installEventFilter(this);
    connect(m_searchButton, &QPushButton::clicked, this, &PlayerSearchWindow::search);
}

void PlayerSearchWindow::load()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame != nullptr) {
        toolkit::RemoveMaximiseButton(frame);
        const int mainWidth = toolkit::MainWindowWidth(frame, 0);
        // Tall enough for the player box with its list open, which the window's
        // edge would otherwise cut.
        const int opening = toolkit::TwipsToPixels(kOpenBoxHeight, this)
            - toolkit::TwipsToPixels(kClosedBoxHeight, this);
        const int height = std::max(
            toolkit::TwipsToPixels(2400, this), frame->sizeHint().height() + std::max(opening, 0));
        frame->setGeometry(std::max(0, mainWidth - toolkit::TwipsToPixels(10270, this)),
            toolkit::TwipsToPixels(5600, this), toolkit::TwipsToPixels(5550, this), height);
    }
    // The operator comes to type a name.
    m_nameBox->setFocus();
    try {
        m_nameBox->addItems(FillPlayerNames(m_context.session().players(), m_names));
    } catch (const StoreError& error) {
        // The box still takes a typed name.
        m_context.tellFailure(QStringLiteral("The players' names could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("PlayerSearchWindow::load"), error);
    }
}

void PlayerSearchWindow::search()
{
    const PlayerCardWindow::Rows rows = m_battingOption->isChecked()
        ? PlayerCardWindow::Rows::Batting
        : m_bowlingOption->isChecked() ? PlayerCardWindow::Rows::Bowling
                                       : PlayerCardWindow::Rows::All;
    std::optional<PlayerCard> card;
    try {
        card = ShowPlayerCard(m_context.session().players(), m_nameBox->text());
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The player's card could not be read"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("PlayerSearchWindow::search"), error);
        return;
    }
    if (!card) {
        m_context.messages().tell(QStringLiteral("Player not found."), QStringLiteral("Message"));
        return;
    }
    m_context.lastCard = { card->record.lastDate.value_or(QString()),
        card->record.lastOpponent.value_or(QString()) };
    ShowPlayerCardWindow(m_context, *card, rows, WindowId::PlayerSearch);
}

bool PlayerSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameBox->lineEdit()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_nameBox->setFixedHeight(toolkit::TwipsToPixels(kOpenBoxHeight, this));
            // As a combo box does: typing replaces the initial blank.
            toolkit::SelectWholeText(m_nameBox->lineEdit());
            break;
        case QEvent::FocusOut:
            m_nameBox->setFixedHeight(toolkit::TwipsToPixels(kClosedBoxHeight, this));
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                search();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
