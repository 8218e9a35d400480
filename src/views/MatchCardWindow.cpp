#include "MatchCardWindow.h"

#include "MatchCardView.h"
#include "ShowReportPage.h"
#include "queries/ReportPages.h"
#include "ui/AppContext.h"
#include "ui/Toolkit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorek {

MatchCardWindow::MatchCardWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_context(context)
    , m_card(new MatchCardView(this))
    , m_print(new QPushButton(QStringLiteral("Print / Save"), this))
{
    setObjectName(QStringLiteral("RecordMatchCard"));
    setWindowTitle(QStringLiteral("Match card"));
    setFont(toolkit::WorkingWindowFont());
    m_print->setObjectName(QStringLiteral("CardPrint"));
    m_print->setToolTip(QStringLiteral("For Printing the Details..."));
    toolkit::PressButtonsOnReturn(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_card);
    layout->addLayout(buttons);
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_card->card()) {
            ShowReportPage(m_context, MatchCardPage(*m_card->card()));
        }
    });
}

void MatchCardWindow::showCard(const MatchRecord& card)
{
    m_card->showCard(card);
    m_context.applyBackColour(this);
    for (QLabel* heading : m_card->blockHeadings()) {
        m_context.applyBackColour(heading);
    }
    setWindowTitle(QStringLiteral("Match card: ") + card.first.team + QStringLiteral(" v ")
        + card.second.team + QStringLiteral(", ") + card.date);
    // As large as what it shows (adjustSize would stop at two thirds of the
    // screen and cut the names), and never beyond the screen.
    toolkit::KeepWithinScreen(this);
    resize(sizeHint().boundedTo(maximumSize()));
    show();
    raise();
    activateWindow();
    m_print->setFocus(Qt::OtherFocusReason);
}

void MatchCardWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zorek
