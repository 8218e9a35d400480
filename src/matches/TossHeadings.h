#pragma once

#include <QString>

#include <optional>

namespace zorek {

// The team names of the six block headings, once the toss and decision are known.
struct SideHeadings
{
    QString firstScorers; // top scorers of the side that batted first
    QString secondScorers; // top scorers of the side that batted second
    QString firstTotal; // first innings total
    QString secondTotal; // second innings total
    QString firstBowlers; // bowlers listed under the side that batted first
    QString secondBowlers; // bowlers listed under the side that batted second

    bool operator==(const SideHeadings&) const = default;
};

struct TossOutcome
{
    std::optional<SideHeadings> headings; // nothing: the headings stay as they are
    bool emptyDecision = false; // the decision box is empty: "Emtpy Toss"
};

// Run on each change of the decision: takes the toss pair from the toss box
// (winner its text, loser the other entry of its list when the text is one of
// them) and names the blocks after the side that batted first and second.
TossOutcome ApplyTossDecision(const QString& tossText, const QString& tossEntry1,
    const QString& tossEntry2, const QString& decision, QString& tossWinner, QString& tossLoser);

} // namespace zorek
