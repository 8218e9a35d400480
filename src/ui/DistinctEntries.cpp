#include "DistinctEntries.h"

#include "LineListModel.h"
#include "SimpleCombo.h"

#include <QComboBox>
#include <QListView>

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

void FillCombo(QComboBox* combo, const SharedDistinct& entries)
{
    auto* model = qobject_cast<LineListModel*>(combo->model());
    if (model == nullptr) {
        model = new LineListModel(combo);
        combo->setModel(model);
    }
    if (auto* view = qobject_cast<QListView*>(combo->view())) {
        view->setUniformItemSizes(true);
    }
    model->show(
        entries->count(), [entries](int position) { return entries->at(position); },
        entries->longest());
}

} // namespace zorek::toolkit
