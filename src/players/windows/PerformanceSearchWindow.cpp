#include "PerformanceSearchWindow.h"

#include "players/PerformancePage.h"
#include "players/PersonInnings.h"
#include "players/PlayersPerformance.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"
#include "ui/AppContext.h"
#include "ui/DistinctEntries.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/MessageService.h"
#include "ui/SimpleCombo.h"
#include "ui/Toolkit.h"
#include "views/ShowReportPage.h"
#include "views/ShowScorecard.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

QString tipText()
{
    return QStringLiteral("This window is used to Search Players' Performance.") + u'\r'
        + QStringLiteral("Print or Save their Performace,");
}

} // namespace

PerformanceSearchWindow::PerformanceSearchWindow(AppContext& context, PerformanceSearchState& state)
    : m_context(context)
    , m_state(state)
    , m_playerLabel(new QLabel(QStringLiteral("Player:"), this))
    , m_playerBox(new SimpleCombo(this))
    , m_searchButton(new QPushButton(QStringLiteral("Search"), this))
    , m_matches(new QTreeWidget(this))
{
    setObjectName(WindowObjectName(WindowId::PerformanceSearch));
    setWindowTitle(QStringLiteral("Search for Players' Performance...."));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_playerLabel, "Label1" },
        { m_playerBox, "Combo1" },
        { m_searchButton, "Command1" },
        { m_matches, "InningsList" },
    });
    m_playerBox->setText(QStringLiteral(" "));
    m_matches->setAccessibleName(QStringLiteral("Matches from the scorecards"));
    m_matches->setToolTip(
        QStringLiteral("Double-click a match, or press Enter, for its scorecard"));
    m_matches->setHeaderLabels({ QStringLiteral("Date"), QStringLiteral("Opposition"),
        QStringLiteral("Ground"), QStringLiteral("Batting"), QStringLiteral("Bowling") });
    m_matches->setRootIsDecorated(false);
    m_matches->setUniformRowHeights(true);
    m_matches->setAllColumnsShowFocus(true);
    m_matches->hide();

    toolkit::LabelFor(m_playerLabel, m_playerBox);
    // The label keeps its own colour when the window takes the back colour.
    toolkit::KeepOwnBackColour(m_playerLabel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_playerLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(m_playerBox, 0, 1);
    layout->addWidget(m_searchButton, 0, 2, Qt::AlignTop);
    layout->addWidget(m_matches, 1, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    m_playerBox->lineEdit()->installEventFilter(this);
    connect(new FocusEntryWatcher(m_playerBox->lineEdit()), &FocusEntryWatcher::entered, this,
        &PerformanceSearchWindow::playerBoxFocused);
    connect(m_searchButton, &QPushButton::clicked, this, &PerformanceSearchWindow::search);
    // Double-click and Enter alike.
    connect(m_matches, &QTreeWidget::itemActivated, this, &PerformanceSearchWindow::openMatch);
}

void PerformanceSearchWindow::load()
{
    m_context.tipText = tipText();
    m_context.applyBackColour(this);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveMaximiseButton(frame);
        frame->resize(toolkit::TwipsToPixels(5310, this), toolkit::TwipsToPixels(3330, this));
    }
    try {
        SearchPlayers(m_context.session().matches(), m_playerNames);
    } catch (const StoreError& error) {
        // Without the list the box still takes a typed name.
        m_playerNames.clear();
        m_context.tellFailure(QStringLiteral("The players' names could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("PerformanceSearchWindow::load"), error);
    }
}

void PerformanceSearchWindow::fillPlayerBox()
{
    toolkit::OfferDistinct(m_playerBox, PlayerBoxEntries(m_playerNames));
}

void PerformanceSearchWindow::playerBoxFocused()
{
    fillPlayerBox();
    m_state.playerTip.firstBoxFocused(m_context, this);
    m_playerBox->setFocus();
    // A combo box selects its text when the focus enters it, so typing replaces
    // the initial blank instead of following it.
    toolkit::SelectWholeText(m_playerBox->lineEdit());
}

void PerformanceSearchWindow::search()
{
    PlayerPerformance found;
    PersonInningsList scorecards;
    try {
        // A player with scorecards has his innings from them; the cards give the
        // matches typed by hand.
        scorecards = PersonInningsOf(
            m_context.session().connection(), text::UpperCase(m_playerBox->text()));
        std::set<std::int64_t> fromScorecards;
        for (const InningsLine& line : scorecards.innings) {
            fromScorecards.insert(line.odi);
        }
        for (const SpellLine& line : scorecards.spells) {
            fromScorecards.insert(line.odi);
        }
        found = CollectPerformance(
            m_context.session().matches(), m_playerBox->text(), fromScorecards);
    } catch (const StoreError& error) {
        // Told as it is, never as a player not found.
        m_context.tellFailure(QStringLiteral("The player's performance could not be read"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("PerformanceSearchWindow::search"), error);
        return;
    }
    m_playerBox->setText(found.name);
    showMatchLines(scorecards);
    const std::size_t fromScorecards = scorecards.innings.size() + scorecards.spells.size();
    if (!found.record.foundAnything() && fromScorecards == 0) {
        m_context.messages().tell(QStringLiteral("Not Found"), kMessageTitle);
    } else {
        m_context.messages().tell(
            PerformanceFoundText(found.record, fromScorecards), kMessageTitle);
        ShowReportPage(m_context, RenderPerformancePage(found.name, found.record, &scorecards));
    }
    m_playerBox->setFocus();
}

void PerformanceSearchWindow::showMatchLines(const PersonInningsList& scorecards)
{
    m_matches->clear();
    const std::vector<PersonMatchLine> lines = PersonMatchLines(scorecards);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const PersonMatchLine& line : lines) {
        auto* item = new QTreeWidgetItem(
            { line.date, line.opposition, line.ground, line.batting, line.bowling });
        item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(line.odi));
        items.append(item);
    }
    m_matches->addTopLevelItems(items);
    m_matches->setVisible(!lines.empty());
    if (lines.empty()) {
        return;
    }
    for (int column = 0; column < m_matches->columnCount(); ++column) {
        m_matches->resizeColumnToContents(column);
    }
    m_matches->setCurrentItem(items.front());
    // The window grows to show the list the first time it has one.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->resize(std::max(frame->width(), toolkit::TwipsToPixels(11400, this)),
            std::max(frame->height(), toolkit::TwipsToPixels(6600, this)));
    }
}

void PerformanceSearchWindow::openMatch(QTreeWidgetItem* line)
{
    if (line == nullptr) {
        return;
    }
    // Opened once the click or key that asked is done with the list, so that its
    // release does not take the focus back from the new window.
    const qlonglong odi = line->data(0, Qt::UserRole).toLongLong();
    QTimer::singleShot(0, this, [this, odi] { ShowScorecard(m_context, this, odi); });
}

bool PerformanceSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_playerBox->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
