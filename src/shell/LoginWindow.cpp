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
    , m_userNameLabel(new QLabel(QStringLiteral("&User Name:"), this))
    , m_passwordLabel(new QLabel(QStringLiteral("&Password:"), this))
    , m_userNameBox(new QLineEdit(this))
    , m_passwordBox(new QLineEdit(this))
    , m_loginButton(new QPushButton(QStringLiteral("Login"), this))
    , m_cancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(WindowObjectName(WindowId::Login));
    setWindowTitle(QStringLiteral("Login"));
    toolkit::SetObjectNames({
        { m_userNameLabel, "lblLabels_0" },
        { m_passwordLabel, "lblLabels_1" },
        { m_userNameBox, "txtUserName" },
        { m_passwordBox, "txtPassword" },
        { m_loginButton, "cmdOK" },
        { m_cancelButton, "cmdCancel" },
    });

    m_userNameLabel->setBuddy(m_userNameBox);
    m_passwordLabel->setBuddy(m_passwordBox);
    m_userNameBox->setText(QStringLiteral("Administrator"));
    m_userNameBox->setReadOnly(true);
    m_userNameBox->setFocusPolicy(Qt::NoFocus);
    toolkit::MaskWithAsterisks(m_passwordBox);
    m_loginButton->setDefault(true);
    m_loginButton->setAutoDefault(true);
    m_cancelButton->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_userNameLabel, 0, 0);
    grid->addWidget(m_userNameBox, 0, 1);
    grid->addWidget(m_passwordLabel, 1, 0);
    grid->addWidget(m_passwordBox, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget* widget : { static_cast<QWidget*>(this), static_cast<QWidget*>(m_userNameLabel),
             static_cast<QWidget*>(m_passwordLabel) }) {
        m_context.applyBackColour(widget);
    }

    connect(m_loginButton, &QPushButton::clicked, this, &LoginWindow::logIn);
    // Wrong passwords of an earlier run still count: their wait goes on.
    try {
        holdNextTry(
            RemainingLoginWait(m_context.session().login(), QDateTime::currentDateTimeUtc()));
    } catch (const StoreError& error) {
        m_context.tellFailure(QStringLiteral("The login could not be read"), error);
    }
    connect(m_cancelButton, &QPushButton::clicked, this, &LoginWindow::cancel);
    m_passwordBox->setFocus();
}

void LoginWindow::logIn()
{
    LoginOutcome outcome = LoginOutcome::Rejected;
    QString typed = m_passwordBox->text();
    try {
        // Whatever this run writes is the login's in the history.
        m_context.session().history().setWho(m_userNameBox->text());
        outcome = CheckLogin(m_context.session().login(), typed);
    } catch (const StoreError& error) {
        // Never told as a wrong password: the password was not looked at.
        m_context.tellFailure(QStringLiteral("The login could not be checked"), error);
        m_passwordBox->setFocus();
        toolkit::SelectWholeText(m_passwordBox);
        return;
    } catch (const std::exception& error) {
        m_context.reportUnexpected(QStringLiteral("LoginWindow::logIn"), error);
        return;
    }
    switch (outcome) {
    case LoginOutcome::Accepted:
        // The copy shares the box's own characters: wiping it wipes both.
        WipeSharedSecret(typed);
        ClearFailedLogins(m_context.session().login());
        m_passwordBox->clear();
        hide();
        Q_EMIT loggedIn();
        return;
    case LoginOutcome::NoAccount:
        m_context.messages().tell(
            QStringLiteral("No login account found in the database."), QStringLiteral("Login"));
        cancel();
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
        m_passwordBox->setFocus();
        toolkit::SelectWholeText(m_passwordBox);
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
    m_loginButton->setEnabled(false);
    QTimer::singleShot(wait, this, [this] { m_loginButton->setEnabled(true); });
}

void LoginWindow::cancel()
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
    cancel();
}

} // namespace zorek
