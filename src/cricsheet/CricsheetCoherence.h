#pragma once

#include "CricsheetFields.h"
#include "CricsheetInnings.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zorek::cricsheet {

// What the match's facts must agree on, beyond each field's own type and range,
// for the file to be a match at all: the toss, the winner and the innings are the
// match's teams; each side fields at most eleven and those who came in during the
// match; every batter, non-striker and man out is of the batting side's XI, every
// bowler and fielder (but a substitute) of the other's; a player of the match
// played in it. Throws BadField naming the field.
void CheckCoherent(const Fields& info, const QStringList& teams, const QString& tossWinner,
    const QString& winner, const QString& eliminator, const std::vector<Fields>& innings,
    const std::vector<const InningsTally*>& tallies);

} // namespace zorek::cricsheet
