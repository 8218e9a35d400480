#include "PlayerCardWindow.h"

#include "app/toolkit/ElidedLabel.h"
#include "app/toolkit/Toolkit.h"
#include "app/windows/AppContext.h"
#include "app/windows/MainWindow.h"
#include "app/windows/WindowRegistry.h"
#include "players/PlayerRecords.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace zorek {

PlayerCardWindow::PlayerCardWindow(AppContext& context)
    : m_context(context)
{
    setObjectName(WindowObjectName(WindowId::PlayerCard));
    setFont(toolkit::WorkingWindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    auto* strip = new QLabel(QStringLiteral("One Day International"), this);
    strip->setObjectName(QStringLiteral("Label1"));
    QFont stripFont(QStringLiteral("Comic Sans MS"));
    stripFont.setPointSizeF(8.25);
    stripFont.setBold(true);
    strip->setFont(stripFont);
    strip->setAlignment(Qt::AlignCenter);
    QPalette black = strip->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(black);
    strip->setAutoFillBackground(true);

    auto* nameLine = new QHBoxLayout;
    nameLine->setContentsMargins(
        toolkit::TwipsToPixels(60, this), 0, toolkit::TwipsToPixels(60, this), 0);
    nameLine->addWidget(value(QStringLiteral("Label")), 1);
    auto* manHeading = new QLabel(QStringLiteral("Man of the Match:"), this);
    manHeading->setObjectName(QStringLiteral("Label12"));
    nameLine->addWidget(manHeading);
    nameLine->addWidget(value(QStringLiteral("man")));

    m_battingRow = figureRow({ { "Match", "Match" }, { "Inngs", "Inng" }, { "N.O", "Notout" },
        { "Runs", "Runs" }, { "Balls Faced", "Balls" }, { "Avg", "Avg" }, { "Strk Rate", "Strike" },
        { "50 's", "Fifty" }, { "100 's", "Hundred" }, { "Highest", "Highest" } });
    m_bowlingRow = figureRow({ { "Overs", "Overs" }, { "Maidens", "Md" }, { "Runs", "BowlRuns" },
        { "Wkts", "Wkts" }, { "Avg", "BowlAvg" }, { "Economy", "Economy" }, { "5 's", "Five" },
        { "Best", "Best" }, { "Catches", "Catch" } });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, toolkit::TwipsToPixels(60, this));
    layout->addWidget(strip);
    layout->addLayout(nameLine);
    layout->addWidget(m_battingRow);
    layout->addWidget(m_bowlingRow);
}

void PlayerCardWindow::load()
{
    // No title bar: no caption, control menu or buttons. The card draws its own
    // fixed border.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveTitleBar(frame);
    }
}

QLabel* PlayerCardWindow::value(const QString& name)
{
    auto* label = new toolkit::ElidedLabel(this);
    label->setObjectName(name);
    m_values.insert(name, label);
    return label;
}

QWidget* PlayerCardWindow::figureRow(
    const std::initializer_list<std::pair<const char*, const char*>>& columns)
{
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(
        toolkit::TwipsToPixels(60, this), 0, toolkit::TwipsToPixels(60, this), 0);
    int column = 0;
    for (const auto& [heading, name] : columns) {
        grid->addWidget(new QLabel(QString::fromLatin1(heading), row), 0, column);
        auto* label = value(QString::fromLatin1(name));
        label->setParent(row);
        grid->addWidget(label, 2, column);
        ++column;
    }
    auto* line = new QFrame(row);
    line->setFrameShape(QFrame::HLine);
    QPalette white = line->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    line->setPalette(white);
    grid->addWidget(line, 1, 0, 1, column);
    return row;
}

void PlayerCardWindow::showCard(const PlayerCard& card, Rows rows)
{
    const std::pair<const char*, const QString*> texts[]
        = { { "Label", &card.nameLine }, { "man", &card.man }, { "Match", &card.match },
              { "Inng", &card.inng }, { "Notout", &card.notout }, { "Runs", &card.runs },
              { "Balls", &card.balls }, { "Avg", &card.avg }, { "Strike", &card.strike },
              { "Fifty", &card.fifty }, { "Hundred", &card.hundred }, { "Highest", &card.highest },
              { "Overs", &card.overs }, { "Md", &card.maidens }, { "BowlRuns", &card.bowlRuns },
              { "Wkts", &card.wickets }, { "BowlAvg", &card.bowlAvg }, { "Economy", &card.economy },
              { "Five", &card.five }, { "Best", &card.best }, { "Catch", &card.catches } };
    for (const auto& [name, text] : texts) {
        m_values.value(QString::fromLatin1(name))->setText(*text);
    }
    m_battingRow->setVisible(rows != Rows::Bowling);
    m_bowlingRow->setVisible(rows != Rows::Batting);
}

bool PlayerCardWindow::showsBatting() const
{
    return !m_battingRow->isHidden();
}

bool PlayerCardWindow::showsBowling() const
{
    return !m_bowlingRow->isHidden();
}

void PlayerCardWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    toolkit::PaintFixedBorder(this);
}

void PlayerCardWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        PopUpMainMenu(m_context.windows().mdiArea(), QStringLiteral("File"));
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace zorek
