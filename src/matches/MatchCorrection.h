#pragma once

#include "MatchEntry.h"
#include "store/MatchColumns.h"
#include "store/MatchRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zorek {

class Session;

// The entry a stored card makes, for correcting it: every box as stored, the
// team boxes in the order the card has them, and the toss list and pair as the
// toss and the decision made that order. A toss spelt otherwise than its team
// on the card (as an import stores it) takes the card's spelling.
MatchEntry EntryOfStoredCard(const MatchRecord& stored);

// The entry's checks for correcting the stored card: a required place the card
// left empty or marked (as an imported no-result keeps the places of a side that
// did not bat) passes as stored while the operator leaves it so; every place
// the operator changed is checked. The entry takes what the rules filled in.
std::optional<EntryFailure> CheckCorrectionEntry(MatchEntry& entry, const MatchRecord& stored);

// The title of the entry window while it corrects the match.
QString CorrectionTitle(const MatchRecord& stored);

// Replaces the card of the stored match with the id by the checked entry's card,
// in one transaction: the same row and id, its series facts as they were, and for
// an imported match the careers of its players derived again. Only the fields
// that differ are written; a toss that names the same team in another letter case
// (as an import stores it) is not a change. Throws StoreError when the file
// refuses a value (nothing is then changed).
enum class CorrectionOutcome
{
    Corrected,
    Unchanged, // nothing differed: nothing written
    NotFound, // no match has the id
};
CorrectionOutcome CorrectMatchCard(Session& session, std::int64_t id, MatchEntry& entry);

// The card the checked entry makes of the stored one: the stored toss spelling
// kept for the same team, the series facts as stored.
MatchRecord CorrectedCardOf(const MatchRecord& stored, MatchEntry& entry);
// The fields a correction writes: those of the card (the series facts aside)
// that differ from the stored ones.
std::vector<MatchField> CorrectedFields(const MatchRecord& stored, const MatchRecord& corrected);
// The same, true unless no match has the id.
bool CorrectMatch(Session& session, std::int64_t id, MatchEntry& entry);

} // namespace zorek
