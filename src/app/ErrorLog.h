#pragma once

#include <QString>

namespace zorek {

// Writes a failure that no handler could explain, with its detail, to standard
// error and to zorek.log in the application folder (appended, one line each, with
// the time), so that it can be reported and found again. Never throws.
void LogUnexpected(const QString& folder, const QString& where, const QString& detail);

} // namespace zorek
