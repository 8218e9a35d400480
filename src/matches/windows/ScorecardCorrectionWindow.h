#pragma once

#include "matches/ScorecardCorrection.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace zorek {

class AppContext;

// An imported match's whole scorecard, open for correcting: a page for each
// innings with its batters, bowlers and extras in boxes, the total as the rows
// make it shown as they change, the player of the match, and Submit. The card
// follows the scorecard; "Card…" corrects the card's other facts in the match
// entry. After Submit, or Close, the window goes and the one it came from has
// the keyboard again.
class ScorecardCorrectionWindow : public QWidget
{
    Q_OBJECT

public:
    ScorecardCorrectionWindow(AppContext& context, const CorrectableScorecard& stored,
        QWidget* cameFrom, QWidget* parent);

    std::int64_t match() const { return m_stored.odi; }
    QTabWidget* pages() const { return m_pages; }
    QTableWidget* batters(int innings) const;
    QTableWidget* bowlers(int innings) const;
    QLineEdit* extra(int innings, int figure) const;
    QLabel* total(int innings) const;
    QComboBox* award() const { return m_award; }
    QPushButton* submitButton() const { return m_submit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct InningsPage
    {
        QTableWidget* batters = nullptr;
        QTableWidget* bowlers = nullptr;
        std::vector<QLineEdit*> extras;
        QLabel* total = nullptr;
    };

    QWidget* makePage(const CorrectableInnings& innings, InningsPage& page);
    CorrectableScorecard corrected() const;
    void showTotals();
    void showFailure(const ScorecardFailure& failure);
    void submit();
    void correctCard();

    AppContext& m_context;
    CorrectableScorecard m_stored;
    QPointer<QWidget> m_cameFrom;
    QTabWidget* m_pages;
    std::vector<InningsPage> m_innings;
    QComboBox* m_award;
    QPushButton* m_submit;
    QPushButton* m_card;
    QPushButton* m_close;
};

} // namespace zorek
