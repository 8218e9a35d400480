#pragma once

#include <QByteArray>

namespace zorek {

class Session;

// The 18 real matches shipped with the program (facts from Cricsheet, ODC-BY).
QByteArray DemoMatchesJson();

// Stores the matches of a demo file through the match entry's own rules (names
// upper-cased, empty optional scorer places "NIL" with runs "Nil", the side that
// batted first in Team1), then the series facts: man of the series and winner in
// the first row of each series, "TRUE" in the final. Returns the matches stored.
// Throws StoreError or std::runtime_error for a file it cannot read.
int StoreDemoMatches(Session& session, const QByteArray& json);

} // namespace zorek
