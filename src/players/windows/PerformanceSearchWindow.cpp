#include "PerformanceSearchWindow.h"

#include "app/toolkit/DistinctEntries.h"
#include "app/toolkit/FocusEntryWatcher.h"
#include "app/toolkit/MessageService.h"
#include "app/toolkit/SimpleCombo.h"
#include "app/toolkit/Toolkit.h"
#include "app/windows/AppContext.h"
#include "players/PerformancePage.h"
#include "players/PersonInnings.h"
#include "players/PlayersPerformance.h"
#include "queries/windows/ShowReportPage.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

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
    , m_label1(new QLabel(QStringLiteral("Player:"), this))
    , m_combo1(new SimpleCombo(this))
    , m_command1(new QPushButton(QStringLiteral("Search"), this))
{
    setObjectName(WindowObjectName(WindowId::PerformanceSearch));
    setWindowTitle(QStringLiteral("Search for Players' Performance...."));
    setFont(toolkit::WorkingWindowFont());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setText(QStringLiteral(" "));
    m_command1->setObjectName(QStringLiteral("Command1"));

    toolkit::LabelFor(m_label1, m_combo1);
    // The label keeps its own colour when the window takes the back colour.
    toolkit::KeepOwnBackColour(m_label1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0, Qt::AlignTop);
    layout->addWidget(m_combo1, 0, 1);
    layout->addWidget(m_command1, 0, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);

    m_combo1->lineEdit()->installEventFilter(this);
    connect(new FocusEntryWatcher(m_combo1->lineEdit()), &FocusEntryWatcher::entered, this,
        &PerformanceSearchWindow::playerBoxFocused);
    connect(m_command1, &QPushButton::clicked, this, &PerformanceSearchWindow::search);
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
        SearchPlayers(m_context.session().matches(), m_list1);
    } catch (const StoreError&) {
        // Without the list the box still takes a typed name.
        m_list1.clear();
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("PerformanceSearchWindow::load"), error);
    }
}

void PerformanceSearchWindow::fillPlayerBox()
{
    toolkit::OfferDistinct(m_combo1, PlayerBoxEntries(m_list1));
}

void PerformanceSearchWindow::playerBoxFocused()
{
    fillPlayerBox();
    m_state.playerTip.firstBoxFocused(m_context, this);
    m_combo1->setFocus();
    // A combo box selects its text when the focus enters it, so typing replaces
    // the initial blank instead of following it.
    toolkit::SelectWholeText(m_combo1->lineEdit());
}

void PerformanceSearchWindow::search()
{
    PlayerPerformance found;
    PersonInningsList scorecards;
    try {
        // A player with scorecards has his innings from them; the cards give the
        // matches typed by hand.
        scorecards
            = PersonInningsOf(m_context.session().connection(), text::UpperCase(m_combo1->text()));
        std::set<std::int64_t> fromScorecards;
        for (const InningsLine& line : scorecards.innings) {
            fromScorecards.insert(line.odi);
        }
        for (const SpellLine& line : scorecards.spells) {
            fromScorecards.insert(line.odi);
        }
        found = CollectPerformance(m_context.session().matches(), m_combo1->text(), fromScorecards);
    } catch (const StoreError&) {
        found = { text::UpperCase(m_combo1->text()), {} };
        scorecards = {};
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("PerformanceSearchWindow::search"), error);
        return;
    }
    m_combo1->setText(found.name);
    const std::size_t fromScorecards = scorecards.innings.size() + scorecards.spells.size();
    if (!found.record.foundAnything() && fromScorecards == 0) {
        m_context.messages().tell(QStringLiteral("Not Found"), kMessageTitle);
    } else {
        m_context.messages().tell(
            PerformanceFoundText(found.record, fromScorecards), kMessageTitle);
        ShowReportPage(m_context, RenderPerformancePage(found.name, found.record, &scorecards));
    }
    m_combo1->setFocus();
}

bool PerformanceSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_combo1->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
