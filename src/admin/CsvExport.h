#pragma once

#include <QString>

namespace zorek {

class OpenTable;
class Session;

// One table as CSV (RFC 4180): a header row of the column names, then every row
// in table order; a value as stored, quoted when it holds a comma, a quote or a
// line break; a missing value as an empty field and an empty text as "". Lines
// end in CR LF; the file is UTF-8 with a byte-order mark so spreadsheets read
// names beyond ASCII right.
QString TableCsv(OpenTable& table);

// Writes ODI.csv and Players.csv into the folder (made if need be), each whole or
// not at all. Throws std::runtime_error when one cannot be written.
void ExportCsv(Session& session, const QString& folder);

} // namespace zorek
