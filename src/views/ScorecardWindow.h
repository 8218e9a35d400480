#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace zorek {

class AppContext;
struct FullScorecard;

// A match's whole scorecard in a window of its own: each innings, the XIs, the
// officials and the charts in one document to read down, with its printable page.
// Escape closes it.
class ScorecardWindow : public QWidget
{
    Q_OBJECT

public:
    ScorecardWindow(AppContext& context, QWidget* parent);

    void showScorecard(const FullScorecard& card);
    QTextBrowser* textView() const { return m_text; }
    QPushButton* printButton() const { return m_print; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppContext& m_context;
    QTextBrowser* m_text;
    QPushButton* m_print;
    QPushButton* m_close;
    QString m_page; // the printable page of the scorecard shown
};

} // namespace zorek
