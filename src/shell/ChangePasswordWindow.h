#pragma once

#include "ui/WindowRegistry.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace zorek {

class AppContext;

// "Change Password": the login password replaced after the old one is given.
class ChangePasswordWindow : public QWidget, public LoadableWindow
{
    Q_OBJECT

public:
    explicit ChangePasswordWindow(AppContext& context);

    void load() override;

    QLineEdit* oldPasswordBox() const { return m_oldPassword; }
    QLineEdit* newPasswordBox() const { return m_newPassword; }
    QLineEdit* confirmBox() const { return m_newPasswordAgain; }
    QPushButton* updateButton() const { return m_updateButton; }

    void update(); // "Update", Enter in the new-password box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& m_context;
    QLineEdit* m_oldPassword;
    QLineEdit* m_newPassword;
    QLineEdit* m_newPasswordAgain; // the new password once more
    QPushButton* m_updateButton;
};

} // namespace zorek
