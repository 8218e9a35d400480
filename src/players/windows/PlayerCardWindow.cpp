#include "PlayerCardWindow.h"

#include "players/PlayerCardPage.h"
#include "players/PlayerRecords.h"
#include "players/RecordCoverage.h"
#include "queries/RecordCharts.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/ElidedLabel.h"
#include "ui/Toolkit.h"
#include "ui/WindowRegistry.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zorek {

namespace {

using F = PlayerField;

// Each career chart drawn at the size it shows, so that its texts stay readable.
constexpr int kChartWidth = 350;
constexpr int kChartHeight = 150;

// What a value label of the card shows.
enum class Shows
{
    NameLine,
    Strike,
    Field,
    Stumpings, // from the record of scorecards: the player table has no column
    Coverage, // what the career covers, for a player with scorecards
};

struct ValueLabel
{
    const char* objectName;
    Shows shows;
    PlayerField field; // for Shows::Field
    const char* heading; // over a figure of the batting or bowling row
    int place; // 0 the name line, 1 the batting row, 2 the bowling row, 3 under the name
};

constexpr ValueLabel kValues[] = {
    { "Label", Shows::NameLine, F::Name, "", 0 },
    { "man", Shows::Field, F::ManOfMatch, "", 0 },
    { "Match", Shows::Field, F::Matches, "Match", 1 },
    { "Inng", Shows::Field, F::Innings, "Inngs", 1 },
    { "Notout", Shows::Field, F::NotOuts, "N.O", 1 },
    { "Runs", Shows::Field, F::Runs, "Runs", 1 },
    { "Balls", Shows::Field, F::BallsFaced, "Balls Faced", 1 },
    { "Avg", Shows::Field, F::Average, "Avg", 1 },
    { "Strike", Shows::Strike, F::Runs, "Strk Rate", 1 },
    { "Fifty", Shows::Field, F::Fifties, "50 's", 1 },
    { "Hundred", Shows::Field, F::Hundreds, "100 's", 1 },
    { "Highest", Shows::Field, F::Highest, "Highest", 1 },
    { "Overs", Shows::Field, F::Overs, "Overs", 2 },
    { "Md", Shows::Field, F::Maidens, "Maidens", 2 },
    { "BowlRuns", Shows::Field, F::RunsConceded, "Runs", 2 },
    { "Wkts", Shows::Field, F::Wickets, "Wkts", 2 },
    { "BowlAvg", Shows::Field, F::BowlAverage, "Avg", 2 },
    { "Economy", Shows::Field, F::Economy, "Economy", 2 },
    { "Five", Shows::Field, F::Fives, "5 's", 2 },
    { "Best", Shows::Field, F::Best, "Best", 2 },
    { "Catch", Shows::Field, F::Catches, "Catches", 2 },
    { "Stumped", Shows::Stumpings, F::Catches, "Stumpings", 2 },
    { "Covers", Shows::Coverage, F::Name, "", 3 },
};

} // namespace

PlayerCardWindow::PlayerCardWindow(AppContext& context)
    : m_context(context)
{
    setObjectName(WindowObjectName(WindowId::PlayerCard));
    // Never shown (the frame has no title bar); what a screen reader calls it.
    setWindowTitle(QStringLiteral("Player card"));
    setAccessibleName(windowTitle());
    setFont(toolkit::WorkingWindowFont());
    // It takes the keyboard when shown, for Escape, Print / Save and the menus.
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Highlight));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    // The record changed under the card (an import, a correction, an undo): it
    // shows the player's figures as they now are, or goes with the player.
    connect(&m_context.changes(), &ChangeUndoStack::recordChanged, this, [this] {
        if (!m_shown || m_shownName.isEmpty() || !m_context.hasSession()) {
            return;
        }
        try {
            if (const auto card = ShowPlayerCard(m_context.session().players(), m_shownName)) {
                showCard(*card, m_shownRows);
            } else {
                m_context.windows().unloadLater(WindowId::PlayerCard);
            }
        } catch (const StoreError& error) {
            m_context.tellFailure(QStringLiteral("The player's card could not be read"), error);
        }
    });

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
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        auto* label = new toolkit::ElidedLabel(this);
        label->setObjectName(QString::fromLatin1(kValues[i].objectName));
        m_values.push_back(label);
    }
    nameLine->addWidget(value(0), 1);
    auto* manHeading = new QLabel(QStringLiteral("Man of the Match:"), this);
    manHeading->setObjectName(QStringLiteral("Label12"));
    nameLine->addWidget(manHeading);
    nameLine->addWidget(value(1));

    // What the career covers, under the name: only a player with scorecards has it.
    auto* coverageLine = new QHBoxLayout;
    coverageLine->setContentsMargins(
        toolkit::TwipsToPixels(60, this), 0, toolkit::TwipsToPixels(60, this), 0);
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        if (kValues[i].place == 3) {
            coverageLine->addWidget(value(i), 1);
        }
    }

    m_battingRow = figureRow(Place::Batting);
    m_bowlingRow = figureRow(Place::Bowling);

    // The runs and the wickets per year side by side, under the figures.
    m_chartRow = new QWidget(this);
    auto* charts = new QHBoxLayout(m_chartRow);
    charts->setContentsMargins(
        toolkit::TwipsToPixels(60, this), 0, toolkit::TwipsToPixels(60, this), 0);
    for (const char* name : { "RunsChart", "WicketsChart" }) {
        auto* chart = new QSvgWidget(m_chartRow);
        chart->setObjectName(QString::fromLatin1(name));
        chart->setFixedSize(kChartWidth, kChartHeight);
        charts->addWidget(chart);
        m_charts.push_back(chart);
    }
    m_chartRow->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, toolkit::TwipsToPixels(60, this));
    layout->addWidget(strip);
    layout->addLayout(nameLine);
    layout->addLayout(coverageLine);
    layout->addWidget(m_battingRow);
    layout->addWidget(m_bowlingRow);
    layout->addWidget(m_chartRow);
}

void PlayerCardWindow::load()
{
    // No title bar: no caption, control menu or buttons. The card draws its own
    // fixed border.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveTitleBar(frame);
    }
}

QLabel* PlayerCardWindow::value(std::size_t index)
{
    return m_values[index];
}

QLabel* PlayerCardWindow::valueLabel(const QString& name) const
{
    return toolkit::Named(m_values, name);
}

QWidget* PlayerCardWindow::figureRow(Place place)
{
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(
        toolkit::TwipsToPixels(60, this), 0, toolkit::TwipsToPixels(60, this), 0);
    int column = 0;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        if (kValues[i].place != static_cast<int>(place)) {
            continue;
        }
        grid->addWidget(new QLabel(QString::fromLatin1(kValues[i].heading), row), 0, column);
        QLabel* label = value(i);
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
    // What the record of scorecards adds: the coverage, the stumpings, the charts.
    std::optional<RecordCoverage> coverage;
    std::vector<BarChart> charts;
    try {
        if (card.record.name) {
            coverage = RecordCoverageOf(m_context.session().connection(), *card.record.name);
            charts = PersonCareerCharts(m_context.session().connection(), *card.record.name);
        }
    } catch (const StoreError& error) {
        // The card shows the player table's figures; the record only adds to them.
        coverage.reset();
        charts.clear();
        m_context.tellFailure(QStringLiteral("The player's scorecards could not be read"), error);
    }
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        switch (kValues[i].shows) {
        case Shows::NameLine:
            m_values[i]->setText(card.nameLine);
            break;
        case Shows::Strike:
            m_values[i]->setText(card.strike);
            break;
        case Shows::Field:
            m_values[i]->setText(CardText(card, kValues[i].field));
            break;
        case Shows::Stumpings:
            m_values[i]->setText(coverage ? QString::number(coverage->stumpings) : QString());
            break;
        case Shows::Coverage:
            m_values[i]->setText(coverage ? CoverageText(*coverage) : QString());
            m_values[i]->setVisible(coverage.has_value());
            break;
        }
    }
    m_battingRow->setVisible(rows != Rows::Bowling);
    m_bowlingRow->setVisible(rows != Rows::Batting);
    m_shownName = card.record.name.value_or(QString());
    m_shownRows = rows;

    for (std::size_t i = 0; i < m_charts.size(); ++i) {
        m_charts[i]->load(i < charts.size()
                ? SvgBarChart(charts[i], kChartWidth, kChartHeight).toUtf8()
                : QByteArray());
    }
    m_chartRow->setVisible(!charts.empty());
    m_shownCharts = charts;
    m_shown = true;
}

QString PlayerCardWindow::printablePage() const
{
    if (!m_shown) {
        return {};
    }
    std::vector<std::pair<QString, QString>> figures;
    QString nameLine;
    QString covers;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        const ValueLabel& def = kValues[i];
        const QString text = m_values[i]->text();
        if (def.shows == Shows::NameLine) {
            nameLine = text;
        } else if (def.shows == Shows::Coverage) {
            covers = m_values[i]->isHidden() ? QString() : text;
        } else if (*def.heading != '\0') {
            // The figures of the rows the card shows, as it shows them.
            const bool shownRow = (def.place == 1 && !m_battingRow->isHidden())
                || (def.place == 2 && !m_bowlingRow->isHidden());
            if (shownRow) {
                figures.emplace_back(QString::fromLatin1(def.heading), text);
            }
        } else {
            figures.emplace_back(QStringLiteral("Man of the Match"), text);
        }
    }
    return PlayerCardPage(nameLine, figures, covers, m_shownCharts);
}

int PlayerCardWindow::chartsShown() const
{
    return m_chartRow->isHidden() ? 0 : static_cast<int>(m_charts.size());
}

namespace {

// Where the card goes: at the main window's lower right as it always stood, unless
// that covers the window it came from; then beside that window, or below it,
// wherever the working area has room.
QPoint cardPlace(const QMdiSubWindow* card, const QWidget* from)
{
    const QWidget* area = card->parentWidget();
    const int gap = toolkit::TwipsToPixels(100, card);
    const int mainWidth = toolkit::MainWindowWidth(card, 0);
    // A card with its chart is taller: it rises to stay within the main window.
    int top = toolkit::TwipsToPixels(7500, card);
    if (area != nullptr) {
        top = std::max(0, std::min(top, area->height() - card->height()));
    }
    const QPoint usual(mainWidth - card->width() - toolkit::TwipsToPixels(200, card), top);
    if (from == nullptr || area == nullptr || from->parentWidget() != area) {
        return usual;
    }
    const QRect clear = from->geometry();
    const QRect room = area->rect();
    const QPoint places[] = {
        usual,
        { clear.right() + gap, std::max(0, std::min(clear.top(), room.height() - card->height())) },
        { std::max(0, std::min(clear.left(), room.width() - card->width())), clear.bottom() + gap },
    };
    for (const QPoint& place : places) {
        const QRect at(place, card->size());
        if (room.contains(at) && !at.intersects(clear)) {
            return place;
        }
    }
    return usual;
}

} // namespace

PlayerCardWindow* ShowPlayerCardWindow(
    AppContext& context, const PlayerCard& card, PlayerCardWindow::Rows rows, WindowId from)
{
    auto* display = qobject_cast<PlayerCardWindow*>(context.windows().show(WindowId::PlayerCard));
    if (display == nullptr) {
        return nullptr;
    }
    display->showCard(card, rows);
    display->setCameFrom(from);
    if (auto* cardFrame = qobject_cast<QMdiSubWindow*>(display->parentWidget())) {
        cardFrame->adjustSize();
        const QWidget* fromWindow = context.windows().window(from);
        cardFrame->move(
            cardPlace(cardFrame, fromWindow != nullptr ? fromWindow->parentWidget() : nullptr));
    }
    context.windows().activate(WindowId::PlayerCard);
    display->setFocus(Qt::OtherFocusReason);
    return display;
}

void PlayerCardWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closed as File > Close Card closes it, later: this handler is the card's.
        const std::optional<WindowId> back = m_cameFrom;
        AppContext& context = m_context;
        context.windows().unloadLater(WindowId::PlayerCard);
        if (back) {
            QTimer::singleShot(0, context.windows().mdiArea(), [&context, back] {
                if (context.windows().isLoaded(*back)) {
                    context.windows().activate(*back);
                }
            });
        }
        return;
    }
    QWidget::keyPressEvent(event);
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
        toolkit::PopUpMainMenu(m_context.windows().mdiArea(), QStringLiteral("File"));
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace zorek
