#pragma once

#include "OpenTable.h"
#include "Schema.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
class Statement;
} // namespace sql

// The rows of one table read straight from the file, one at a time, in the order
// an open table holds them, each value as the open table would give it: for the
// commands that visit every row once (the exports), which need not hold the table
// in memory. Only reads, within no transaction of its own.
class TableStream
{
public:
    TableStream(sql::Connection& connection, const QString& tableName);
    ~TableStream();
    TableStream(const TableStream&) = delete;
    TableStream& operator=(const TableStream&) = delete;

    const QString& name() const { return m_name; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    QString columnName(int index) const;
    schema::ColumnKind columnKind(int index) const;
    std::optional<Column> findColumn(QStringView name) const;

    // Goes to the next row (the first, at the start); false past the last.
    bool next();
    // A field of the current row as the table holds it (UTF-8), nothing when
    // missing; valid until the next call of next().
    std::optional<std::string_view> rawField(Column column) const;

private:
    struct ColumnInfo
    {
        QString name;
        schema::ColumnKind kind;
    };
    QString m_name;
    std::vector<ColumnInfo> m_columns;
    std::unique_ptr<sql::Statement> m_rows;
    std::vector<std::optional<std::string_view>> m_values;
    std::vector<std::string> m_scratch; // the numbers' texts
};

} // namespace zorek
