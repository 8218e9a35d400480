#pragma once

#include "PlayerColumns.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zorek {

// What the scorecards of the record add up to for one person.
struct CareerTotals
{
    int matches = 0; // in a playing XI
    int innings = 0, notOuts = 0, runs = 0, balls = 0, fifties = 0, hundreds = 0;
    std::optional<int> highest; // none before the first innings
    bool highestNotOut = false;
    // The overs as bowled, in balls: six for each over bowled whole (whatever its
    // legal balls), and the legal balls of the rest.
    int overBalls = 0, maidens = 0, runsConceded = 0, wickets = 0, fives = 0;
    std::optional<std::pair<int, int>> best; // wickets, runs: none before the first spell
    int catches = 0, awards = 0;
    QString nation; // the team of the last match
    QString lastOpponent;
    QDate lastDate;
};

// The player row of a person's career, in the columns and formats the player card
// reads: "46.50" averages, "183*" for a highest not out, "95.3" overs, "5/23" best
// bowling; a figure that cannot be worked out yet (no dismissal, no ball bowled)
// is missing. The age and hands are not in the record and stay missing.
PlayerRecord CareerRecord(const QString& printedName, const CareerTotals& totals);

} // namespace zorek
