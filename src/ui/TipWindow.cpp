#include "TipWindow.h"

#include "AppContext.h"
#include "ModalService.h"
#include "Toolkit.h"
#include "WindowRegistry.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zorek {

TipWindow::TipWindow(const QString& tip, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_heading(new QLabel(QStringLiteral("Did you know..."), this))
    , m_tip(new QLabel(tip, this))
    , m_okButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    toolkit::SetObjectNames({
        { m_heading, "Label1" },
        { m_tip, "Tip" },
        { m_okButton, "cmdOK" },
    });

    auto* picture1 = new QFrame(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFrameShape(QFrame::StyledPanel);
    picture1->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: white; }"));
    QFont heading = m_heading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    m_heading->setFont(heading);
    m_tip->setWordWrap(true);
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setText(QString(tip).replace(u'\r', u'\n'));
    m_tip->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_tip->setMinimumWidth(320);

    auto* pictureLayout = new QVBoxLayout(picture1);
    pictureLayout->addWidget(m_heading);
    pictureLayout->addWidget(m_tip, 1);
    m_heading->setParent(picture1);
    m_tip->setParent(picture1);

    // OK is both the default and the cancel button: Enter and Esc close the window.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    layout->addLayout(buttons);
    resize(420, 220);
}

QString TipWindow::tipText() const
{
    return m_tip->text();
}

void ShowTip(AppContext& context, const QString& tip)
{
    QWidget* over = nullptr;
    if (QMdiArea* area = context.windows().mdiArea()) {
        over = area->window();
    }
    TipWindow window(tip, over);
    context.modal().showModal(window);
}

void TipCounter::firstBoxFocused(AppContext& context, QObject* window)
{
    if (focusCount == 0) {
        // Shown once the window has finished showing itself and taking the focus:
        // a modal window opened in the middle of that leaves it half drawn. A window
        // closed meanwhile shows no tip.
        QTimer::singleShot(0, window, [&context, tip = context.tipText] { ShowTip(context, tip); });
    }
    ++focusCount;
}

} // namespace zorek
