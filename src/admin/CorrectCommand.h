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

// Corrects the card of the match named by its Cricsheet identifier (an imported
// match) or its id (a card typed by hand) through the match entry's own
// correction: each PLACE=VALUE names a column of the card (Venue, MAN, TRuns1,
// ...; award for the man of the match), letter case aside, or a scorecard
// figure the card keeps, as the scorecard page names it
// (batting.INNINGS.NAME.runs, bowling.INNINGS.NAME.runs or .wickets, for the
// card's top scorers and bowlers). A place that does not exist, a scorecard
// figure the card does not keep, a value the entry's rules refuse, or a match
// not in the table is refused. With dryRun, or when nothing differs, nothing is
// written.
CorrectionRun CorrectFromCommandLine(
    Session& session, const QString& match, const QStringList& places, bool dryRun);

} // namespace zorek
