#pragma once

#include "queries/Records.h"
#include "queries/SvgChart.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSvgWidget;
class QTableView;
class QTimer;

namespace zorek {

class AppContext;
class MatchCardWindow;
class RecordReader;
class RecordTableModel;

// The records of the imported scorecards: a record kind, its filters, the sorted
// table and the chart of the row in hand; Enter on a row opens the player's card
// or the match's card, and the record prints as a page with its chart.
class RecordsWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit RecordsWindow(AppContext& context);

    void load() override;

    QComboBox* kindBox() const { return m_kind; }
    QComboBox* teamBox() const { return m_team; }
    QComboBox* sortBox() const { return m_sort; }
    QPushButton* showButton() const { return m_show; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* scorecardButton() const { return m_scorecard; }
    QTableView* table() const { return m_table; }
    QLabel* countLabel() const { return m_count; }
    // The charts of the row in hand, and how many show.
    int chartsShown() const;
    MatchCardWindow* matchCard() const { return m_cardWindow; }
    // The rows as the table shows them, in its order.
    std::vector<RecordRow> shownRows() const;

    void showRecord(); // "&Show", Enter in a filter box
    void openRow(); // Enter or a double-click on a row
    void printSave(); // "Print / Save"
    void showScorecard(); // "Score&card…": the whole scorecard of the row's match
    // Whether a record is being read (off the window's thread).
    bool reading() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The teams, series and grounds the boxes offer, from the record as it is.
    void fillLists();
    // The rows of a record in the table, the sort box naming its columns.
    void showRows(
        std::vector<RecordRow> rows, const RecordChoice& choice, const RecordFilter& filter);
    // The record changed under the window (an import, a correction, an undo):
    // the lists and the record shown are read again, quietly, the boxes as typed.
    void readAgain();
    // Reads the record off the window's thread; found() gets its rows on the
    // window's, and first(), where given, a long record's first rows before.
    // Past half a second the count says so and "Stop" shows.
    void readRecord(const RecordChoice& choice, const RecordFilter& filter,
        std::function<void(std::vector<RecordRow>)> found,
        std::function<void(std::vector<RecordRow>)> first = {});
    void endReading();
    void stopReading();
    void buildLayout();
    void sortBy(int column);
    void showChartsOf(const RecordRow* row);
    const RecordRow* currentRow() const;
    // The filters as typed; nothing and a message when a year is not one.
    std::optional<RecordFilter> typedFilter();
    RecordChoice chosenKind() const;

    AppContext& m_context;
    QComboBox* m_kind;
    QComboBox* m_team;
    QComboBox* m_opposition;
    QComboBox* m_ground;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QLineEdit* m_minimum;
    QLineEdit* m_position; // the batting order's place, empty for any
    QLineEdit* m_wicket; // the partnerships' wicket, empty for any
    QComboBox* m_series;
    QComboBox* m_innings; // either, batting first, batting second
    QComboBox* m_view; // in RecordView's order
    QLineEdit* m_player; // the player a view is of
    QComboBox* m_result;
    QCheckBox* m_women;
    QPushButton* m_show;
    QComboBox* m_sort;
    QTableView* m_table;
    RecordTableModel* m_rows;
    QSortFilterProxyModel* m_sorted;
    QLabel* m_count;
    QPushButton* m_print;
    QPushButton* m_scorecard;
    QPushButton* m_stop;
    RecordReader* m_reader;
    QTimer* m_slowRead;
    // Whether the record being read shows its first rows already.
    bool m_headShown = false;
    std::vector<QSvgWidget*> m_charts;
    std::vector<BarChart> m_rowCharts; // what m_charts show: the row in hand's

    MatchCardWindow* m_cardWindow = nullptr;
    // What the table shows: the kind and filter it was made with.
    RecordChoice m_shownKind { RecordKind::MostRuns, std::nullopt };
    RecordFilter m_shownFilter;
};

} // namespace zorek
