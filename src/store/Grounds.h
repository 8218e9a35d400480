#pragma once

#include <QString>

namespace zorek {

// A ground of the record: the venue's text before its first comma, within its
// city, so that "Eden Gardens" and "Eden Gardens, Kolkata" are one ground and two
// "National Stadium"s of two cities are two. A file that names no city gives
// the one its venue's text ends with ("Melbourne Cricket Ground, Melbourne").
struct Ground
{
    QString name; // "Eden Gardens"
    QString city; // Cricsheet's info.city, or the venue's last part; may be empty

    // As lists show it and filters take it: "Eden Gardens, Kolkata".
    QString label() const;
    bool operator==(const Ground&) const = default;
};

Ground GroundOf(const QString& venue, const QString& city);

// The key that brings a ground's spellings together, from its label: the name
// without regard to letter case, stops or runs of blanks ("R.Premadasa Stadium"
// is "R Premadasa Stadium"), a former name read as the present one (the table
// data/grounds/renamed.csv, each row with its source), then "|" and the city
// likewise: "r premadasa stadium|colombo". A label without a city gives a key
// ending in "|", which the record joins to the one city its name is known in.
QString GroundKeyOf(const QString& label);

} // namespace zorek
