#pragma once

#include "CricsheetImport.h"

#include <QElapsedTimer>
#include <QString>

#include <optional>

namespace zorek {

// The time an import has left, from its progress and its own clock (started
// with the import): reading and storing each file, then the settling of names
// and careers at its end, which costs a share of a file's reading or storing for
// each match stored, a share that grows with the matches (measured: 0.62 at 2,500
// files, 1.26 at 100,000). Nothing until there is enough done to tell.
class ImportTimeLeft
{
public:
    static double SettleShare(double matches) { return 0.6 + 6.6e-6 * matches; }

    ImportTimeLeft();

    std::optional<double> secondsLeft(const ImportReport& report);
    // The same at a time of the import's given (ms since it began).
    std::optional<double> secondsLeftAt(const ImportReport& report, qint64 elapsed);

    // "about 4 s left", "about 3 min left", or that it is still being worked out.
    QString text(const ImportReport& report);

private:
    QElapsedTimer m_clock;
    std::optional<qint64> m_settleBegan; // ms, when the settling began
    double m_unitSeconds = 0; // a file's reading or storing, as measured before it
};

} // namespace zorek
