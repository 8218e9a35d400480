#pragma once

#include <QString>

namespace zorek {

struct PerformanceRecord;
struct PersonInningsList;

// The printable page of one player's performance: the name, then a section for
// each of batting, bowling, man of the match and man of the series that holds
// entries, each with its lines and total. A player with scorecards has his
// innings and spells from them first, and the cards' sections, of the matches
// typed by hand, under a heading of their own.
QString RenderPerformancePage(const QString& name, const PerformanceRecord& record,
    const PersonInningsList* scorecards = nullptr);

} // namespace zorek
