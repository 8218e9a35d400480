#include "MatchCorrection.h"

#include "EntryStandIns.h"
#include "store/CardToScorecard.h"
#include "store/Careers.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/Sqlite.h"

namespace zorek {

MatchEntry EntryOfStoredCard(const MatchRecord& stored)
{
    MatchEntry entry;
    entry.card = stored;
    entry.tossEntry1 = stored.first.team;
    entry.tossEntry2 = stored.second.team;
    // An imported card names the toss winner as its file does ("West Indies")
    // and its teams upper-cased; the entry takes only a team of the card, so the
    // toss box holds the card's spelling of the team it names.
    const bool firstWon = stored.toss.compare(stored.first.team, Qt::CaseInsensitive) == 0;
    const bool secondWon = stored.toss.compare(stored.second.team, Qt::CaseInsensitive) == 0;
    if (firstWon || secondWon) {
        entry.card.toss = firstWon ? stored.first.team : stored.second.team;
    }
    entry.tossWinner = entry.card.toss;
    entry.tossLoser = firstWon ? stored.second.team : stored.first.team;
    return entry;
}

std::optional<EntryFailure> CheckCorrectionEntry(MatchEntry& entry, const MatchRecord& stored)
{
    MatchEntry copy = entry;
    MatchRecord asStored = stored;
    std::vector<StandIn> places = RequiredPlacesOf(entry.card.first, copy.card.first);
    std::vector<StandIn> storedPlaces = RequiredPlacesOf(asStored.first, asStored.first);
    for (StandIn& place : RequiredPlacesOf(entry.card.second, copy.card.second)) {
        places.push_back(place);
    }
    for (StandIn& place : RequiredPlacesOf(asStored.second, asStored.second)) {
        storedPlaces.push_back(place);
    }
    std::vector<const StandIn*> stoodIn;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const StandIn& place = places[i];
        const bool asItWas = *place.inCard == *storedPlaces[i].inCard;
        const bool marked = place.inCard->isEmpty() || *place.inCard == place.mark;
        if (asItWas && marked) {
            *place.inCopy = place.standIn;
            stoodIn.push_back(&place);
        }
    }
    if (auto failure = CheckMatchEntry(copy)) {
        return failure;
    }
    for (const StandIn* place : stoodIn) {
        *place->inCopy = *place->inCard;
    }
    entry = copy;
    return std::nullopt;
}

QString CorrectionTitle(const MatchRecord& stored)
{
    return QStringLiteral("Correct the Match %1: %2 vs %3, %4")
        .arg(stored.id, stored.first.team, stored.second.team, stored.date);
}

bool CorrectMatch(Session& session, std::int64_t id, MatchEntry& entry)
{
    return CorrectMatchCard(session, id, entry) != CorrectionOutcome::NotFound;
}

MatchRecord CorrectedCardOf(const MatchRecord& stored, MatchEntry& entry)
{
    MatchRecord corrected = StoredRecordOf(entry);
    // The entry names the toss winner as the card spells the team; the stored
    // spelling of the same team stays.
    if (corrected.toss.compare(stored.toss, Qt::CaseInsensitive) == 0) {
        corrected.toss = stored.toss;
    }
    return corrected;
}

std::vector<MatchField> CorrectedFields(const MatchRecord& stored, const MatchRecord& corrected)
{
    std::vector<MatchField> fields;
    for (const MatchFieldDef& def : MatchFields()) {
        if (def.field != MatchField::Id && !def.isSeriesFact
            && def.value(corrected) != def.value(stored)) {
            fields.push_back(def.field);
        }
    }
    return fields;
}

CorrectionOutcome CorrectMatchCard(Session& session, std::int64_t id, MatchEntry& entry)
{
    OpenTable& matches = session.matches();
    matches.clearFilter();
    if (!matches.goToId(id)) {
        matches.moveFirst();
        return CorrectionOutcome::NotFound;
    }
    const MatchColumns columns(matches);
    const MatchRecord stored = columns.read(matches);
    const MatchRecord corrected = CorrectedCardOf(stored, entry);
    std::vector<std::pair<Column, FieldValue>> changes;
    for (const MatchField field : CorrectedFields(stored, corrected)) {
        changes.emplace_back(columns.of(field), FieldText(corrected, field));
    }
    if (changes.empty()) {
        matches.moveFirst();
        return CorrectionOutcome::Unchanged;
    }
    session.writeTogether([&] {
        const HistoryLog::Change change(session.history(), QStringLiteral("corrected"));
        matches.goToId(id);
        matches.update(changes);
        // What the card says of an imported match's scorecard changes the
        // scorecard with it, so that the careers and records follow the card.
        CarryCardToScorecard(session.connection(), &session.history(), id, stored, corrected);
        // An imported card's people: their careers are derived again from the
        // record, so that a card put right by hand and the careers agree.
        NotePlayersOfMatch(session.connection(), id);
        DerivePendingCareers(session);
    });
    matches.moveFirst();
    return CorrectionOutcome::Corrected;
}

} // namespace zorek
