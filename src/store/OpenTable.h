#pragma once

#include "PackedRow.h"
#include "Schema.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
class Statement;
} // namespace sql

// A column's value: a text, or missing (the database's null).
using FieldValue = std::optional<QString>;

// A column resolved once by name, for loops that read the same column of many rows.
struct Column
{
    int index = -1;
};

// One table of the file, open for the whole run. The rows are read once when the
// table opens and kept in that order; added rows go to the end, deleted rows drop
// out. There is exactly one current row, shared by every user of the table.
//
// Every write goes to the file first, in a transaction of its own; only when the
// file has taken it does the table in memory change. A refused write therefore
// leaves both exactly as they were.
class OpenTable
{
public:
    OpenTable(sql::Connection& connection, const QString& tableName);
    ~OpenTable();
    OpenTable(const OpenTable&) = delete;
    OpenTable& operator=(const OpenTable&) = delete;

    const QString& name() const { return m_name; }

    // Columns, matched by name without regard to letter case.
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    QString columnName(int index) const;
    // Whether the column holds texts, numbers or the row's id.
    schema::ColumnKind columnKind(int index) const;
    std::optional<Column> findColumn(QStringView name) const;
    Column column(QStringView name) const; // throws UnknownColumn

    // Position in the current view.
    void moveFirst();
    void moveLast();
    void moveNext(); // past the last row it stays at the end
    bool eof() const;
    int recordCount() const;
    int position() const { return m_position; }

    // Narrows the view to the rows whose column holds exactly the given text (or
    // whose first or second column does). The value is only ever compared, never
    // read as a condition. The view starts at its first row.
    void setFilter(Column column, const QString& value);
    void setFilter(Column first, Column second, const QString& value);
    void clearFilter();
    bool isFiltered() const { return m_filtered; }

    // From the current row forward, goes to the first row whose column equals the
    // value: texts exactly, the id and number columns as numbers. False (and at the
    // end) when there is none.
    bool find(Column column, QStringView value);
    bool findId(std::int64_t id);

    // Field of the current row; throws NoCurrentRow at the end of the view.
    FieldValue field(Column column) const;
    FieldValue field(QStringView columnName) const;
    // The same with a missing value read as the empty text.
    QString text(Column column) const;
    QString text(QStringView columnName) const;
    // Cheaper test for loops: does the current row's column hold exactly this text.
    bool fieldEquals(Column column, std::string_view utf8) const;
    // The field as the table holds it (UTF-8), nothing when missing; valid until the
    // table next changes. For loaders that visit every row.
    std::optional<std::string_view> rawField(Column column) const;
    // The id of the current row (the ODI table's id column is the row's own id).
    std::int64_t currentId() const;
    // A copy of the current row's values as they stand now, in one buffer; read its
    // fields by column index.
    PackedRow rowSnapshot() const;

    // A row being built: AddNew, the field writes, then append() as the Update.
    class NewRow
    {
    public:
        void set(Column column, FieldValue value);

    private:
        friend class OpenTable;
        explicit NewRow(int columns);
        std::vector<std::optional<FieldValue>> m_values; // unset, or a value
    };
    NewRow addNew() const;
    // Stores the row at the end of the table and makes it the current row.
    void append(const NewRow& row);
    // Stores the rows at the end of the table in one transaction (all of them land
    // or none); the last becomes the current row.
    void appendRows(const std::vector<NewRow>& rows);

    // Sets columns of the current row and stores them together.
    void update(const std::vector<std::pair<Column, FieldValue>>& changes);
    void update(Column column, FieldValue value);

    // Changes to several rows of the current view (by position), stored in one
    // transaction: all of them land or none. A row may appear more than once; its
    // changes apply in order. The position stays where it was.
    struct RowChange
    {
        int position;
        std::vector<std::pair<Column, FieldValue>> changes;
    };
    void updateRows(const std::vector<RowChange>& rowChanges);

    // A result computed from every row of the whole table (a name list, say), kept
    // until the table next changes, so that a window opened again reads it ready.
    // While a filter narrows the view it is computed afresh each time.
    template<typename T, typename Compute> T remembered(const char* name, Compute compute)
    {
        if (m_filtered) {
            return compute();
        }
        const auto found = m_memos.find(name);
        if (found != m_memos.end()) {
            return *std::any_cast<std::shared_ptr<const T>>(found->second);
        }
        auto value = std::make_shared<const T>(compute());
        m_memos.emplace(name, value);
        return *value;
    }

    // Removes the current row; the row after it becomes current. Changes to other
    // rows of the view (by position, as before the removal) go in the same
    // transaction: the removal and the changes land together or not at all.
    void deleteCurrent(const std::vector<RowChange>& alsoChange = {});

private:
    struct ColumnInfo
    {
        QString name;
        std::string quotedName;
        schema::ColumnKind kind;
    };
    struct Row
    {
        std::int64_t rowId;
        PackedRow values;
    };

    struct PreparedChange
    {
        std::size_t baseIndex;
        std::vector<std::pair<int, std::optional<std::string>>> stored;
    };
    std::vector<PreparedChange> prepareChanges(const std::vector<RowChange>& rowChanges) const;
    void writeChanges(const std::vector<PreparedChange>& prepared);
    void keepChanges(const std::vector<PreparedChange>& prepared);

    void loadColumns();
    void loadRows();
    const Row& currentRow() const;
    int baseIndexAt(int viewPosition) const;
    bool matchesFilter(const Row& row) const;
    void rebuildView();
    // Turns a value into what the file stores; throws Refused for a text that a
    // number column cannot take.
    std::optional<std::string> storedForm(const ColumnInfo& column, const FieldValue& value) const;
    void bindStored(sql::Statement& statement, int index, const ColumnInfo& column,
        const std::optional<std::string>& stored) const;

    sql::Connection& m_connection;
    QString m_name;
    std::string m_quotedName;
    std::vector<ColumnInfo> m_columns;
    QHash<QString, int> m_columnByFoldedName;
    int m_idColumn = -1;
    std::vector<Row> m_rows;

    bool m_filtered = false;
    std::vector<int> m_filterColumns;
    std::string m_filterValue;
    std::vector<int> m_view; // base indices of the filtered view
    int m_position = 0;
    // Results of remembered(), forgotten by every write.
    std::unordered_map<std::string, std::any> m_memos;
};

} // namespace zorek
