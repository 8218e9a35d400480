#pragma once

#include "JetReader.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zorek {

// Reads the named tables of a Jet file in a program of its own, zorek-jet-reader.
// mdbtools was written for files that are whole; a damaged one could crash it or
// never end, and then only that program ends (after two minutes at most) and the
// read fails with StoreError(OpenFailed) like any other. The tables come back in
// the order named.
std::vector<JetTable> ReadJetTablesApart(const QString& path, const QStringList& tables);

// Where the reader program is: ZOREK_JET_READER when set, else beside the running
// program, else in the helpers' folder of an installation (../libexec/zorek from
// the program's). Empty when there is none.
QString JetReaderProgram();

} // namespace zorek
