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

    QLabel* userName() const { return m_userName; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showHighlight();
    void popUpMenu(const QString& name);

    AppContext& m_context;
    QLabel* m_userName;
    QLabel* m_picture;
    QLabel* m_matchInfoItem;
    QLabel* m_passwordItem;
    StartPanelHighlight m_highlight;
};

} // namespace zorek
