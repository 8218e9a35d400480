#include "Grounds.h"

namespace zorek {

QString Ground::label() const
{
    return city.isEmpty() || city == name ? name : name + QStringLiteral(", ") + city;
}

Ground GroundOf(const QString& venue, const QString& city)
{
    return { venue.section(u',', 0, 0).trimmed(), city.trimmed() };
}

} // namespace zorek
