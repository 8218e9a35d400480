#pragma once

#include <QString>

namespace zorek {

// Hash of a login password (Argon2id, libsodium's interactive limits), in the
// self-describing form "$argon2id$...". Throws std::runtime_error when the machine
// cannot spare the memory the hash needs.
QString HashLoginPassword(const QString& password);

// True when the stored Pass is a hash made by HashLoginPassword rather than a
// password kept as plain text by a database made by other means.
bool IsPasswordHash(const QString& stored);

// Checks a typed password against a hash made by HashLoginPassword.
bool VerifyLoginPassword(const QString& typed, const QString& hash);

} // namespace zorek
