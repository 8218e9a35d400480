#pragma once

#include "app/DesktopPanels.h"
#include "ui/WindowRegistry.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace zorek {

class AppContext;

// The welcome panel: "Cricket System", two product names crossing it in
// opposite directions, and the days left in the year.
class WelcomePanel : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit WelcomePanel(AppContext& context);

    void load() override;

    QLabel* title() const { return m_title; }
    QLabel* daysLeft() const { return m_daysLeft; }
    ScrollPositions positions() const { return m_positions; }
    bool isScrolling() const { return m_animation.isActive(); }
    int stepInterval() const { return m_animation.interval(); } // ms

    void tick(); // one step of the timer: the names move 20 twips
    int frameInterval() const; // ms between frames of the panel's display

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeLabels();

    AppContext& m_context;
    QLabel* m_title;
    QLabel* m_nameMovingDown;
    QLabel* m_nameMovingUp;
    QLabel* m_daysLeft;
    QTimer m_animation;
    int m_frameInterval = 40; // ms, for the screen the panel is on
    ScrollPositions m_positions;
};

} // namespace zorek
