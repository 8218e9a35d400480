// The password change typed as the operator types it: a confirmation that
// differs changes nothing.
#include "DesktopFixture.h"
#include "PersonDriver.h"
#include "app/LoginCheck.h"
#include "store/Session.h"

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

TEST(PasswordChangeKeyboard, ADifferingConfirmationChangesNothing)
{
    Desktop desktop;
    desktop.start();
    desktop.press(Qt::Key_C, Qt::ControlModifier); // "&Change Password"
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text1"));
    Type(QStringLiteral("abc"));
    Tab();
    Type(QStringLiteral("new secret"));
    Press(Qt::Key_Return); // on to the confirmation
    ASSERT_EQ(FocusedBox(), QStringLiteral("Text3"));
    Type(QStringLiteral("new secert"));
    Press(Qt::Key_Return);
    EXPECT_EQ(desktop.app.messages.texts(),
        QStringList { QStringLiteral("The two new passwords differ.") });
    EXPECT_EQ(desktop.app.messages.shown[0].title, QStringLiteral("Message"));
    EXPECT_EQ(FocusedBox(), QStringLiteral("Text3"));

    OpenTable& login = desktop.reopen().login();
    login.moveFirst();
    EXPECT_EQ(CheckLogin(login, QStringLiteral("abc")), LoginOutcome::Accepted);
    EXPECT_EQ(CheckLogin(login, QStringLiteral("new secret")), LoginOutcome::Rejected);
}

} // namespace
