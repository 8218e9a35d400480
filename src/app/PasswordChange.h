#pragma once

#include <QString>

namespace zorek {

class OpenTable;

enum class PasswordChangeOutcome
{
    EmptyBox, // a box is empty: nothing changes, the window stays
    NewPasswordsDiffer, // the confirmation is not the new password: nothing changes
    Changed, // the new password is stored
    WrongOldPassword, // nothing changes; the window closes without a word
    NoAccount, // the login table has no row
};

// Replaces the login password of the login table's current row when the old one
// matches and the new one is typed twice alike (a typo in an unseen password
// would lock the operator out); the new one is stored as its hash. Throws
// StoreError when the file refuses the write (nothing changes then).
PasswordChangeOutcome ChangePassword(OpenTable& login, const QString& oldPassword,
    const QString& newPassword, const QString& confirmation);

} // namespace zorek
