#include "ImportedCard.h"

#include "matches/EntryStandIns.h"
#include "store/MatchColumns.h"

#include <QCryptographicHash>

namespace zorek {

namespace {

const QString kNoName = QStringLiteral("NIL");
const QString kNil = QStringLiteral("Nil");

bool isNoResult(const MatchEntry& entry)
{
    return entry.card.result == QStringLiteral("No result");
}

} // namespace

std::optional<QString> CheckImportedEntry(MatchEntry& entry)
{
    // A match with a result gets no allowance: the rules work on the entry itself, and an empty
    // required place is left for them to judge.
    if (!isNoResult(entry)) {
        const auto failure = CheckMatchEntry(entry);
        return failure ? std::optional(failure->message) : std::nullopt;
    }
    MatchEntry copy = entry;
    std::vector<StandIn> places = RequiredPlacesOf(entry.card.first, copy.card.first);
    for (StandIn& place : RequiredPlacesOf(entry.card.second, copy.card.second)) {
        places.push_back(place);
    }
    // Holds pointers into places, which must therefore not grow from here on.
    std::vector<StandIn*> stoodIn;
    for (StandIn& place : places) {
        if (place.inCard->isEmpty()) {
            *place.inCopy = place.standIn;
            stoodIn.push_back(&place);
        }
    }
    if (const auto failure = CheckMatchEntry(copy)) {
        return failure->message;
    }
    // What the rules filled in (the optional places' marks) stands, as it does
    // for a typed card; the stand-ins go back to the empty marks.
    for (StandIn* place : stoodIn) {
        *place->inCopy = place->mark;
    }
    entry = copy;
    return std::nullopt;
}

namespace {

struct NamePlaces
{
    MatchField scorers[4];
    MatchField bowlers[2];
};

constexpr NamePlaces kFirst { { MatchField::FirstScorerName1, MatchField::FirstScorerName2,
                                  MatchField::FirstScorerName3, MatchField::FirstScorerName4 },
    { MatchField::FirstBowlerName1, MatchField::FirstBowlerName2 } };
constexpr NamePlaces kSecond { { MatchField::SecondScorerName1, MatchField::SecondScorerName2,
                                   MatchField::SecondScorerName3, MatchField::SecondScorerName4 },
    { MatchField::SecondBowlerName1, MatchField::SecondBowlerName2 } };

// Hands each filled name place to the callback with its field. The name is passed by reference, so
// a callback may rewrite it in the facts.
template<typename Each> void eachNamePlace(CardFacts& facts, Each each)
{
    for (auto [side, places] :
        { std::pair { &facts.first, &kFirst }, std::pair { &facts.second, &kSecond } }) {
        // Stops at the shorter of the side's list and the card's four places: a side with two
        // scorers gives two, and the other places are not visited.
        for (std::size_t i = 0; i < side->scorers.size() && i < 4; ++i) {
            each(places->scorers[i], side->scorers[i].name);
        }
        for (std::size_t i = 0; i < side->bowlers.size() && i < 2; ++i) {
            each(places->bowlers[i], side->bowlers[i].name);
        }
    }
    // The empty mark is no person, so it gets neither a place nor a printed name.
    if (facts.playerOfMatch != kNoName) {
        each(MatchField::ManOfMatch, facts.playerOfMatch);
    }
}

} // namespace

std::vector<CardPlace> CardPlacesOf(const CardFacts& facts, const MatchScorecard& card)
{
    std::vector<CardPlace> places;
    // The walk needs facts it may change, so the caller's constant ones are copied.
    CardFacts copy = facts;
    eachNamePlace(copy, [&](MatchField field, const QString& name) {
        places.push_back({ QString::fromLatin1(MatchFieldOf(field).column), card.personOf(name) });
    });
    return places;
}

void UsePrintedNames(CardFacts& facts, const MatchScorecard& card,
    const std::function<QString(const QString& person)>& printedName)
{
    // The lookup goes by the file's own names, which this replaces. CardPlacesOf must be called on
    // the facts before this, not after. A person without a printed name keeps the file's.
    eachNamePlace(facts, [&](MatchField, QString& name) {
        const QString printed = printedName(card.personOf(name));
        if (!printed.isEmpty()) {
            name = printed;
        }
    });
}

std::span<const MatchField> ImportedCardFields()
{
    using F = MatchField;
    // The card as the import writes it, in the order the digest has always read
    // it. A column added to the match table later is not here: it is the
    // operator's, and the digests stored with the imported cards stay theirs.
    static constexpr MatchField kFields[] = {
        F::Date,
        F::Team1,
        F::Team2,
        F::Venue,
        F::Toss,
        F::Decision,
        F::FirstRuns,
        F::SecondRuns,
        F::FirstWickets,
        F::SecondWickets,
        F::FirstOvers,
        F::SecondOvers,
        F::FirstScorerName1,
        F::FirstScorerName2,
        F::FirstScorerName3,
        F::FirstScorerName4,
        F::FirstScorerRuns1,
        F::FirstScorerRuns2,
        F::FirstScorerRuns3,
        F::FirstScorerRuns4,
        F::SecondScorerName1,
        F::SecondScorerName2,
        F::SecondScorerName3,
        F::SecondScorerName4,
        F::SecondScorerRuns1,
        F::SecondScorerRuns2,
        F::SecondScorerRuns3,
        F::SecondScorerRuns4,
        F::FirstBowlerName1,
        F::FirstBowlerName2,
        F::FirstBowlerRuns1,
        F::FirstBowlerRuns2,
        F::FirstBowlerWickets1,
        F::FirstBowlerWickets2,
        F::SecondBowlerName1,
        F::SecondBowlerName2,
        F::SecondBowlerRuns1,
        F::SecondBowlerRuns2,
        F::SecondBowlerWickets1,
        F::SecondBowlerWickets2,
        F::Result,
        F::ManOfMatch,
        F::Series,
    };
    return kFields;
}

QString CardHashOf(const MatchRecord& stored)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The digest depends on the fields, their order and their text form. Altering any of the three
    // would make untouched cards look changed by hand.
    for (const MatchField field : ImportedCardFields()) {
        hash.addData(FieldText(stored, field).toUtf8());
        // The separator keeps neighbouring fields apart: without it "1" then "23" would give the
        // same digest as "12" then "3".
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace zorek
