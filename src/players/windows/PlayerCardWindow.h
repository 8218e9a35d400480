#pragma once

#include "app/windows/WindowRegistry.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QWidget;

namespace zorek {

class AppContext;
struct PlayerCard;

// The player card: a small window without a title bar, in the highlight colour.
class PlayerCardWindow : public QWidget, public LoadableWindow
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
    // A value label by its name ("Label", "man", "Match", ..., "Best", "Catch").
    QLabel* valueLabel(const QString& name) const { return m_values.value(name); }
    bool showsBatting() const;
    bool showsBowling() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* figureRow(const std::initializer_list<std::pair<const char*, const char*>>& columns);
    QLabel* value(const QString& name);

    AppContext& m_context;
    QWidget* m_battingRow;
    QWidget* m_bowlingRow;
    QHash<QString, QLabel*> m_values;
};

} // namespace zorek
