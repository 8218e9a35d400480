#include "SeriesLists.h"

#include "OpenTable.h"
#include "SortedList.h"

namespace zorek {

void FillSearchSeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList.clear();
    matches.moveLast();
    matches.moveFirst();
    if (matches.eof()) {
        return;
    }
    const Column series = matches.column(u"series");
    for (; !matches.eof(); matches.moveNext()) {
        hiddenList.add(matches.text(series));
    }
}

void FillEntrySeriesList(OpenTable& matches, SortedList& hiddenList)
{
    hiddenList.clear();
    const Column series = matches.column(u"Series");
    QString previous;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        const FieldValue value = matches.field(series);
        const QString current = value.value_or(QString());
        if (current != previous) {
            hiddenList.add(current);
        }
        previous = current;
    }
    matches.moveFirst();
}

} // namespace zorek
