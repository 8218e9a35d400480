#pragma once

#include "ui/Toolkit.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace zorek {

class AppContext;
class OpenError;

// The start-up window: shown at once, it plays the timed status captions while
// the database opens, and hands over to the login window once both are done. The
// pauses run on timers, so each caption really paints while the operator waits.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(AppContext& context);
    ~SplashWindow() override;

    // Fills the labels and shows the window, and starts Timer2.
    void start();
    // The session is open: the window takes the colours of the program.
    void sessionOpened();
    // Tells the operator why the database did not open ("Database Not Found." for
    // a missing file).
    void tellOpenFailure(const OpenError& error);
    // Closes the window, and the hourglass with it.
    void end();

    QString statusCaption() const;

Q_SIGNALS:
    void statusChanged(const QString& caption);
    // Step 4: the captions are done; the login window comes next, once the
    // database is open.
    void finished();

private:
    void runStep(int step);

    AppContext& m_context;
    QLabel* m_title;
    QPushButton* m_progress;
    QLabel* m_clock;
    QTimer* m_firstStep;
    std::optional<toolkit::WaitCursor> m_hourglass;
};

} // namespace zorek
