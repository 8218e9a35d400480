#pragma once

#include <QString>

namespace zorek {

class Session;

// The folder of the 18 real match files shipped with the program (Cricsheet's own
// files, ODC-BY 1.0).
QString DemoMatchFolder();

// Stores the shipped matches through the Cricsheet import, then each series'
// winner, man of the series and final through the series details' own save, so
// the demo names players and series exactly as an import of the same files does.
// Returns the matches stored. Throws StoreError or std::runtime_error when a match
// or a series could not be recorded.
int StoreDemoMatches(Session& session);

} // namespace zorek
