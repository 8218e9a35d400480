#pragma once

#include <QString>
#include <QStringList>

namespace zorek::bench {

// Writes count Cricsheet files into the folder: the .json files of the source
// folders again and again, each copy under a date of its own (three days after
// the one before), so that none is a repeat. Returns the bytes written.
qint64 WriteCricsheetCopies(const QString& folder, int count, const QStringList& sources);

} // namespace zorek::bench
