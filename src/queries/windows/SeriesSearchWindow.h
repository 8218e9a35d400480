#pragma once

#include "queries/SeriesSearch.h"
#include "store/SortedList.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorek {

class AppContext;
class SimpleCombo;
class TextBrowserView;

struct SeriesSearchState
{
    TipCounter seriesTip; // the series box's first focus shows the tip
};

// The series search: the matches of one series listed in the embedded view, one
// match's card or the whole series as a printable page.
class SeriesSearchWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    SeriesSearchWindow(AppContext& context, SeriesSearchState& state);

    void load() override;

    SimpleCombo* seriesBox() const { return m_combo1; }
    QPushButton* searchButton() const { return m_command1; }
    TextBrowserView* view() const { return m_wb1; }
    QLineEdit* numberBox() const { return m_text1; }
    QPushButton* detailButton() const { return m_command2; }
    QPushButton* seriesReportButton() const { return m_command3; }

    void search(); // "Search", Enter in the series box
    void showDetail(); // "Show in Detial", Enter in the number box
    void saveSeries(); // "Save/Print Series"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStartPage();
    void setResultControlsVisible(bool visible);

    AppContext& m_context;
    SeriesSearchState& m_state;
    QLabel* m_label1;
    SimpleCombo* m_combo1;
    QPushButton* m_command1;
    TextBrowserView* m_wb1;
    QLabel* m_enter;
    QLineEdit* m_text1;
    QPushButton* m_command2;
    QLabel* m_label2;
    QPushButton* m_command3;
    SortedList m_list1; // series names, once a run
    SeriesSearchResult m_last; // the last search that found matches
};

} // namespace zorek
