#include "OpenTable.h"

#include "History.h"
#include "Sqlite.h"
#include "StoreError.h"
#include "StoredValues.h"
#include "TextConversions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

namespace zorek {

using stored::kindFromDeclaredType;
using stored::quoteIdentifier;
using stored::readValue;

namespace {

std::string toUtf8(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    return { bytes.constData(), static_cast<std::size_t>(bytes.size()) };
}

QString fromUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

OpenTable::OpenTable(sql::Connection& connection, const QString& tableName, bool loadRows)
    : m_connection(connection)
    , m_name(tableName)
    , m_quotedName(quoteIdentifier(tableName))
{
    loadColumns();
    if (loadRows) {
        this->loadRows();
    }
}

OpenTable::~OpenTable() = default;

void OpenTable::reload()
{
    m_folds.clear();
    m_rows.clear();
    m_view.clear();
    m_filtered = false;
    m_filterColumns.clear();
    m_filterValue.clear();
    loadRows();
    m_position = 0;
}

void OpenTable::loadColumns()
{
    sql::Statement info(m_connection, "PRAGMA table_info(" + m_quotedName + ")");
    while (info.step()) {
        ColumnInfo column;
        column.name = info.columnQString(1);
        column.quotedName = quoteIdentifier(column.name);
        column.kind = kindFromDeclaredType(info.columnQString(2), info.columnInt(5) != 0);
        if (column.kind == schema::ColumnKind::Id) {
            m_idColumn = static_cast<int>(m_columns.size());
        }
        m_columnByFoldedName.insert(column.name.toCaseFolded(), static_cast<int>(m_columns.size()));
        m_columns.push_back(std::move(column));
    }
    if (m_columns.empty()) {
        throw StoreError(StoreError::Kind::OpenFailed, "table missing: " + toUtf8(m_name));
    }
}

namespace {

// Rows read from the file and not packed yet: their texts one after another, the
// end of each value (the top bit marks a missing one) and each row's id.
struct ReadRows
{
    static constexpr std::uint32_t kMissing = 0x80000000U;
    std::string texts;
    std::vector<std::uint32_t> ends;
    std::vector<std::int64_t> ids;

    bool empty() const { return ids.empty(); }
};

} // namespace

void OpenTable::loadRows()
{
    std::string select = "SELECT rowid";
    for (const ColumnInfo& column : m_columns) {
        select += ", " + column.quotedName;
    }
    select += " FROM " + m_quotedName + " ORDER BY rowid";
    sql::Statement statement(m_connection, select);
    const std::size_t columns = m_columns.size();
    // Packing a row looks up each of its texts in the text pool: that is done for
    // one batch on a thread of its own while the engine reads (and decrypts) the
    // next, so the open costs about what reading the file costs.
    const auto pack = [this, columns](const ReadRows& read) {
        std::vector<std::optional<std::string_view>> values(columns);
        std::vector<std::uint32_t> above;
        std::size_t value = 0;
        std::uint32_t begin = 0;
        for (const std::int64_t id : read.ids) {
            for (std::size_t i = 0; i < columns; ++i, ++value) {
                const std::uint32_t end = read.ends[value];
                if ((end & ReadRows::kMissing) != 0) {
                    values[i].reset();
                    begin = end & ~ReadRows::kMissing;
                    continue;
                }
                values[i] = std::string_view(read.texts).substr(begin, end - begin);
                begin = end;
            }
            m_rows.push_back(Row { id, PackedRow(values, above, m_idColumn) });
        }
    };
    constexpr std::size_t kBatchRows = 4096;
    ReadRows batch;
    std::future<void> packing;
    const auto handOver = [&] {
        if (packing.valid()) {
            packing.get();
        }
        auto read = std::make_shared<ReadRows>(std::move(batch));
        batch = ReadRows();
        try {
            packing = std::async(std::launch::async, [pack, read] { pack(*read); });
        } catch (const std::system_error&) {
            pack(*read); // no thread to spare: packed here
        }
    };
    std::string scratch;
    try {
        while (statement.step()) {
            for (std::size_t i = 0; i < columns; ++i) {
                const int index = static_cast<int>(i) + 1;
                std::optional<std::string_view> value;
                if (m_columns[i].kind == schema::ColumnKind::Text) {
                    value = statement.columnTextOrNull(index);
                } else {
                    const int type = statement.columnType(index);
                    if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                        value = statement.columnText(index);
                    } else if (type != SQLITE_NULL) {
                        scratch = readValue(statement, index, m_columns[i].kind)
                                      .value_or(std::string());
                        value = scratch;
                    }
                }
                if (value) {
                    batch.texts.append(*value);
                    batch.ends.push_back(static_cast<std::uint32_t>(batch.texts.size()));
                } else {
                    batch.ends.push_back(
                        static_cast<std::uint32_t>(batch.texts.size()) | ReadRows::kMissing);
                }
            }
            batch.ids.push_back(statement.columnInt(0));
            if (batch.ids.size() == kBatchRows) {
                handOver();
            }
        }
    } catch (...) {
        if (packing.valid()) {
            packing.wait();
        }
        throw;
    }
    if (!batch.empty()) {
        handOver();
    }
    if (packing.valid()) {
        packing.get();
    }
}

QString OpenTable::columnName(int index) const
{
    return m_columns.at(static_cast<std::size_t>(index)).name;
}

schema::ColumnKind OpenTable::columnKind(int index) const
{
    return m_columns.at(static_cast<std::size_t>(index)).kind;
}

std::optional<Column> OpenTable::findColumn(QStringView name) const
{
    const auto it = m_columnByFoldedName.constFind(name.toString().toCaseFolded());
    if (it == m_columnByFoldedName.constEnd()) {
        return std::nullopt;
    }
    return Column { it.value() };
}

Column OpenTable::column(QStringView name) const
{
    if (const auto found = findColumn(name)) {
        return *found;
    }
    throw StoreError(StoreError::Kind::UnknownColumn,
        "no column " + toUtf8(name) + " in table " + toUtf8(m_name));
}

int OpenTable::recordCount() const
{
    return m_filtered ? static_cast<int>(m_view.size()) : static_cast<int>(m_rows.size());
}

void OpenTable::moveFirst()
{
    m_position = 0;
}

void OpenTable::moveLast()
{
    m_position = recordCount() > 0 ? recordCount() - 1 : 0;
}

void OpenTable::moveNext()
{
    if (m_position < recordCount()) {
        ++m_position;
    }
}

bool OpenTable::eof() const
{
    return m_position >= recordCount();
}

int OpenTable::baseIndexAt(int viewPosition) const
{
    return m_filtered ? m_view[static_cast<std::size_t>(viewPosition)] : viewPosition;
}

const OpenTable::Row& OpenTable::currentRow() const
{
    if (eof()) {
        throw StoreError(StoreError::Kind::NoCurrentRow, "no current row in " + toUtf8(m_name));
    }
    return m_rows[static_cast<std::size_t>(baseIndexAt(m_position))];
}

bool OpenTable::matchesFilter(const Row& row) const
{
    for (const int column : m_filterColumns) {
        if (!row.values.isMissing(column) && row.values.text(column) == m_filterValue) {
            return true;
        }
    }
    return false;
}

void OpenTable::rebuildView()
{
    m_view.clear();
    if (!m_filtered) {
        return;
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (matchesFilter(m_rows[i])) {
            m_view.push_back(static_cast<int>(i));
        }
    }
}

void OpenTable::setFilter(Column column, const QString& value)
{
    m_filtered = true;
    m_filterColumns = { column.index };
    m_filterValue = toUtf8(value);
    rebuildView();
    m_position = 0;
}

void OpenTable::setFilter(Column first, Column second, const QString& value)
{
    m_filtered = true;
    m_filterColumns = { first.index, second.index };
    m_filterValue = toUtf8(value);
    rebuildView();
    m_position = 0;
}

void OpenTable::clearFilter()
{
    m_filtered = false;
    m_filterColumns.clear();
    m_filterValue.clear();
    m_view.clear();
    m_position = 0;
}

bool OpenTable::find(Column column, QStringView value)
{
    const ColumnInfo& info = m_columns.at(static_cast<std::size_t>(column.index));
    if (info.kind == schema::ColumnKind::Text) {
        const std::string wanted = toUtf8(value);
        for (; !eof(); ++m_position) {
            if (fieldEquals(column, wanted)) {
                return true;
            }
        }
        return false;
    }
    const auto number = text::StrictNumber(value, QLocale::c());
    if (!number) {
        m_position = recordCount();
        return false;
    }
    if (info.kind == schema::ColumnKind::Id) {
        const double id = *number;
        if (std::trunc(id) != id) {
            m_position = recordCount();
            return false;
        }
        return findId(static_cast<std::int64_t>(id));
    }
    for (; !eof(); ++m_position) {
        const Row& row = currentRow();
        if (!row.values.isMissing(column.index)
            && text::StrictNumber(fromUtf8(row.values.text(column.index)), QLocale::c())
                == number) {
            return true;
        }
    }
    return false;
}

bool OpenTable::findId(std::int64_t id)
{
    for (; !eof(); ++m_position) {
        if (m_rows[static_cast<std::size_t>(baseIndexAt(m_position))].rowId == id) {
            return true;
        }
    }
    return false;
}

bool OpenTable::goToId(std::int64_t id)
{
    if (m_filtered) {
        moveFirst();
        return findId(id);
    }
    const std::size_t at = indexOfId(id);
    m_position = static_cast<int>(at);
    return at < m_rows.size() && m_rows[at].rowId == id;
}

const PackedRow* OpenTable::rowOfId(std::int64_t id) const
{
    const std::size_t at = indexOfId(id);
    return at < m_rows.size() && m_rows[at].rowId == id ? &m_rows[at].values : nullptr;
}

std::size_t OpenTable::indexOfId(std::int64_t id) const
{
    // The rows are kept in id order.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), id,
        [](const Row& row, std::int64_t wanted) { return row.rowId < wanted; });
    return static_cast<std::size_t>(it - m_rows.begin());
}

FieldValue OpenTable::field(Column column) const
{
    const Row& row = currentRow();
    if (row.values.isMissing(column.index)) {
        return std::nullopt;
    }
    return fromUtf8(row.values.text(column.index));
}

FieldValue OpenTable::field(QStringView columnName) const
{
    return field(column(columnName));
}

QString OpenTable::text(Column column) const
{
    return field(column).value_or(QString());
}

QString OpenTable::text(QStringView columnName) const
{
    return text(column(columnName));
}

bool OpenTable::fieldEquals(Column column, std::string_view utf8) const
{
    const Row& row = currentRow();
    return !row.values.isMissing(column.index) && row.values.text(column.index) == utf8;
}

std::int64_t OpenTable::currentId() const
{
    return currentRow().rowId;
}

PackedRow OpenTable::rowSnapshot() const
{
    return currentRow().values;
}

std::optional<std::string_view> OpenTable::rawField(Column column) const
{
    const Row& row = currentRow();
    if (row.values.isMissing(column.index)) {
        return std::nullopt;
    }
    return row.values.text(column.index);
}

OpenTable::NewRow::NewRow(int columns)
    : m_values(static_cast<std::size_t>(columns))
{ }

void OpenTable::NewRow::set(Column column, FieldValue value)
{
    m_values.at(static_cast<std::size_t>(column.index)) = std::move(value);
}

OpenTable::NewRow OpenTable::addNew() const
{
    return NewRow(columnCount());
}

std::optional<std::string> OpenTable::storedForm(
    const ColumnInfo& column, const FieldValue& value) const
{
    if (!value) {
        return std::nullopt;
    }
    switch (column.kind) {
    case schema::ColumnKind::Id:
        throw StoreError(StoreError::Kind::Refused, "the id is assigned by the database");
    case schema::ColumnKind::Number: {
        const auto number = text::StrictNumber(*value, QLocale::c());
        if (!number) {
            throw StoreError(StoreError::Kind::Refused,
                "not a number for column " + toUtf8(column.name) + ": " + toUtf8(*value));
        }
        return toUtf8(text::NumberText(*number));
    }
    case schema::ColumnKind::Text:
        break;
    }
    return toUtf8(*value);
}

void OpenTable::bindStored(sql::Statement& statement, int index, const ColumnInfo& column,
    const std::optional<std::string>& stored) const
{
    if (!stored) {
        statement.bindNull(index);
        return;
    }
    if (column.kind == schema::ColumnKind::Number) {
        const double number = text::StrictNumber(fromUtf8(*stored), QLocale::c()).value_or(0.0);
        statement.bindNumber(index, number);
        return;
    }
    statement.bindText(index, *stored);
}

void OpenTable::append(const NewRow& row)
{
    appendRows({ row });
}

std::vector<std::int64_t> OpenTable::appendRows(const std::vector<NewRow>& rows)
{
    // The results of folded() take in the new rows when next asked.
    if (rows.empty()) {
        return {};
    }
    // Every value is turned into its stored form before the transaction starts, so
    // a refused value leaves the file untouched.
    struct Prepared
    {
        std::vector<int> setColumns;
        std::vector<std::optional<std::string>> stored;
    };
    std::vector<Prepared> prepared(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const NewRow& row = rows[r];
        for (std::size_t i = 0; i < row.m_values.size(); ++i) {
            if (row.m_values[i]) {
                prepared[r].setColumns.push_back(static_cast<int>(i));
                prepared[r].stored.push_back(storedForm(m_columns[i], *row.m_values[i]));
            }
        }
    }

    const auto insertText = [this](const std::vector<int>& setColumns) {
        std::string insert = "INSERT INTO " + m_quotedName;
        if (setColumns.empty()) {
            return insert + " DEFAULT VALUES";
        }
        std::string names;
        std::string marks;
        for (const int column : setColumns) {
            names += (names.empty() ? "" : ", ")
                + m_columns[static_cast<std::size_t>(column)].quotedName;
            marks += marks.empty() ? "?" : ", ?";
        }
        return insert + " (" + names + ") VALUES (" + marks + ")";
    };
    // Read each row back as the file holds it: the id it assigned, and the default
    // of every column that was not set.
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        select += (i == 0 ? "" : ", ") + m_columns[i].quotedName;
    }
    select += " FROM " + m_quotedName + " WHERE rowid = ?";

    std::vector<Row> added;
    added.reserve(rows.size());
    {
        sql::Transaction transaction(m_connection);
        sql::Statement readBack(m_connection, select);
        // Rows of one batch mostly set the same columns: one statement serves them.
        std::optional<sql::Statement> insert;
        const std::vector<int>* insertColumns = nullptr;
        for (const Prepared& row : prepared) {
            if (!insertColumns || *insertColumns != row.setColumns) {
                insert.emplace(m_connection, insertText(row.setColumns));
                insertColumns = &row.setColumns;
            } else {
                insert->reset();
            }
            for (std::size_t i = 0; i < row.setColumns.size(); ++i) {
                bindStored(*insert, static_cast<int>(i) + 1,
                    m_columns[static_cast<std::size_t>(row.setColumns[i])], row.stored[i]);
            }
            insert->run();
            const std::int64_t rowId = m_connection.lastInsertRowId();
            readBack.reset();
            readBack.bindInt(1, rowId);
            std::vector<std::optional<std::string>> values(m_columns.size());
            if (readBack.step()) {
                for (std::size_t i = 0; i < m_columns.size(); ++i) {
                    values[i] = readValue(readBack, static_cast<int>(i), m_columns[i].kind);
                }
            }
            if (m_history != nullptr) {
                m_history->rowWritten(m_name, RowWrite::Inserted, rowId, {}, historyValues(values));
            }
            added.push_back(Row { rowId, PackedRow(values) });
        }
        transaction.commit();
    }

    std::vector<std::int64_t> ids;
    ids.reserve(added.size());
    for (Row& row : added) {
        ids.push_back(row.rowId);
        m_rows.push_back(std::move(row));
        if (m_filtered && matchesFilter(m_rows.back())) {
            m_view.push_back(static_cast<int>(m_rows.size()) - 1);
        }
    }
    if (!m_filtered) {
        m_position = static_cast<int>(m_rows.size()) - 1;
    } else if (matchesFilter(m_rows.back())) {
        m_position = static_cast<int>(m_view.size()) - 1;
    } else {
        m_position = recordCount();
    }
    return ids;
}

void OpenTable::update(const std::vector<std::pair<Column, FieldValue>>& changes)
{
    m_folds.clear(); // a changed or removed row: results from the rows start again
    currentRow(); // there must be one
    if (changes.empty()) {
        return;
    }
    updateRows({ RowChange { m_position, changes } });
}

std::vector<OpenTable::PreparedChange> OpenTable::prepareChanges(
    const std::vector<RowChange>& rowChanges) const
{
    std::vector<PreparedChange> prepared;
    prepared.reserve(rowChanges.size());
    // Only what changes is written, and so only that reaches the history: a value
    // set to what the row already holds (a career worked out again to the same
    // figures) is left out, and a row left wholly as it was writes nothing. The
    // rows are followed as the changes go, for a row named twice.
    std::map<std::size_t, std::vector<std::optional<std::string>>> current;
    for (const RowChange& rowChange : rowChanges) {
        if (rowChange.position < 0 || rowChange.position >= recordCount()) {
            throw StoreError(StoreError::Kind::NoCurrentRow, "no such row in " + toUtf8(m_name));
        }
        PreparedChange row { static_cast<std::size_t>(baseIndexAt(rowChange.position)), {}, {} };
        auto [values, fresh] = current.try_emplace(row.baseIndex);
        if (fresh) {
            values->second = m_rows[row.baseIndex].values.unpack();
        }
        for (const auto& [column, value] : rowChange.changes) {
            const auto index = static_cast<std::size_t>(column.index);
            std::optional<std::string> stored = storedForm(m_columns.at(index), value);
            if (index < values->second.size() && values->second[index] == stored) {
                continue;
            }
            if (index < values->second.size()) {
                row.before.push_back(std::exchange(values->second[index], stored));
            } else {
                row.before.emplace_back();
            }
            row.stored.emplace_back(column.index, std::move(stored));
        }
        prepared.push_back(std::move(row));
    }
    return prepared;
}

void OpenTable::writeChanges(const std::vector<PreparedChange>& prepared)
{
    // One statement a row, shared by the rows that change the same columns (a
    // column named twice takes its last value, as the changes apply in order).
    std::map<std::vector<int>, sql::Statement> statements;
    for (const PreparedChange& row : prepared) {
        if (row.stored.empty()) {
            continue;
        }
        std::vector<int> columns;
        for (const auto& change : row.stored) {
            columns.push_back(change.first);
        }
        auto it = statements.find(columns);
        if (it == statements.end()) {
            std::string assignments;
            for (const int column : columns) {
                assignments += (assignments.empty() ? "" : ", ")
                    + m_columns[static_cast<std::size_t>(column)].quotedName + " = ?";
            }
            it = statements
                     .try_emplace(columns, m_connection,
                         "UPDATE " + m_quotedName + " SET " + assignments + " WHERE rowid = ?")
                     .first;
        } else {
            it->second.reset();
        }
        sql::Statement& statement = it->second;
        int index = 0;
        for (const auto& [column, stored] : row.stored) {
            bindStored(statement, ++index, m_columns[static_cast<std::size_t>(column)], stored);
        }
        statement.bindInt(index + 1, m_rows[row.baseIndex].rowId);
        statement.run();
    }
    noteChanges(prepared);
}

void OpenTable::noteChanges(const std::vector<PreparedChange>& prepared) const
{
    if (m_history == nullptr) {
        return;
    }
    // Each line its own before and after, as the changes were prepared (a row
    // named twice in its order).
    for (const PreparedChange& row : prepared) {
        if (row.stored.empty()) {
            continue;
        }
        HistoryValues before;
        HistoryValues after;
        for (std::size_t i = 0; i < row.stored.size(); ++i) {
            const auto& [column, stored] = row.stored[i];
            const QString& name = m_columns[static_cast<std::size_t>(column)].name;
            before.emplace_back(name, row.before[i]);
            after.emplace_back(name, stored);
        }
        m_history->rowWritten(
            m_name, RowWrite::Updated, m_rows[row.baseIndex].rowId, before, after);
    }
}

OpenTable::HistoryValuesOfRow OpenTable::historyValues(
    const std::vector<std::optional<std::string>>& values) const
{
    HistoryValuesOfRow named;
    named.reserve(values.size());
    for (std::size_t i = 0; i < values.size() && i < m_columns.size(); ++i) {
        named.emplace_back(m_columns[i].name, values[i]);
    }
    return named;
}

void OpenTable::keepChanges(const std::vector<PreparedChange>& prepared)
{
    for (const PreparedChange& row : prepared) {
        auto values = m_rows[row.baseIndex].values.unpack();
        for (const auto& [column, stored] : row.stored) {
            values[static_cast<std::size_t>(column)] = stored;
        }
        m_rows[row.baseIndex].values = PackedRow(values);
    }
}

void OpenTable::updateRows(const std::vector<RowChange>& rowChanges)
{
    m_folds.clear(); // a changed or removed row: results from the rows start again
    const std::vector<PreparedChange> prepared = prepareChanges(rowChanges);
    sql::Transaction transaction(m_connection);
    writeChanges(prepared);
    transaction.commit();
    keepChanges(prepared);
}

void OpenTable::update(Column column, FieldValue value)
{
    update({ { column, std::move(value) } });
}

OpenTable::Fold& OpenTable::foldNamed(const char* name)
{
    const std::lock_guard lock(m_foldsLock);
    return m_folds[name];
}

void OpenTable::deleteCurrent(const std::vector<RowChange>& alsoChange)
{
    m_folds.clear(); // a changed or removed row: results from the rows start again
    const Row& row = currentRow();
    const std::vector<PreparedChange> prepared = prepareChanges(alsoChange);
    sql::Transaction transaction(m_connection);
    writeChanges(prepared);
    if (m_history != nullptr) {
        // Before the row goes, so that what goes with it can still be read.
        m_history->rowWritten(
            m_name, RowWrite::Deleted, row.rowId, historyValues(row.values.unpack()), {});
    }
    sql::Statement statement(m_connection, "DELETE FROM " + m_quotedName + " WHERE rowid = ?");
    statement.bindInt(1, row.rowId);
    statement.run();
    transaction.commit();
    keepChanges(prepared);

    const int baseIndex = baseIndexAt(m_position);
    m_rows.erase(m_rows.begin() + baseIndex);
    if (m_filtered) {
        m_view.erase(m_view.begin() + m_position);
        for (int& index : m_view) {
            if (index > baseIndex) {
                --index;
            }
        }
    }
}

void OpenTable::restoreRow(std::int64_t rowId, const HistoryValuesOfRow& values)
{
    m_folds.clear();
    std::vector<std::optional<std::string>> stored(m_columns.size());
    for (const auto& [name, value] : values) {
        const auto it = m_columnByFoldedName.constFind(name.toCaseFolded());
        if (it != m_columnByFoldedName.constEnd()) {
            stored[static_cast<std::size_t>(it.value())] = value;
        }
    }
    std::string names = "rowid";
    std::string marks = "?";
    for (const ColumnInfo& column : m_columns) {
        if (column.kind != schema::ColumnKind::Id) {
            names += ", " + column.quotedName;
            marks += ", ?";
        }
    }
    {
        sql::Transaction transaction(m_connection);
        sql::Statement insert(m_connection,
            "INSERT INTO " + m_quotedName + " (" + names + ") VALUES (" + marks + ")");
        insert.bindInt(1, rowId);
        int index = 1;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].kind != schema::ColumnKind::Id) {
                bindStored(insert, ++index, m_columns[i], stored[i]);
            }
        }
        insert.run();
        if (m_idColumn >= 0) {
            stored[static_cast<std::size_t>(m_idColumn)] = std::to_string(rowId);
        }
        if (m_history != nullptr) {
            m_history->rowWritten(m_name, RowWrite::Inserted, rowId, {}, historyValues(stored));
        }
        transaction.commit();
    }
    // Back in its place in id order.
    const std::size_t at = indexOfId(rowId);
    const auto index = static_cast<int>(at);
    m_rows.insert(m_rows.begin() + index, Row { rowId, PackedRow(stored) });
    rebuildView();
    if (!m_filtered) {
        m_position = index;
    } else {
        const auto found = std::find(m_view.begin(), m_view.end(), index);
        m_position
            = found != m_view.end() ? static_cast<int>(found - m_view.begin()) : recordCount();
    }
}

} // namespace zorek
