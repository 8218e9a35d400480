/*
 * Estimates the time left by treating each reading and each storing of a file as one unit of work,
 * and the settling as a further number of units. The unit's length is measured while files are
 * handled, then kept for the settling, which is counted down from the moment a report first shows
 * it.
 */
#include "ImportTimeLeft.h"

#include <algorithm>
#include <cmath>

namespace zorek {

ImportTimeLeft::ImportTimeLeft()
{
    m_clock.start();
}

std::optional<double> ImportTimeLeft::secondsLeft(const ImportReport& report)
{
    return secondsLeftAt(report, m_clock.elapsed());
}

std::optional<double> ImportTimeLeft::secondsLeftAt(const ImportReport& report, qint64 elapsed)
{
    const double files = std::max(report.filesFound, 1);
    // The matches the settling will have to do with: those stored so far, and
    // every file not yet stored, as if each were.
    const double matches
        = report.stored + report.updated + std::max(0, report.filesFound - report.processed);
    // For 1,000 matches the share is 0.6066, so the settling counts as 606.6 units.
    const double settleUnits = SettleShare(matches) * matches;
    if (m_settleBegan && !report.settling) {
        return 0.0; // the settling is over: the import is done
    }
    if (report.settling) {
        if (!m_settleBegan) {
            m_settleBegan = elapsed;
        }
        if (m_unitSeconds <= 0) {
            return std::nullopt;
        }
        const double inSettle = static_cast<double>(elapsed - *m_settleBegan) / 1000.0;
        return std::max(settleUnits * m_unitSeconds - inSettle, 0.0);
    }
    const double done = report.filesRead + report.processed;
    if (done <= 0 || elapsed < 500) {
        return std::nullopt;
    }
    // Not measured again once settling begins. If 1,200 units took 120 s, one is 0.1 s; with 1,000
    // files, 800 units remain besides the settling.
    m_unitSeconds = static_cast<double>(elapsed) / 1000.0 / done;
    return (2 * files - done + settleUnits) * m_unitSeconds;
}

QString ImportTimeLeft::text(const ImportReport& report)
{
    const std::optional<double> left = secondsLeft(report);
    if (!left) {
        return QStringLiteral("Working out the time left...");
    }
    if (m_settleBegan && !report.settling) {
        return QStringLiteral("done");
    }
    const auto seconds = static_cast<qint64>(std::ceil(*left));
    // 89 s is told in seconds; 90 s becomes (90 + 30) / 60 = 2 min.
    if (seconds < 90) {
        return QStringLiteral("about %1 s left").arg(std::max<qint64>(seconds, 1));
    }
    return QStringLiteral("about %1 min left").arg((seconds + 30) / 60);
}

} // namespace zorek
