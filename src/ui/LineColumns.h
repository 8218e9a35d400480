#pragma once

#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QListView;

namespace zorek::toolkit {

// Gives the view the caller's model of lines: read-only rows of one height, so a
// list of a million lines costs what its visible rows cost. widestOfColumns()
// gives the widest text of each column (one entry for lines of one column). The
// lines of several columns hold their fields apart by tabs, and each field is
// drawn at its column's place, so that a long team name moves nothing after it;
// a field wider than its column (measured by the widest by bytes) is cut short
// with an ellipsis rather than pushing the next one.
void ShowLinesOf(
    QListView* view, QAbstractItemModel* model, std::function<QStringList()> widestOfColumns);

} // namespace zorek::toolkit
