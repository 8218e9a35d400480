#pragma once

#include <QString>

namespace zorek {

class Session;

// Writes the tables as one spreadsheet workbook (.xlsx): a sheet per table (ODI,
// Players), the header row bold and frozen, every stored text as a text cell (so
// a date, a best bowling of "7/30" or overs of "48.2" stay as typed) and the
// counting columns as numbers. The file is whole or not written at all. Throws
// std::runtime_error when it cannot be written.
void ExportXlsx(Session& session, const QString& path);

} // namespace zorek
