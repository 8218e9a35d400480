#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMdiArea;
class QMdiSubWindow;

namespace zorek {

// Keeps the keyboard with the operator's work. When the area activates a panel
// that nobody types into (the welcome panel, the start bar), as it does with the
// next window in its list when another window closes, the focus goes back to the
// most recently active working window, or to the main window when none is left.
// The welcome panel also goes back behind every working window. Other panels
// (the start panel) are left alone and are no working windows either.
class WorkingWindowFocus final : public QObject
{
public:
    WorkingWindowFocus(
        QMdiArea* area, QString welcomePanel, QStringList untypedPanels, QStringList otherPanels);

private:
    void activated(QMdiSubWindow* frame);
    void giveBack(QMdiSubWindow* panel);
    static QString nameOf(const QMdiSubWindow* frame);

    QMdiArea* m_area;
    QString m_welcomePanel;
    QStringList m_untypedPanels;
    QStringList m_otherPanels;
    QList<QPointer<QMdiSubWindow>> m_history; // working windows, most recent last
};

} // namespace zorek
