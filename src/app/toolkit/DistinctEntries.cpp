#include "DistinctEntries.h"

#include "SimpleCombo.h"

#include <utility>

namespace zorek::toolkit {

void OfferDistinct(SimpleCombo* box, SortedList::Distinct entries)
{
    OfferDistinct(box, std::make_shared<const SortedList::Distinct>(std::move(entries)));
}

void OfferDistinct(SimpleCombo* box, const SharedDistinct& entries)
{
    box->setEntries(
        entries->count(), [entries](int position) { return entries->at(position); },
        entries->longest());
}

} // namespace zorek::toolkit
