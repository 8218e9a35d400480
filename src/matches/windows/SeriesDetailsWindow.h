#pragma once

#include "store/SortedList.h"
#include "ui/TipWindow.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zorek {

class AppContext;
enum class SeriesDetailsBox;

struct SeriesDetailsState
{
    TipCounter seriesTip; // the series box's first focus shows the tip
};

// Series details: the man of the series, the winner and the final of one series.
class SeriesDetailsWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    SeriesDetailsWindow(AppContext& context, SeriesDetailsState& state);

    void load() override;

    QComboBox* seriesBox() const { return m_seriesBox; }
    QLineEdit* manOfSeriesBox() const { return m_manOfSeriesBox; }
    QComboBox* winnerBox() const { return m_winnerBox; }
    QListWidget* finalList() const { return m_finalList; }
    QPushButton* okButton() const { return m_okButton; }

    void save(); // "OK"

private:
    void seriesBoxFocused();
    void winnerBoxFocused();
    void finalListFocused();
    // Once the series is chosen (the keyboard or the mouse moves on from its box),
    // the facts already recorded for it: its man of the series, its winner, its
    // matches with the final chosen before.
    void showStoredFacts();
    // The series' matches in the final list, the stored final selected; false when
    // it has none.
    bool fillFinalList();
    void focusBox(SeriesDetailsBox box);

    AppContext& m_context;
    SeriesDetailsState& m_state;
    QLabel* m_seriesLabel;
    QComboBox* m_seriesBox;
    QLabel* m_manOfSeriesLabel;
    QLineEdit* m_manOfSeriesBox;
    QLabel* m_winnerLabel;
    QComboBox* m_winnerBox;
    QLabel* m_finalLabel;
    QListWidget* m_finalList;
    QPushButton* m_okButton;
    SortedList m_seriesNames; // series names
    SortedList m_teamNames; // team names
    std::vector<std::int64_t> m_finalIds; // line k of the final list is m_finalIds[k]
    QString m_factsShownFor; // the series whose stored facts the boxes were given
};

} // namespace zorek
