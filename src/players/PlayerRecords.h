#pragma once

#include "store/PlayerColumns.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorek {

class OpenTable;
class SortedList;

// Goes to the first row whose Name is exactly the text (taken literally) and
// makes it the current row; false, and past the end, when no row holds it.
bool FindPlayer(OpenTable& players, const QString& name);

// The names for a player box: each row's Name into the hidden sorted list when it
// differs from the row before's (empty names never), then each name once. Leaves
// the player table on its first row.
QStringList FillPlayerNames(OpenTable& players, SortedList& nameList);

// The add window's boxes, as typed.
struct NewPlayerEntry
{
    QString name, nation, dobOrAge, matches, manOfMatch;
    QString batHand, innings, notOuts, runs, average, strikeRate, fifties, hundreds, highest;
    QString bowlHand, wickets, bowlAverage, overs, maidens, bowlRuns, economy, fives, best, catches;
};

// Why an add was refused: the message, and the box that takes the focus (the
// first box when the row was refused as a whole).
struct AddFailure
{
    QString message;
    QString NewPlayerEntry::*box = &NewPlayerEntry::name;

    bool operator==(const AddFailure&) const = default;
};

// Checks every box and appends the player's row; the failure of the first box
// that is wrong otherwise, and nothing is stored.
std::optional<AddFailure> AddPlayer(
    OpenTable& players, const NewPlayerEntry& entry, const QDate& today);

// The update window's boxes, as typed.
struct MatchUpdateEntry
{
    QString name;
    bool onlyPlayed = false; // "He played but did not bat and bowled."
    QString date, against;
    QString runsScored, ballsFaced;
    bool notOut = false, manOfMatch = false;
    QString overs, maidens, runsConceded, wickets, catches;
};

struct MatchUpdateResult
{
    std::optional<QString> failure; // the message; nothing was stored
    // What the window's labels show after a bowling update.
    QString bowlAverage, economy, bestRuns;
};

// Adds one match to the player's record in one write: only the match count for a
// player who neither batted nor bowled, otherwise the match, the innings when runs
// are given, the bowling and the catches. Leaves the player table on its first row.
MatchUpdateResult UpdatePlayer(OpenTable& players, const MatchUpdateEntry& entry);

// The player card: the player's record as stored, and what the card works out
// from it.
struct PlayerCard
{
    PlayerRecord record;
    QString nameLine; // "Name - Nation"
    QString strike; // the strike rate, "-" when it cannot be worked out
};

// A figure of the card as its label shows it: "-" for nothing.
QString CardText(const PlayerCard& card, PlayerField field);

// The card of the first player of that name; nothing when no row holds it.
// Leaves the player table on its first row.
std::optional<PlayerCard> ShowPlayerCard(OpenTable& players, const QString& typedName);

} // namespace zorek
