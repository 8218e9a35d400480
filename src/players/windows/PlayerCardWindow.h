#pragma once

#include "queries/SvgChart.h"
#include "ui/PrintableWindow.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QSvgWidget;
class QWidget;

namespace zorek {

class AppContext;
struct PlayerCard;

// The player card: a small window without a title bar, in the highlight colour.
class PlayerCardWindow : public QWidget, public LoadableWindow, public PrintableWindow
{
    Q_OBJECT

public:
    enum class Rows
    {
        Batting,
        Bowling,
        All,
    };

    explicit PlayerCardWindow(AppContext& context);

    void load() override;

    void showCard(const PlayerCard& card, Rows rows);
    // The window that asked for the card, which has the keyboard back once the
    // card is closed.
    void setCameFrom(WindowId from) { m_cameFrom = from; }
    // A value label by its name ("Label", "man", "Match", ..., "Best", "Catch").
    QLabel* valueLabel(const QString& name) const;
    bool showsBatting() const;
    bool showsBowling() const;
    // The career charts shown (runs and wickets per year): none for a player
    // without scorecards.
    int chartsShown() const;
    // The card shown as a page: its name line, the figures of the rows shown,
    // what the career covers, the charts; nothing before a card is shown.
    QString printablePage() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Place
    {
        NameLine,
        Batting,
        Bowling,
    };
    QWidget* figureRow(Place place);
    QLabel* value(std::size_t index);

    AppContext& m_context;
    QWidget* m_battingRow;
    QWidget* m_bowlingRow;
    std::vector<QLabel*> m_values; // in the order of the card's value table
    QWidget* m_chartRow;
    std::vector<QSvgWidget*> m_charts;
    std::vector<BarChart> m_shownCharts;
    bool m_shown = false;
    std::optional<WindowId> m_cameFrom;
    QString m_shownName; // the player table's name of the card shown
    Rows m_shownRows = Rows::All;
};

// Shows the card at the main window's lower right, with the career chart of a
// person with scorecards, clear of the window it was asked from (beside or below
// it where the main window has room), and gives it the keyboard: Escape closes
// it and gives the keyboard back to that window. The window shown, or none.
PlayerCardWindow* ShowPlayerCardWindow(
    AppContext& context, const PlayerCard& card, PlayerCardWindow::Rows rows, WindowId from);

} // namespace zorek
