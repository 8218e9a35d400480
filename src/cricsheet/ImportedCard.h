#pragma once

#include "CardFacts.h"
#include "ImportedRecord.h"
#include "Scorecard.h"
#include "store/MatchColumns.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zorek {

// Checks the entry made from a file's card by the match entry's own rules, in
// their order, and gives the first failure's message. A no result in which one
// side did not bat, or batted too briefly to fill the places a card requires,
// keeps its empty total and gets the empty mark ("NIL", "Nil") in those places:
// the rules are asked about the rest of the card.
std::optional<QString> CheckImportedEntry(MatchEntry& entry);

// Who stands in each name place of the card ("AP1" for the first side's top
// scorer, "MAN"), by the file's registry.
std::vector<CardPlace> CardPlacesOf(const CardFacts& facts, const MatchScorecard& card);

// The card's names made the people's printed names.
void UsePrintedNames(CardFacts& facts, const MatchScorecard& card,
    const std::function<QString(const QString& person)>& printedName);

// The fields of the card the import writes, named once: a column the match table
// gains later is not among them.
std::span<const MatchField> ImportedCardFields();

// A digest of those fields as stored (not the series facts, which the series
// details window changes, nor a later column): a card whose digest is not the one
// the import stored has been changed by hand.
QString CardHashOf(const MatchRecord& stored);

} // namespace zorek
