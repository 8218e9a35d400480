#include "MatchDeletionWindow.h"

#include "MatchWindows.h"
#include "store/OpenTable.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/ChangeUndoStack.h"
#include "ui/ElidedLabel.h"
#include "ui/FocusEntryWatcher.h"
#include "ui/LineListModel.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

QString tipText()
{
    return QStringLiteral("This window is used to Delete Matches.") + u'\r'
        + QStringLiteral("Select the Match ,the details of that match is displayed")
        + QStringLiteral(" on Below of the List Box.") + u'\r'
        + QStringLiteral(" The Deleted Match didn't recover.");
}

} // namespace

MatchDeletionWindow::MatchDeletionWindow(AppContext& context, MatchDeletionState& state)
    : m_context(context)
    , m_state(state)
    , m_selectLabel(new QLabel(QStringLiteral("Select a Match:"), this))
    , m_matchList(new QListView(this))
    , m_lineModel(toolkit::ShowLazyLines(m_matchList))
    , m_deleteButton(new QPushButton(QStringLiteral("Delete The Match"), this))
    , m_correct(new QPushButton(QStringLiteral("&Correct…"), this))
    , m_dateLabel(new QLabel(QStringLiteral("Date:"), this))
    , m_dates(new toolkit::ElidedLabel(QStringLiteral(" "), this))
    , m_resultLabel(new QLabel(QStringLiteral("Result:"), this))
    , m_result(new toolkit::ElidedLabel(QStringLiteral(" "), this))
{
    setObjectName(WindowObjectName(WindowId::MatchDeletion));
    setWindowTitle(QStringLiteral("Delete ODI Match..........."));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_selectLabel, "Label1" },
        { m_matchList, "List1" },
        { m_deleteButton, "Command1" },
        { m_correct, "Correct" },
        { m_dateLabel, "Label2" },
        { m_dates, "Dates" },
        { m_resultLabel, "Label3" },
        { m_result, "Result" },
    });
    m_correct->setToolTip(QStringLiteral("For Correcting the selected Match..."));

    toolkit::LabelFor(m_selectLabel, m_matchList);

    // Result's left edge stands under Dates'.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_selectLabel, 0, 0, 1, 2);
    layout->addWidget(m_matchList, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_correct);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 2);
    layout->addWidget(m_dateLabel, 2, 0);
    layout->addWidget(m_dates, 2, 1);
    layout->addWidget(m_resultLabel, 3, 0);
    layout->addWidget(m_result, 3, 1, 1, 2);
    layout->setColumnStretch(1, 1);

    m_matchList->installEventFilter(this);
    connect(new FocusEntryWatcher(m_matchList), &FocusEntryWatcher::entered, this,
        [this] { m_state.listTip.firstBoxFocused(m_context, this); });
    // The date and result follow the selection, however it moves (click, arrow
    // keys, Home, End).
    connect(m_matchList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &MatchDeletionWindow::showSelected);
    connect(m_matchList, &QListView::doubleClicked, this, &MatchDeletionWindow::deleteSelected);
    connect(m_deleteButton, &QPushButton::clicked, this, &MatchDeletionWindow::deleteSelected);
    connect(m_correct, &QPushButton::clicked, this, &MatchDeletionWindow::correctSelected);
    // A change made, undone or redone elsewhere: the list shows the table as it
    // now is. The window's own deletion takes its line out itself.
    connect(&m_context.changes(), &ChangeUndoStack::recordChanged, this, [this] {
        if (m_deleting) {
            return;
        }
        m_dates->clear();
        m_result->clear();
        fillList();
    });
}

void MatchDeletionWindow::load()
{
    m_context.tipText = tipText();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        toolkit::RemoveMaximiseButton(frame);
        frame->resize(toolkit::TwipsToPixels(6825, this), toolkit::TwipsToPixels(3585, this));
    }
    m_context.applyBackColour(this);
    for (QLabel* label : { m_selectLabel, m_dateLabel, m_dates, m_result, m_resultLabel }) {
        m_context.applyBackColour(label);
    }
    try {
        OpenTable& matches = m_context.session().matches();
        matches.moveLast();
        matches.moveFirst();
    } catch (const StoreError& error) {
        // The list below shows what can be read.
        m_context.tellFailure(QStringLiteral("The matches could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("MatchDeletionWindow::load"), error);
    }
    fillList();
    // Once laid out, the window is as wide as its longest line needs (the teams
    // and the date), within the working area.
    QTimer::singleShot(0, this, [this] {
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        const int over = m_matchList->horizontalScrollBar()->maximum();
        if (frame == nullptr || over <= 0) {
            return;
        }
        const int room = frame->mdiArea() != nullptr ? frame->mdiArea()->viewport()->width()
                                                     : frame->width() + over;
        frame->resize(
            std::min(frame->width() + over + 2, std::max(room, frame->width())), frame->height());
    });
}

void MatchDeletionWindow::fillList()
{
    m_lineModel->clear();
    try {
        m_lines = MatchLineList::Of(m_context.session().matches());
    } catch (const StoreError& error) {
        m_lines = MatchLineList();
        m_context.tellFailure(QStringLiteral("The matches could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("MatchDeletionWindow::fillList"), error);
        m_lines = MatchLineList();
    }
    m_lineModel->show(
        static_cast<int>(m_lines.size()),
        [this](int row) { return m_lines.line(static_cast<std::size_t>(row)); }, m_lines.widest());
}

void MatchDeletionWindow::removeLine(int row)
{
    // Only the deleted match's line goes; the list is left as a new fill leaves it,
    // with no line chosen (and nothing shown for the line that moves up).
    const QSignalBlocker quiet(m_matchList->selectionModel());
    m_lines.remove(static_cast<std::size_t>(row));
    m_lineModel->removeLine(row);
    m_matchList->clearSelection();
    m_matchList->setCurrentIndex(QModelIndex());
}

std::optional<std::int64_t> MatchDeletionWindow::selectedId() const
{
    const int row = toolkit::CurrentRow(m_matchList);
    if (row < 0 || static_cast<std::size_t>(row) >= m_lines.size()
        || !m_matchList->selectionModel()->hasSelection()) {
        return std::nullopt;
    }
    return m_lines.id(static_cast<std::size_t>(row));
}

void MatchDeletionWindow::showSelected()
{
    const auto id = selectedId();
    if (!id) {
        return;
    }
    try {
        if (const auto summary = SelectedMatchSummary(m_context.session().matches(), *id)) {
            m_dates->setText(summary->date);
            m_result->setText(summary->result);
        }
    } catch (const StoreError& error) {
        // The labels keep the last match shown.
        m_context.tellFailure(QStringLiteral("The match could not be read"), error);
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("MatchDeletionWindow::showSelected"), error);
    }
}

void MatchDeletionWindow::correctSelected()
{
    const auto id = selectedId();
    if (!id) {
        m_context.messages().tell(QStringLiteral("Select a Match."), kMessageTitle);
        return;
    }
    OpenMatchCorrection(m_context, *id);
}

void MatchDeletionWindow::deleteSelected()
{
    const auto id = selectedId();
    if (!id) {
        m_context.messages().tell(QStringLiteral("Select a Match."), kMessageTitle);
        return;
    }
    OpenTable& matches = m_context.session().matches();
    if (!CanDeleteAMatch(matches)) {
        m_context.messages().tell(QStringLiteral("There is one Record only.") + u'\r'
                + QStringLiteral("You can't delete it"),
            kMessageTitle);
        return;
    }
    showSelected();
    const int row = toolkit::CurrentRow(m_matchList);
    // Made now: once the match is gone its row can no longer make it.
    const MatchLine line { m_lines.line(static_cast<std::size_t>(row)), *id };
    if (!m_context.messages().ask(DeletionQuestion(line, m_dates->text()), kMessageTitle)) {
        return;
    }
    bool deleted = false;
    const ChangeUndoStack::Pending change = m_context.changes().begin();
    try {
        deleted = DeleteMatch(m_context.session(), *id);
    } catch (const StoreError& error) {
        fillList();
        m_context.tellFailure(QStringLiteral("The Match could not be deleted"), error);
        return;
    } catch (const std::exception& error) {
        fillList();
        m_context.reportUnexpected(QStringLiteral("MatchDeletionWindow::deleteSelected"), error);
        return;
    }
    m_dates->clear();
    m_result->clear();
    m_context.messages().tell(deleted ? QStringLiteral("Match Deleted.")
                                      : QStringLiteral("The Match could not be deleted."),
        kMessageTitle);
    if (deleted) {
        m_deleting = true;
        change.landed(QStringLiteral("the deletion of ")
            + LineTeams(line, QStringLiteral(" v ")).simplified());
        m_deleting = false;
        removeLine(row);
    } else {
        fillList(); // the table changed under the list: show it as it is
    }
}

bool MatchDeletionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_matchList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            deleteSelected();
            return true;
        }
        // With no line chosen yet the first Down (or Home) chooses the first line,
        // where the list would otherwise move past it from its unselected cursor.
        if ((key == Qt::Key_Down || key == Qt::Key_Home)
            && !m_matchList->selectionModel()->hasSelection() && m_lineModel->rowCount() > 0) {
            m_matchList->selectionModel()->setCurrentIndex(
                m_lineModel->index(0), QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
