#include "LoginWindow.h"

#include "app/LoginCheck.h"
#include "store/Secrets.h"
#include "store/StoreError.h"
#include "ui/AppContext.h"
#include "ui/MessageService.h"
#include "ui/Toolkit.h"
#include "ui/WindowId.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zorek {

LoginWindow::LoginWindow(AppContext& context)
    : QDialog(nullptr,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_context(context)
    , m_lblUserName(new QLabel(QStringLiteral("&User Name:"), this))
    , m_lblPassword(new QLabel(QStringLiteral("&Password:"), this))
    , m_txtUserName(new QLineEdit(this))
    , m_txtPassword(new QLineEdit(this))
    , m_cmdOK(new QPushButton(QStringLiteral("Login"), this))
    , m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(WindowObjectName(WindowId::Login));
    setWindowTitle(QStringLiteral("Login"));
    m_lblUserName->setObjectName(QStringLiteral("lblLabels_0"));
    m_lblPassword->setObjectName(QStringLiteral("lblLabels_1"));
    m_txtUserName->setObjectName(QStringLiteral("txtUserName"));
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    m_lblUserName->setBuddy(m_txtUserName);
    m_lblPassword->setBuddy(m_txtPassword);
    m_txtUserName->setText(QStringLiteral("Administrator"));
    m_txtUserName->setReadOnly(true);
    m_txtUserName->setFocusPolicy(Qt::NoFocus);
    toolkit::MaskWithAsterisks(m_txtPassword);
    m_cmdOK->setDefault(true);
    m_cmdOK->setAutoDefault(true);
    m_cmdCancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_lblUserName, 0, 0);
    grid->addWidget(m_txtUserName, 0, 1);
    grid->addWidget(m_lblPassword, 1, 0);
    grid->addWidget(m_txtPassword, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget* widget : { static_cast<QWidget*>(this), static_cast<QWidget*>(m_lblUserName),
             static_cast<QWidget*>(m_lblPassword) }) {
        m_context.applyBackColour(widget);
    }

    connect(m_cmdOK, &QPushButton::clicked, this, &LoginWindow::cmdOKClick);
    // Wrong passwords of an earlier run still count: their wait goes on.
    try {
        holdNextTry(
            RemainingLoginWait(m_context.session().login(), QDateTime::currentDateTimeUtc()));
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The login could not be read"), error);
    }
    connect(m_cmdCancel, &QPushButton::clicked, this, &LoginWindow::cmdCancelClick);
    m_txtPassword->setFocus();
}

void LoginWindow::cmdOKClick()
{
    LoginOutcome outcome = LoginOutcome::Rejected;
    QString typed = m_txtPassword->text();
    try {
        // Whatever this run writes is the login's in the history.
        m_context.session().history().setWho(m_txtUserName->text());
        outcome = CheckLogin(m_context.session().login(), typed);
    } catch (const StoreError& error) {
        // Never told as a wrong password: the password was not looked at.
        m_context.tellFailure(QStringLiteral("The login could not be checked"), error);
        m_txtPassword->setFocus();
        toolkit::SelectWholeText(m_txtPassword);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("LoginWindow::cmdOKClick"), error);
        return;
    }
    switch (outcome) {
    case LoginOutcome::Accepted:
        // The copy shares the box's own characters: wiping it wipes both.
        WipeSharedSecret(typed);
        ClearFailedLogins(m_context.session().login());
        m_txtPassword->clear();
        hide();
        Q_EMIT loggedIn();
        return;
    case LoginOutcome::NoAccount:
        m_context.messages().tell(
            QStringLiteral("No login account found in the database."), QStringLiteral("Login"));
        cmdCancelClick();
        return;
    case LoginOutcome::Rejected: {
        const FailedLogin failed = RecordFailedLogin(
            m_context.session().login(), QDateTime::currentDateTimeUtc(), m_failures);
        m_failures = failed.failures;
        m_context.messages().tell(QStringLiteral("Invalid Password, try again!")
                + (failed.kept ? QString()
                               : QStringLiteral("\r\rThe count of wrong passwords could not be "
                                                "written to Info.mdb (is the disk full?); "
                                                "each further try waits all the same.")),
            QStringLiteral("Login"));
        m_txtPassword->setFocus();
        toolkit::SelectWholeText(m_txtPassword);
        holdNextTry(failed.wait);
        return;
    }
    }
}

void LoginWindow::holdNextTry(std::chrono::milliseconds wait)
{
    if (wait.count() == 0) {
        return;
    }
    // The window stays responsive (the password can be retyped, Cancel ends the
    // program); only Login waits.
    m_cmdOK->setEnabled(false);
    QTimer::singleShot(wait, this, [this] { m_cmdOK->setEnabled(true); });
}

void LoginWindow::cmdCancelClick()
{
    if (m_ended) {
        return;
    }
    m_ended = true;
    m_context.closeDataBase();
    hide();
    Q_EMIT ended();
}

void LoginWindow::reject()
{
    // Esc and the close box end the program as Cancel does.
    cmdCancelClick();
}

} // namespace zorek
