/*
 * Walks a table row by row without loading it. The constructor asks the engine for the columns,
 * builds one SELECT from them and prepares it; next() then steps that statement and refills one
 * view per column, which rawField hands out. The connection must outlive the stream, because the
 * statement keeps a reference to it.
 */
#include "TableStream.h"

#include "Sqlite.h"
#include "StoreError.h"
#include "StoredValues.h"

namespace zorek {

TableStream::TableStream(sql::Connection& connection, const QString& tableName)
    : m_name(tableName)
{
    const std::string quoted = stored::quoteIdentifier(tableName);
    sql::Statement info(connection, "PRAGMA table_info(" + quoted + ")");
    std::string select = "SELECT ";
    while (info.step()) {
        const QString name = info.columnQString(1);
        select += (m_columns.empty() ? "" : ", ") + stored::quoteIdentifier(name);
        m_columns.push_back(
            { name, stored::kindFromDeclaredType(info.columnQString(2), info.columnInt(5) != 0) });
    }
    if (m_columns.empty()) {
        throw StoreError(
            StoreError::Kind::OpenFailed, "table missing: " + tableName.toUtf8().toStdString());
    }
    // In the order the open table holds its rows.
    m_rows = std::make_unique<sql::Statement>(
        connection, select + " FROM " + quoted + " ORDER BY rowid");
    m_values.resize(m_columns.size());
    // Sized once: the views in m_values may point into these strings, and growing the vector could
    // move them.
    m_scratch.resize(m_columns.size());
}

// Defined here because unique_ptr needs the complete sql::Statement to delete it, and the header
// only declares that class.
TableStream::~TableStream() = default;

QString TableStream::columnName(int index) const
{
    return m_columns.at(static_cast<std::size_t>(index)).name;
}

schema::ColumnKind TableStream::columnKind(int index) const
{
    return m_columns.at(static_cast<std::size_t>(index)).kind;
}

std::optional<Column> TableStream::findColumn(QStringView name) const
{
    const QString folded = name.toString().toCaseFolded();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.toCaseFolded() == folded) {
            return Column { static_cast<int>(i) };
        }
    }
    return std::nullopt;
}

bool TableStream::next()
{
    if (!m_rows->step()) {
        return false;
    }
    // Texts are read in place from the engine's buffer (valid until the next
    // step); only numbers are written out, into a scratch text per column whose
    // room is kept from row to row.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const int index = static_cast<int>(i);
        // Read before the text, since fetching text may convert the value inside the engine and
        // leave its type undefined.
        const int type = m_rows->columnType(index);
        if (type == SQLITE_NULL) {
            m_values[i].reset();
        } else if (type == SQLITE_TEXT || type == SQLITE_BLOB
            || m_columns[i].kind == schema::ColumnKind::Text) {
            m_values[i] = m_rows->columnText(index);
        } else {
            m_scratch[i]
                = stored::readValue(*m_rows, index, m_columns[i].kind).value_or(std::string());
            // The view is taken after the assignment, which may have replaced the string's buffer.
            m_values[i] = m_scratch[i];
        }
    }
    return true;
}

std::optional<std::string_view> TableStream::rawField(Column column) const
{
    return m_values.at(static_cast<std::size_t>(column.index));
}

} // namespace zorek
