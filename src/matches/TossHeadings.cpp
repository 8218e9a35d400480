/*
 * Settles who won and lost the toss and, from the decision, which side's name goes in each block
 * heading.
 */
#include "TossHeadings.h"

#include "MatchEntry.h"
#include "store/TextConversions.h"

namespace zorek {

TossOutcome ApplyTossDecision(const QString& tossText, const QString& tossEntry1,
    const QString& tossEntry2, const QString& decision, QString& tossWinner, QString& tossLoser)
{
    tossWinner = tossText;
    // A text that matches neither entry leaves tossLoser as the caller passed it in.
    if (text::Equal(tossText, tossEntry1)) {
        tossLoser = tossEntry2;
    } else if (text::Equal(tossText, tossEntry2)) {
        tossLoser = tossEntry1;
    }
    TossOutcome outcome;
    const auto headings = [](const QString& first, const QString& second) {
        return SideHeadings { QStringLiteral("Top Scorers:") + first,
            QStringLiteral("Top Scorers:") + second, QStringLiteral("Total Runs:") + first,
            QStringLiteral("Total Runs:") + second, first, second };
    };
    // If A won the toss over B, batting first gives headings for A then B, and bowling first gives
    // B then A.
    if (text::Equal(decision, BatFirstDecision())) {
        outcome.headings = headings(tossWinner, tossLoser);
    } else if (text::Equal(decision, BowlFirstDecision())) {
        outcome.headings = headings(tossLoser, tossWinner);
    } else if (decision.isEmpty()) {
        outcome.emptyDecision = true;
    }
    return outcome;
}

} // namespace zorek
