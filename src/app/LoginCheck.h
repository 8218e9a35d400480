#pragma once

#include "store/PasswordHash.h"

#include <QString>

#include <optional>

namespace zorek {

class OpenTable;

// Does the typed password match the stored Pass? A hash is verified; plain text
// is compared exactly (letter case and blanks counting). A missing Pass never matches.
bool PasswordMatches(const QString& typed, const std::optional<QString>& stored);

enum class LoginOutcome
{
    Accepted,
    Rejected,
    NoAccount
};

// The login check against the login table's current row. On a match with a Pass
// held as plain text, the row's Pass is replaced by its hash, so the clear text
// does not stay in the file; if that write fails the login still succeeds.
LoginOutcome CheckLogin(OpenTable& login, const QString& typed);

// Replaces the Pass of the login table's current row by the hash of a new password.
void StoreLoginPassword(OpenTable& login, const QString& password);

} // namespace zorek
