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

    QComboBox* seriesBox() const { return m_combo1; }
    QLineEdit* manOfSeriesBox() const { return m_text1; }
    QComboBox* winnerBox() const { return m_combo2; }
    QListWidget* finalList() const { return m_list3; }
    QPushButton* okButton() const { return m_command1; }

    void save(); // "OK"

private:
    void seriesBoxFocused();
    void winnerBoxFocused();
    void finalListFocused();
    void focusBox(SeriesDetailsBox box);

    AppContext& m_context;
    SeriesDetailsState& m_state;
    QLabel* m_label1;
    QComboBox* m_combo1;
    QLabel* m_label2;
    QLineEdit* m_text1;
    QLabel* m_label3;
    QComboBox* m_combo2;
    QLabel* m_label4;
    QListWidget* m_list3;
    QPushButton* m_command1;
    SortedList m_list1; // series names
    SortedList m_list2; // team names
    std::vector<std::int64_t> m_finalIds; // line k of the final list is m_finalIds[k]
};

} // namespace zorek
