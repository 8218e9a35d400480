#pragma once

#include "store/SortedList.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorek {

class AppContext;
class SimpleCombo;
struct PersonInningsList;

struct PerformanceSearchState
{
    TipCounter playerTip; // the player box's first focus shows the tip
};

// The players' performance search: a name from the match table's players, and
// the printable page of what that player did; for a player with scorecards, his
// matches one by one, each opening its scorecard.
class PerformanceSearchWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    PerformanceSearchWindow(AppContext& context, PerformanceSearchState& state);

    void load() override;

    SimpleCombo* playerBox() const { return m_playerBox; }
    QPushButton* searchButton() const { return m_searchButton; }
    // The found player's matches from the scorecards, one a line; shown when
    // there are any. A line opens its match's scorecard.
    QTreeWidget* matchList() const { return m_matches; }

    void search(); // "Search", Enter in the player box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void playerBoxFocused();
    void fillPlayerBox();
    void showMatchLines(const PersonInningsList& scorecards);
    void openMatch(QTreeWidgetItem* line);

    AppContext& m_context;
    PerformanceSearchState& m_state;
    QLabel* m_playerLabel;
    SimpleCombo* m_playerBox;
    QPushButton* m_searchButton;
    QTreeWidget* m_matches;
    SortedList m_playerNames; // the hidden sorted name list
};

} // namespace zorek
