#pragma once

#include <QString>

namespace zorek {

// A field of a CSV line (RFC 4180): quoted, its quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
inline QString CsvField(const QString& value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r')) {
        return value;
    }
    return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace zorek
