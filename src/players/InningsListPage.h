#pragma once

#include "PersonInnings.h"

#include <QString>

namespace zorek {

// The rows of a player's page that list his innings and spells from the
// scorecards, each with its date, opposition and ground, and their totals (the
// career's): rows of the page's five-column table, every value escaped.
QString InningsListRows(const PersonInningsList& list);

// The heading over the sections taken from the cards typed by hand, on the page
// of a player who also has scorecards.
QString TypedCardsHeading();

} // namespace zorek
