#pragma once

#include "store/MatchRecord.h"
#include "store/OpenTable.h"

#include <QString>

#include <array>
#include <optional>

namespace zorek {

// The texts of the match entry as the operator typed them, and the few values
// only the window keeps. Nothing is converted before it is stored.
struct MatchEntry
{
    // The card as typed, date "dd/mm/yyyy". Until the store, card.first.team and
    // card.second.team hold the two team boxes in the order typed: which side
    // batted first follows from the toss and the decision, and the store puts
    // that side first.
    MatchRecord card;
    QString tossEntry1, tossEntry2; // entries 1 and 2 of the toss box's list ("" if absent)
    QString tossWinner; // the toss box when the decision was last chosen
    QString tossLoser; // the other team at that moment

    // Tool tips that a passing check sets on the window's boxes.
    std::optional<QString> tossToolTip;
    std::optional<QString> firstRunsToolTip;
};

// The boxes of the match entry, for the focus a failing rule moves to.
enum class EntryBox
{
    None, // the focus stays where it is
    Date,
    Team1,
    Team2,
    Venue,
    Series,
    Toss,
    Decision,
    FirstRuns,
    FirstWickets,
    FirstOvers,
    SecondRuns,
    SecondWickets,
    SecondOvers,
    FirstScorerName1,
    FirstScorerRuns1,
    FirstScorerName2,
    FirstScorerRuns2,
    FirstScorerName3,
    FirstScorerRuns3,
    FirstScorerName4,
    FirstScorerRuns4,
    SecondScorerName1,
    SecondScorerRuns1,
    SecondScorerName2,
    SecondScorerRuns2,
    SecondScorerName3,
    SecondScorerRuns3,
    SecondScorerName4,
    SecondScorerRuns4,
    FirstBowlerName1,
    FirstBowlerRuns1,
    FirstBowlerWickets1,
    FirstBowlerName2,
    FirstBowlerRuns2,
    FirstBowlerWickets2,
    SecondBowlerName1,
    SecondBowlerRuns1,
    SecondBowlerWickets1,
    SecondBowlerName2,
    SecondBowlerRuns2,
    SecondBowlerWickets2,
    Result,
    ManOfMatch,
    Submit,
};

// A rule that failed: its message, and the box that takes the focus.
struct EntryFailure
{
    QString message;
    EntryBox focus = EntryBox::None;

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
// The same row, built but not stored, for callers that store many in one go.
OpenTable::NewRow MatchRowOf(MatchEntry& entry, const OpenTable& matches);
// The record that row holds (the names upper-cased in the entry too).
MatchRecord StoredRecordOf(MatchEntry& entry);

} // namespace zorek
