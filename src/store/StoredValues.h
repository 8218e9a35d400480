#pragma once

#include "Schema.h"

#include <QString>

#include <optional>
#include <string>

namespace zorek::sql {
class Statement;
}

// How the open tables and the table streams read the file's values, so both give
// every value alike.
namespace zorek::stored {

// A table or column name quoted for a statement ("a""b").
std::string quoteIdentifier(const QString& name);
// The kind of a column from its declared type.
schema::ColumnKind kindFromDeclaredType(const QString& declared, bool primaryKey);
// Column i of a result row as text, the way the tables keep it: numbers in a
// number column as the program writes them ("12898", "95.3"); nothing for null.
std::optional<std::string> readValue(
    const sql::Statement& statement, int i, schema::ColumnKind kind);

} // namespace zorek::stored
