#pragma once

#include "store/SortedList.h"

#include <memory>

class QComboBox;

namespace zorek {

class SimpleCombo;

namespace toolkit {

using SharedDistinct = std::shared_ptr<const SortedList::Distinct>;

// The box offers the texts, each made into a string only as it is shown or
// searched, in place of its entries before.
void OfferDistinct(SimpleCombo* box, SortedList::Distinct entries);
// The same for texts kept to be offered again.
void OfferDistinct(SimpleCombo* box, const SharedDistinct& entries);
// The same for a drop-down list: its rows all have the height of the first, so a
// list of a few hundred thousand series costs what its visible rows cost.
void FillCombo(QComboBox* combo, const SharedDistinct& entries);

} // namespace toolkit
} // namespace zorek
