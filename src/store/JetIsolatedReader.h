#pragma once

#include "JetReader.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zorek {

// Reads the named tables of a Jet file in a child process. mdbtools was written
// for files that are whole; a damaged one could crash it, and then only the child
// ends and the read fails with StoreError(OpenFailed) like any other. The tables
// come back in the order named.
std::vector<JetTable> ReadJetTablesApart(const QString& path, const QStringList& tables);

} // namespace zorek
