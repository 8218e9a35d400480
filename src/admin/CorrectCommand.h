#pragma once

#include <QString>
#include <QStringList>

namespace zorek {

class Session;

// What `zorek-admin correct` did: the lines it prints (each change as
// "Venue: 'Ayr' -> 'Edinburgh'"), and whether it was refused, with why.
struct CorrectionRun
{
    QStringList changes;
    QString refused; // empty unless refused: nothing was then written
    bool written = false;
};

// Corrects the match named by its Cricsheet identifier (an imported match) or
// its id (a card typed by hand) through the windows' own corrections: each
// PLACE=VALUE names a column of the card (Venue, MAN, TRuns1, ...; award for
// the man of the match), letter case aside, or a figure of an imported match's
// scorecard as the scorecard page names it: batting.INNINGS.NAME.FIGURE (runs,
// balls, fours, sixes, howout), bowling.INNINGS.NAME.FIGURE (overs, maidens,
// runs, wickets, wides, noballs) or extras.INNINGS.FIGURE (byes, legbyes, wides,
// noballs, penalty). A place that does not exist, a value the rules refuse, or
// a match not in the table is refused. With dryRun, or when nothing differs,
// nothing is written.
CorrectionRun CorrectFromCommandLine(
    Session& session, const QString& match, const QStringList& places, bool dryRun);

} // namespace zorek
