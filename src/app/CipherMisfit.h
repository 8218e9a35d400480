#pragma once

#include "Settings.h"

#include <QString>

#include <optional>

namespace zorek {

// When the passwords of the settings do not open Info.mdb, whether the password
// is right after all and a cipher setting of zorek.ini is not the file's: the
// page sizes the file's length allows and the key derivation rounds that
// SQLCipher's versions used are tried in turn, each with the other settings as
// they are. The text names the setting and the
// value that opens the file ("zorek.ini: PageSize is 1024, but Info.mdb has pages
// of 4096; the password is right."); nothing when none does.
std::optional<QString> CipherMisfit(const QString& databasePath, const Settings& settings);

} // namespace zorek
