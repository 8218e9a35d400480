#include "LoginCheck.h"

#include "store/OpenTable.h"
#include "store/Secrets.h"
#include "store/StoreError.h"

#include <stdexcept>

namespace zorek {

bool PasswordMatches(const QString& typed, const std::optional<QString>& stored)
{
    if (!stored) {
        return false;
    }
    if (IsPasswordHash(*stored)) {
        return VerifyLoginPassword(typed, *stored);
    }
    return typed == *stored;
}

LoginOutcome CheckLogin(OpenTable& login, const QString& typed)
{
    if (login.recordCount() == 0) {
        return LoginOutcome::NoAccount;
    }
    if (login.eof()) {
        login.moveFirst();
    }
    const Column pass = login.column(u"Pass");
    const FieldValue stored = login.field(pass);
    if (!PasswordMatches(typed, stored)) {
        return LoginOutcome::Rejected;
    }
    if (!IsPasswordHash(*stored)) {
        try {
            StoreLoginPassword(login, typed);
        } catch (const StoreError&) {
            // The operator typed the right password; a file that will not take the
            // hash keeps the old text and the next login tries again.
        }
    }
    return LoginOutcome::Accepted;
}

void StoreLoginPassword(OpenTable& login, const QString& password)
{
    login.update(login.column(u"Pass"), HashLoginPassword(password));
}

} // namespace zorek
