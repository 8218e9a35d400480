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

    QLineEdit* oldPasswordBox() const { return m_text1; }
    QLineEdit* newPasswordBox() const { return m_text2; }
    QLineEdit* confirmBox() const { return m_text3; }
    QPushButton* updateButton() const { return m_command1; }

    void update(); // "Update", Enter in the new-password box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& m_context;
    QLineEdit* m_text1;
    QLineEdit* m_text2;
    QLineEdit* m_text3; // the new password once more
    QPushButton* m_command1;
};

} // namespace zorek
