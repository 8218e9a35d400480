#pragma once

#include "PackedRow.h"
#include "Schema.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <any>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorek {

class HistoryLog;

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
    // Without its rows (loadRows false), the table has its columns and no row.
    OpenTable(sql::Connection& connection, const QString& tableName, bool loadRows = true);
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

    // Reads every row again from the file, unfiltered, at the first row: for when
    // a caller's transaction that held writes to this table was taken back.
    void reload();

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
    // Goes to the row with this id wherever it is in the view (at the end when
    // there is none); quick over the whole table, whose rows are in id order.
    bool goToId(std::int64_t id);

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
    // The values of the row with the id, wherever the view stands (the current row
    // does not move); none when no row has it. Valid until the table next changes.
    const PackedRow* rowOfId(std::int64_t id) const;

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
    // or none); the last becomes the current row. Gives the ids the file assigned.
    std::vector<std::int64_t> appendRows(const std::vector<NewRow>& rows);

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

    // A result gathered row by row over the rows of the view, in order: step(state,
    // values) for each row, values read with ValueOf(). Over the whole table the
    // result is kept: a call after rows were added only takes in the new rows, and any
    // other write makes the next call start again. So a window opened again, even
    // after a match was stored, finds its lists at once. The state may keep views of
    // the rows' texts; they stay valid for as long as it is kept.
    // Results of different names may be gathered at once on several threads, while
    // nothing writes to the table (the lists made ready before the first window).
    template<typename State, typename Step> State folded(const char* name, State start, Step step)
    {
        return folded(
            name, std::move(start),
            [&step](State state, const RowValues& rows) {
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    step(state, rows[i]);
                }
                return state;
            },
            step);
    }

private:
    struct Row
    {
        std::int64_t rowId;
        PackedRow values;
    };

public:
    // The values of every row of the table, in order, for a first gathering.
    class RowValues
    {
    public:
        std::size_t size() const { return m_rows->size(); }
        const PackedRow& operator[](std::size_t index) const { return (*m_rows)[index].values; }

    private:
        friend class OpenTable;
        explicit RowValues(const std::vector<Row>& rows)
            : m_rows(&rows)
        { }
        const std::vector<Row>* m_rows;
    };
    // The same, with the first gathering over the whole table made by
    // gather(start, rows) at once (spread over threads, say), which must give what
    // stepping through the rows gives; later rows are taken in by step.
    template<typename State, typename Gather, typename Step>
    State folded(const char* name, State start, Gather gather, Step step)
    {
        if (m_filtered) {
            for (const int index : m_view) {
                step(start, m_rows[static_cast<std::size_t>(index)].values);
            }
            return start;
        }
        Fold& fold = foldNamed(name);
        if (!fold.state.has_value()) {
            fold.state = std::make_shared<State>(gather(std::move(start), RowValues(m_rows)));
            fold.rows = m_rows.size();
        }
        const auto state = std::any_cast<std::shared_ptr<State>>(fold.state);
        for (; fold.rows < m_rows.size(); ++fold.rows) {
            step(*state, m_rows[fold.rows].values);
        }
        return *state;
    }
    // A field of a row given to a step of folded(): the text, nothing when missing.
    static std::optional<std::string_view> ValueOf(const PackedRow& values, Column column)
    {
        if (values.isMissing(column.index)) {
            return std::nullopt;
        }
        return values.text(column.index);
    }

    // Removes the current row; the row after it becomes current. Changes to other
    // rows of the view (by position, as before the removal) go in the same
    // transaction: the removal and the changes land together or not at all.
    void deleteCurrent(const std::vector<RowChange>& alsoChange = {});

    // Puts a removed row back with its own id and values (column name to the text
    // the file stores, as the history keeps them), in its place in id order, and
    // makes it the current row. For taking back a deletion.
    using HistoryValuesOfRow = std::vector<std::pair<QString, std::optional<std::string>>>;
    void restoreRow(std::int64_t rowId, const HistoryValuesOfRow& values);

    // The history every write of the table goes into, in the write's transaction;
    // none by default.
    void setHistory(HistoryLog* history) { m_history = history; }
    HistoryLog* history() const { return m_history; }

private:
    struct ColumnInfo
    {
        QString name;
        std::string quotedName;
        schema::ColumnKind kind;
    };

    struct PreparedChange
    {
        std::size_t baseIndex;
        std::vector<std::pair<int, std::optional<std::string>>> stored;
        // What each stored column held before it (for a row named twice, after
        // the earlier change): the history's "before".
        std::vector<std::optional<std::string>> before;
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

    // The history's values of a row (every column), and of the columns a change sets.
    HistoryValuesOfRow historyValues(const std::vector<std::optional<std::string>>& values) const;
    // The place in the rows of the first row whose id is not below the id.
    std::size_t indexOfId(std::int64_t id) const;
    void noteChanges(const std::vector<PreparedChange>& prepared) const;

    sql::Connection& m_connection;
    HistoryLog* m_history = nullptr;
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
    // The results of folded() and how many rows each has taken in; forgotten by
    // every write but an append.
    struct Fold
    {
        std::any state;
        std::size_t rows = 0;
    };
    Fold& foldNamed(const char* name);
    std::unordered_map<std::string, Fold> m_folds; // its nodes stay where they are
    std::mutex m_foldsLock;
};

} // namespace zorek
