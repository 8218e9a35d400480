#pragma once

#include "store/OpenFailure.h"

#include <QString>

namespace zorek {

// What the operator is told when Info.mdb at path does not open (title
// "Message"): "Database Not Found." for a missing file; otherwise what went wrong,
// with the file's path on a second line and the detail, when there is one, on a
// third ("Missing: ODI.Venue").
QString OpenFailureText(
    OpenFailure failure, const QString& path, const QString& detail = QString());

// "Database Not Found." and, below it, the folder the program looked in and the
// command that makes a database there, for an operator who has none yet.
QString MissingDatabaseText(const QString& folder);

} // namespace zorek
