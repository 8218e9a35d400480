#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zorek {

// The one writer of a CSV field (RFC 4180), for every CSV the programs write:
// quoted, its quotes doubled, when it holds a comma, a quote or a line break (an
// empty text too where quoteEmpty, so that it differs from a missing value). A
// text a spreadsheet would take for a formula ("=HYPERLINK(...)" from a stored
// name) is quoted with an apostrophe in front, so the spreadsheet shows the text
// and never runs it; a plain number ("-5", "+3") stays a number.
void AppendCsvField(std::string& out, std::string_view utf8, bool quoteEmpty = false);
QString CsvField(const QString& value);

} // namespace zorek
