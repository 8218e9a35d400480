#pragma once

#include "ui/WindowRegistry.h"

#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;

namespace zorek {

class AppContext;

// The start bar along the bottom: the start button and the web address.
class StartBar : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit StartBar(AppContext& context);

    void load() override;

    QToolButton* startButton() const { return m_startButton; }
    QLabel* webAddress() const { return m_webAddress; }

    void openWebSite(); // a click on the web address

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();

    AppContext& m_context;
    QToolButton* m_startButton;
    QLabel* m_webAddress;
    QFrame* m_separator;
};

// The start bar's top in the main window, in pixels.
int StartBarTop(const QWidget* onScreenOf);

} // namespace zorek
