/*
 * Turns SQLite's column declarations and result values into the kinds and texts the tables keep.
 * The kind comes from the declared type, but readValue also looks at the storage class of the
 * single value, since SQLite lets that differ from row to row.
 */
#include "StoredValues.h"

#include "Sqlite.h"
#include "TextConversions.h"

namespace zorek::stored {

std::string quoteIdentifier(const QString& name)
{
    std::string quoted = "\"";
    for (const char c : name.toUtf8()) {
        quoted += c;
        // A quote inside the name is doubled, or it would end the identifier early.
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

schema::ColumnKind kindFromDeclaredType(const QString& declared, bool primaryKey)
{
    const QString type = declared.toUpper();
    // Only the exact word INTEGER makes a primary key an Id; a BIGINT key falls through to Number.
    if (primaryKey && type == QStringLiteral("INTEGER")) {
        return schema::ColumnKind::Id;
    }
    if (type.contains(QStringLiteral("NUM")) || type.contains(QStringLiteral("INT"))
        || type.contains(QStringLiteral("REAL")) || type.contains(QStringLiteral("DOUB"))
        || type.contains(QStringLiteral("FLOA"))) {
        return schema::ColumnKind::Number;
    }
    return schema::ColumnKind::Text;
}

namespace {

std::string numberUtf8(double value)
{
    const QByteArray bytes = text::NumberText(value).toUtf8();
    return { bytes.constData(), static_cast<std::size_t>(bytes.size()) };
}

} // namespace

// Reads column i of a result row the way the table keeps it.
std::optional<std::string> readValue(
    const sql::Statement& statement, int i, schema::ColumnKind kind)
{
    switch (statement.columnType(i)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return std::to_string(statement.columnInt(i));
    case SQLITE_FLOAT:
        if (kind == schema::ColumnKind::Text) {
            return std::string(statement.columnText(i));
        }
        // A real 5.0 in a number column reads "5" here, where the engine's own text would be
        // "5.0".
        return numberUtf8(statement.columnDouble(i));
    default:
        return std::string(statement.columnText(i));
    }
}

} // namespace zorek::stored
