#include "PasswordChange.h"

#include "LoginCheck.h"
#include "store/OpenTable.h"

namespace zorek {

PasswordChangeOutcome ChangePassword(OpenTable& login, const QString& oldPassword,
    const QString& newPassword, const QString& confirmation)
{
    if (oldPassword.isEmpty() || newPassword.isEmpty()) {
        return PasswordChangeOutcome::EmptyBox;
    }
    if (confirmation != newPassword) {
        return PasswordChangeOutcome::NewPasswordsDiffer;
    }
    if (login.eof()) {
        login.moveFirst();
        if (login.eof()) {
            return PasswordChangeOutcome::NoAccount;
        }
    }
    if (!PasswordMatches(oldPassword, login.field(u"Pass"))) {
        return PasswordChangeOutcome::WrongOldPassword;
    }
    StoreLoginPassword(login, newPassword);
    return PasswordChangeOutcome::Changed;
}

} // namespace zorek
