#pragma once

#include <QString>

namespace zorek {

struct PerformanceRecord;

// The printable page of one player's performance: the name, then a section for
// each of batting, bowling, man of the match and man of the series that holds
// entries, each with its lines and total.
QString RenderPerformancePage(const QString& name, const PerformanceRecord& record);

} // namespace zorek
