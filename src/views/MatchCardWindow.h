#pragma once

#include "store/MatchRecord.h"

#include <QWidget>

class QPushButton;

namespace zorek {

class AppContext;
class MatchCardView;

// One match's card in a window of its own, with its printable page: what a
// record's row that is one match opens. Escape closes it.
class MatchCardWindow : public QWidget
{
    Q_OBJECT

public:
    MatchCardWindow(AppContext& context, QWidget* parent);

    void showCard(const MatchRecord& card);
    MatchCardView* cardView() const { return m_card; }
    QPushButton* printButton() const { return m_print; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppContext& m_context;
    MatchCardView* m_card;
    QPushButton* m_print;
};

} // namespace zorek
