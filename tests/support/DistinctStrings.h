#pragma once

#include "store/SortedList.h"

#include <QStringList>

namespace zorek::testing {

// Every text a box would be offered, as strings, to compare with a list.
inline QStringList Strings(const SortedList::Distinct& distinct)
{
    QStringList strings;
    for (int i = 0; i < distinct.count(); ++i) {
        strings.append(distinct.at(i));
    }
    return strings;
}

} // namespace zorek::testing
