#pragma once

#include <QString>

namespace zorek {

// A ground of the record: the venue's text before its first comma, within its
// city, so that "Eden Gardens" and "Eden Gardens, Kolkata" are one ground and two
// "National Stadium"s of two cities are two.
struct Ground
{
    QString name; // "Eden Gardens"
    QString city; // Cricsheet's info.city; empty when the file names none

    // As lists show it and filters take it: "Eden Gardens, Kolkata".
    QString label() const;
    bool operator==(const Ground&) const = default;
};

Ground GroundOf(const QString& venue, const QString& city);

} // namespace zorek
