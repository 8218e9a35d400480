#pragma once

#include "store/Session.h"

#include <QString>

#include <memory>

namespace zorek {

// Opens the folder's Info.mdb with the settings of its zorek.ini: the database
// password and the cipher settings. While a key change is under way the file
// opens with whichever of the two passwords it has, and a change that got as far
// as the file is finished in zorek.ini. The passwords are wiped from memory once
// used. Throws OpenError as OpenDataBase does.
std::unique_ptr<Session> OpenFolderDataBase(
    const QString& folder, TableRows rows = TableRows::Loaded, Access access = Access::Write);

// Changes the database password of the folder's Info.mdb and of its zorek.ini, in
// steps of which each leaves a file and a setting that open together: the new
// password is noted in zorek.ini beside the old, the file is re-encrypted (whole or
// not at all), then zorek.ini keeps only the new one. Throws std::exception.
void ChangeFolderDataBaseKey(const QString& folder, const QString& newPassword);

} // namespace zorek
