#include "ChangePasswordWindow.h"

#include "app/PasswordChange.h"
#include "store/Session.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace zorek {

namespace {

const QString kMessageTitle = QStringLiteral("Message");

} // namespace

ChangePasswordWindow::ChangePasswordWindow(AppContext& context)
    : m_context(context)
    , m_oldPassword(new QLineEdit(this))
    , m_newPassword(new QLineEdit(this))
    , m_newPasswordAgain(new QLineEdit(this))
    , m_updateButton(new QPushButton(QStringLiteral("Update"), this))
{
    setObjectName(WindowObjectName(WindowId::ChangePassword));
    setWindowTitle(QStringLiteral("Change Password"));
    setFont(toolkit::WorkingWindowFont());
    toolkit::SetObjectNames({
        { m_oldPassword, "Text1" },
        { m_newPassword, "Text2" },
        { m_newPasswordAgain, "Text3" },
        { m_updateButton, "Command1" },
    });
    for (QLineEdit* box : { m_oldPassword, m_newPassword, m_newPasswordAgain }) {
        toolkit::MaskWithAsterisks(box);
    }
    auto* label1 = new QLabel(QStringLiteral("Old Password"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("New Password"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label3 = new QLabel(QStringLiteral("Confirm:"), this);
    label3->setObjectName(QStringLiteral("Label3"));

    toolkit::LabelFor(label1, m_oldPassword);
    toolkit::LabelFor(label2, m_newPassword);
    toolkit::LabelFor(label3, m_newPasswordAgain);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(m_oldPassword, 0, 1);
    layout->addWidget(label2, 1, 0);
    layout->addWidget(m_newPassword, 1, 1);
    layout->addWidget(label3, 2, 0);
    layout->addWidget(m_newPasswordAgain, 2, 1);
    layout->addWidget(m_updateButton, 3, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);

    m_newPassword->installEventFilter(this);
    m_newPasswordAgain->installEventFilter(this);
    connect(m_updateButton, &QPushButton::clicked, this, &ChangePasswordWindow::update);
}

void ChangePasswordWindow::load()
{
    m_oldPassword->clear();
    m_newPassword->clear();
    m_newPasswordAgain->clear();
    m_context.applyBackColour(this);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        frame->resize(toolkit::TwipsToPixels(4785, this), toolkit::TwipsToPixels(2685, this));
    }
}

void ChangePasswordWindow::update()
{
    PasswordChangeOutcome outcome = PasswordChangeOutcome::EmptyBox;
    try {
        outcome = ChangePassword(m_context.session().login(), m_oldPassword->text(),
            m_newPassword->text(), m_newPasswordAgain->text());
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The password could not be changed"), error);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("ChangePasswordWindow::update"), error);
        return;
    }
    switch (outcome) {
    case PasswordChangeOutcome::EmptyBox:
        m_context.messages().tell(QStringLiteral("Empty Box"), kMessageTitle);
        m_oldPassword->setFocus();
        return;
    case PasswordChangeOutcome::NewPasswordsDiffer:
        m_context.messages().tell(QStringLiteral("The two new passwords differ."), kMessageTitle);
        m_newPasswordAgain->clear();
        m_newPasswordAgain->setFocus();
        return;
    case PasswordChangeOutcome::Changed:
        m_context.messages().tell(QStringLiteral("Password Changed."), kMessageTitle);
        break;
    case PasswordChangeOutcome::WrongOldPassword:
        break;
    case PasswordChangeOutcome::NoAccount:
        m_context.messages().tell(
            QStringLiteral("No login account found in the database."), kMessageTitle);
        break;
    }
    m_context.windows().unloadLater(WindowId::ChangePassword);
}

bool ChangePasswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_newPassword || watched == m_newPasswordAgain)
        && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the new password goes on to its confirmation.
            if (watched == m_newPassword) {
                m_newPasswordAgain->setFocus(Qt::TabFocusReason);
            } else {
                update();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zorek
