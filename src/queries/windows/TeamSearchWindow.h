#pragma once

#include "queries/ReportPages.h"
#include "queries/TeamSearch.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace zorek::toolkit {
class LineListModel;
}

namespace zorek {

class AppContext;
class MatchCardView;

struct TeamSearchState
{
    TipCounter teamTip; // the team box's first focus shows the tip
};

// The team-wise search: the matches a team played, one of them as a match card,
// and its printable page.
class TeamSearchWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    TeamSearchWindow(AppContext& context, TeamSearchState& state);

    void load() override;

    QLineEdit* teamBox() const { return m_teamBox; }
    QListView* resultList() const { return m_resultList; }
    QPushButton* showButton() const { return m_showButton; }
    QPushButton* printButton() const { return m_printButton; }
    QPushButton* correctButton() const { return m_correct; }
    QPushButton* scorecardButton() const { return m_scorecard; }
    // When the card's match was stored and last changed.
    QLabel* timesLabel() const { return m_times; }
    QLabel* cardLabel(const QString& name) const;

    void search(); // "&Search", Enter in the team box
    void showCard(); // "Show", double-click, Enter in the list
    void printSave(); // "Print / Save"
    void correct(); // "Correct…": the card shown, in the match entry
    void showScorecard(); // "Scorecard…": the whole scorecard of the match shown, in its window
    void readAgain(); // the matches and the card as now stored, after a change

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showLines(); // the found matches' lines, made as the list shows them

    AppContext& m_context;
    TeamSearchState& m_state;
    QLineEdit* m_teamBox;
    QPushButton* m_searchButton;
    // The found matches' lines, made as the list shows them.
    QListView* m_resultList;
    toolkit::LineListModel* m_lines;
    QPushButton* m_showButton;
    QPushButton* m_printButton;
    MatchCardView* m_card;
    QPushButton* m_correct;
    QPushButton* m_scorecard;
    QLabel* m_times;
    FoundMatches m_results; // line k of the list is match k
};

} // namespace zorek
