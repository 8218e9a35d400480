#pragma once

#include "app/DesktopPanels.h"
#include "ui/WindowRegistry.h"

#include <QWidget>

class QLabel;

namespace zorek {

class AppContext;

// The start panel: the operator's name and two items that pop up the main
// window's "Match Info" and "Password" menus.
class StartPanel : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit StartPanel(AppContext& context);

    void load() override;

    QLabel* userName() const { return m_label1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showHighlight();
    void popUpMenu(const QString& name);

    AppContext& m_context;
    QLabel* m_label1;
    QLabel* m_image1;
    QLabel* m_label2;
    QLabel* m_label3;
    StartPanelHighlight m_highlight;
};

} // namespace zorek
