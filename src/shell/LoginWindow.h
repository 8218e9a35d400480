#pragma once

#include "app/LoginThrottle.h"

#include <QDialog>

#include <chrono>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorek {

class AppContext;

// The login window: one password, checked against the login table, tried again
// as often as the operator likes; after the third wrong one each try waits longer.
class LoginWindow : public QDialog
{
    Q_OBJECT

public:
    explicit LoginWindow(AppContext& context);

    QLineEdit* passwordBox() const { return m_passwordBox; }

Q_SIGNALS:
    void loggedIn();
    // Cancel, Esc, the close box, or a database without a login account: the
    // session is closed and the program ends.
    void ended();

private:
    void logIn();
    void cancel();
    void reject() override;
    void holdNextTry(std::chrono::milliseconds wait);

    AppContext& m_context;
    QLabel* m_userNameLabel;
    QLabel* m_passwordLabel;
    QLineEdit* m_userNameBox;
    QLineEdit* m_passwordBox;
    QPushButton* m_loginButton;
    QPushButton* m_cancelButton;
    bool m_ended = false;
    // The wrong passwords of this run, which it counts itself should the file not
    // keep them.
    int m_failures = 0;
};

} // namespace zorek
