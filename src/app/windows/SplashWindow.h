#pragma once

#include "app/toolkit/Toolkit.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace zorek {

class AppContext;

// The start-up window: opens the database session while it loads, then plays
// the timed status captions and hands over to the login window. The pauses run
// on timers, so each caption really paints while the operator waits.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(AppContext& context);
    ~SplashWindow() override;

    // The load: opens the session and fills the labels. On failure it tells the
    // operator "Database Not Found." and returns false.
    bool load();
    // Shows the window and starts Timer2.
    void start();

    QString statusCaption() const;

Q_SIGNALS:
    void statusChanged(const QString& caption);
    // Step 4: the window has closed itself; the login window comes next.
    void finished();

private:
    void runStep(int step);

    AppContext& m_context;
    QLabel* m_label1;
    QPushButton* m_command1;
    QLabel* m_label2;
    QTimer* m_timer2;
    std::optional<toolkit::WaitCursor> m_hourglass;
};

} // namespace zorek
