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

    SimpleCombo* seriesBox() const { return m_seriesBox; }
    QPushButton* searchButton() const { return m_searchButton; }
    TextBrowserView* view() const { return m_listing; }
    QLineEdit* numberBox() const { return m_numberBox; }
    QPushButton* detailButton() const { return m_detailButton; }
    QPushButton* seriesReportButton() const { return m_saveButton; }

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
    QLabel* m_seriesLabel;
    SimpleCombo* m_seriesBox;
    QPushButton* m_searchButton;
    TextBrowserView* m_listing;
    QLabel* m_enter;
    QLineEdit* m_numberBox;
    QPushButton* m_detailButton;
    QLabel* m_saveLabel;
    QPushButton* m_saveButton;
    SortedList m_seriesNames; // series names, once a run
    SeriesSearchResult m_last; // the last search that found matches
};

} // namespace zorek
