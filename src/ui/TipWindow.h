#pragma once

#include <QDialog>

class QLabel;
class QObject;
class QPushButton;

namespace zorek {

class AppContext;

// "Tip of the Day": the tip text that the working window loaded last, closed
// with OK, Enter or Esc.
class TipWindow : public QDialog
{
    Q_OBJECT

public:
    TipWindow(const QString& tip, QWidget* parent);

    QString tipText() const;

private:
    QLabel* m_heading;
    QLabel* m_tip;
    QPushButton* m_okButton;
};

// Shows the tip window modally over the main window; returns when it is closed.
void ShowTip(AppContext& context, const QString& tip);

// The count a tip-offering window keeps of the first focus of its first box. It
// lives for the whole run, so a window shows its tip at most once per run.
struct TipCounter
{
    int focusCount = 0;

    // Shows the window's tip (the one it loaded) on the first call only, once the
    // window has settled; counts every call.
    void firstBoxFocused(AppContext& context, QObject* window);
};

} // namespace zorek
