#pragma once

#include "History.h"

#include <QString>

#include <cstdint>

namespace zorek {

namespace sql {
class Connection;
}

// Whether a table of an imported match's scorecard is one a correction writes row
// by row (Batting, Bowling, InningsExtras, Awards, CardPlaces, and the
// CricsheetMatches row's CardHash), so that its lines
// of the history can be taken back.
bool IsCorrectedScorecardTable(const QString& table);

// Writes one scorecard row of the match and its line of the history (when one is
// given), within the caller's transaction. The row is named by its key (the
// innings and the person, an innings alone, a person, a card's place); before and
// after hold the key's columns beside the ones that change. Nothing before stores
// the row; nothing after removes it; both change the columns after names. A
// column or table outside the scorecard's own is refused with StoreError: the
// names come from this program, never from a text.
void WriteScorecardRow(sql::Connection& connection, HistoryLog* history, const QString& table,
    std::int64_t odi, const HistoryValues& before, const HistoryValues& after);

// Takes back one line that WriteScorecardRow wrote: the row goes back to what it
// was before, after checking it is as the line left it (StoreError, Refused,
// naming what differs, when a later write changed it), with its own line.
void TakeBackScorecardLine(
    sql::Connection& connection, HistoryLog* history, const HistoryLine& line);

} // namespace zorek
