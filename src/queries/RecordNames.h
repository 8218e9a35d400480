#pragma once

#include "Records.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zorek {

namespace sql {
class Connection;
}

// A name of a filter that matches nothing in the record, with the closest names
// it holds, so that a typo is told rather than answered with an empty record.
struct UnknownName
{
    QString what; // "team", "opposition", "series", "player", "ground"
    QString typed;
    QStringList closest; // at most three, the closest first

    // "no team 'Inda' in the record; did you mean India?"
    QString text() const;
};

// The first name of the filter (team, opposition, ground) that matches nothing of
// the filter's matches, men's or women's: in women's matches "India" is "India
// Women", as the records take it.
std::optional<UnknownName> UnknownFilterName(
    sql::Connection& connection, const RecordFilter& filter);

// The names closest to the typed one, letter case aside: those it begins, then
// those a few letters away, at most most of them.
QStringList ClosestNames(const QString& typed, const QStringList& names, int most = 3);

} // namespace zorek
