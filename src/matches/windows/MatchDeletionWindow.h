#pragma once

#include "matches/MatchDeletion.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListView;
class QPushButton;

namespace zorek::toolkit {
class LineListModel;
}

namespace zorek {

class AppContext;

struct MatchDeletionState
{
    TipCounter listTip; // the list's first focus shows the tip
};

// Match deletion: every match as its two teams; the selected one's date and
// result; its deletion after a Yes.
class MatchDeletionWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    MatchDeletionWindow(AppContext& context, MatchDeletionState& state);

    void load() override;

    QListView* matchList() const { return m_matchList; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QPushButton* correctButton() const { return m_correct; }
    QLabel* dateLabel() const { return m_dates; }
    QLabel* resultLabel() const { return m_result; }

    void showSelected(); // a click on a line
    void deleteSelected(); // "Delete The Match", double-click, Enter in the list
    void correctSelected(); // "Correct…": the selected match, in the match entry

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void removeLine(int row);
    std::optional<std::int64_t> selectedId() const;

    AppContext& m_context;
    MatchDeletionState& m_state;
    QLabel* m_selectLabel;
    // The matches' lines, made as the list shows them: filled at once however many.
    QListView* m_matchList;
    toolkit::LineListModel* m_lineModel;
    QPushButton* m_deleteButton;
    QPushButton* m_correct;
    QLabel* m_dateLabel;
    QLabel* m_dates;
    QLabel* m_resultLabel;
    QLabel* m_result;
    MatchLineList m_lines; // line k of the list is the match m_lines.id(k)
    bool m_deleting = false; // while its own deletion becomes a step
};

} // namespace zorek
