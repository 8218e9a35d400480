#pragma once

#include <QString>

#include <optional>

namespace zorek {

class OpenTable;

// The texts of the match entry window, one per box, as the operator typed them,
// and the few values the window keeps. Nothing is converted before it is stored.
struct MatchEntry
{
    QString DTPicker1; // match date, "dd/mm/yyyy"
    QString Text1, Text2; // the two teams
    QString Text3; // venue
    QString Combo3; // toss: the team that won it
    QString TossEntry1, TossEntry2; // entries 1 and 2 of the toss box's list ("" if absent)
    QString Combo2; // decision
    QString Series;
    QString Text4, Text17, Text38; // first innings: runs, wickets, overs
    QString Text18, Text19, Text39; // second innings: runs, wickets, overs
    // Top scorers of the side that batted first (name / runs), places 1 to 4.
    QString Text5, Text6, Text7, Text8, Text9, Text10, Text20, Text21;
    // Top scorers of the side that batted second.
    QString Text11, Text12, Text13, Text14, Text15, Text16, Text22, Text23;
    // Bowlers listed under the first side's name (name / runs / wickets), then the second's.
    QString Text24, Text25, Text26, Text27, Text28, Text29;
    QString Text30, Text31, Text32, Text33, Text34, Text35;
    QString Text36; // result
    QString Text37; // man of the match
    QString TossWinner; // the toss box when the decision was last chosen
    QString TossLoser; // the other team at that moment

    // Tool tips that a passing check sets on the window's boxes.
    std::optional<QString> Combo3ToolTip;
    std::optional<QString> Text4ToolTip;
};

// A rule that failed: its message, and the box that takes the focus (empty: the
// focus stays where it is).
struct EntryFailure
{
    QString message;
    QString focus;

    bool operator==(const EntryFailure&) const = default;
};

// The decision texts, entries 1 and 2 of the decision box's list.
QString BatFirstDecision();
QString BowlFirstDecision();

// Runs the entry rules in their order and stops at the first that fails. Empty
// optional texts become "Nil" and tool tips are set on the way; these changes
// stand even when a later rule fails.
std::optional<EntryFailure> CheckMatchEntry(MatchEntry& entry);

// Upper-cases the names in the entry and adds the match as a new row at the end
// of the match table, the side that batted first in Team1. Throws StoreError when
// the file refuses the row (a text too long); no row is then added.
void StoreMatchEntry(MatchEntry& entry, OpenTable& matches);

} // namespace zorek
