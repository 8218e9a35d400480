/*
 * Turns one correction of a match's scorecard row into an INSERT, UPDATE or DELETE, and can turn a
 * stored history line back into the opposite write. Both ways begin at the table list, which
 * settles the tables and columns that may be written. The row's values are split by that list into
 * key and changeable columns, and the SQL text is built from the names while the values are bound.
 * Taking a line back first compares the row with what the line left, then goes through the same
 * write with before and after exchanged, so it leaves a history line too. No transaction is opened
 * here.
 */
#include "ScorecardRows.h"

#include "Sqlite.h"
#include "StoreError.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace zorek {

namespace {

// The scorecard's tables a correction writes row by row: each row of a match
// named by its key, and the columns a correction may change.
struct RowTable
{
    const char* name;
    // The match's Odi is not listed, because whereOf puts it before these columns; an empty key
    // therefore means one row per match.
    std::initializer_list<const char*> key;
    std::initializer_list<const char*> columns;
};

const RowTable kTables[] = {
    { "Batting", { "Innings", "Person" }, { "Runs", "Balls", "Fours", "Sixes", "Out", "HowOut" } },
    { "Bowling", { "Innings", "Person" },
        { "OverBalls", "Balls", "Maidens", "Runs", "Wickets", "Wides", "NoBalls" } },
    { "InningsExtras", { "Innings" }, { "Byes", "LegByes", "Wides", "NoBalls", "Penalty" } },
    { "Awards", { "Person" }, {} },
    { "CardPlaces", { "Place" }, { "Person" } },
    // A scorecard corrected keeps its match from a later revision of its file.
    { "CricsheetMatches", {}, { "CardHash" } },
};

// Names match by exact spelling, letter case included; null means that corrections do not write
// the table.
const RowTable* tableNamed(const QString& name)
{
    for (const RowTable& table : kTables) {
        if (name == QLatin1String(table.name)) {
            return &table;
        }
    }
    return nullptr;
}

bool among(std::initializer_list<const char*> names, const QString& name)
{
    return std::any_of(names.begin(), names.end(),
        [&name](const char* one) { return name == QLatin1String(one); });
}

// The row's key and its other columns, each of the table's own.
struct Split
{
    HistoryValues key, columns;
};

// Sorts the values by the table's lists, keeping their given order, on which the numbering of the
// SQL marks relies. Names are joined into SQL text later, so one outside the lists must be refused
// here.
Split split(const RowTable& table, const HistoryValues& values)
{
    Split parts;
    for (const auto& value : values) {
        if (among(table.key, value.first)) {
            parts.key.push_back(value);
        } else if (among(table.columns, value.first)) {
            parts.columns.push_back(value);
        } else {
            throw StoreError(StoreError::Kind::UnknownColumn,
                "no column " + value.first.toStdString() + " of " + table.name
                    + " is written by a correction");
        }
    }
    // Empty values mean that there is no row on this side of the write, so only a row that is
    // given must bring its whole key. With part of a key, the WHERE clause could match several
    // rows of the match.
    if (!values.empty() && parts.key.size() != table.key.size()) {
        throw StoreError(StoreError::Kind::Refused,
            std::string("a row of ") + table.name + " is not named by its whole key");
    }
    return parts;
}

// A missing value becomes NULL, which stays distinct from an empty text.
void bindValue(sql::Statement& statement, int index, const std::optional<std::string>& value)
{
    if (value) {
        statement.bindText(index, std::string_view(*value));
    } else {
        statement.bindNull(index);
    }
}

// " WHERE Odi = ?1 AND Innings = ?2 AND Person = ?3", its marks from the first.
std::string whereOf(const HistoryValues& key, int first)
{
    std::string where = " WHERE Odi = ?" + std::to_string(first);
    for (const auto& column : key) {
        where += " AND " + column.first.toStdString() + " = ?" + std::to_string(++first);
    }
    return where;
}

// Must walk the key in the same order and from the same first mark as whereOf, or values land on
// the wrong columns.
void bindKey(sql::Statement& statement, std::int64_t odi, const HistoryValues& key, int first)
{
    statement.bindInt(first, odi);
    for (const auto& column : key) {
        bindValue(statement, ++first, column.second);
    }
}

std::string rowName(const RowTable& table, std::int64_t odi, const HistoryValues& key)
{
    std::string name = std::string("the row of ") + table.name + " of match " + std::to_string(odi);
    for (const auto& column : key) {
        name += ", " + column.first.toStdString() + " " + column.second.value_or("");
    }
    return name;
}

// The row's values now, for the columns named; nothing when there is no such row.
std::optional<std::vector<std::optional<std::string>>> valuesNow(
    sql::Connection& connection, const RowTable& table, std::int64_t odi, const Split& row)
{
    // The constant 1 keeps the SELECT valid when the row has only key columns, as in Awards; the
    // values are read from column 1 on to pass over it.
    std::string columns = "1";
    for (const auto& column : row.columns) {
        columns += ", " + column.first.toStdString();
    }
    sql::Statement read(
        connection, "SELECT " + columns + " FROM " + table.name + whereOf(row.key, 1));
    bindKey(read, odi, row.key, 1);
    if (!read.step()) {
        return std::nullopt;
    }
    std::vector<std::optional<std::string>> values;
    for (int c = 1; c < read.columnCount(); ++c) {
        const auto value = read.columnTextOrNull(c);
        values.push_back(value ? std::optional(std::string(*value)) : std::nullopt);
    }
    return values;
}

} // namespace

bool IsCorrectedScorecardTable(const QString& table)
{
    return tableNamed(table) != nullptr;
}

void WriteScorecardRow(sql::Connection& connection, HistoryLog* history, const QString& name,
    std::int64_t odi, const HistoryValues& before, const HistoryValues& after)
{
    const RowTable* table = tableNamed(name);
    if (table == nullptr) {
        throw StoreError(StoreError::Kind::UnknownColumn,
            "no scorecard table " + name.toStdString() + " is written by a correction");
    }
    const Split was = split(*table, before);
    const Split now = split(*table, after);
    if (before.empty() && after.empty()) {
        return;
    }
    // Only the row's presence is checked here; whether its values still equal those in before is
    // left to the caller.
    if (!before.empty() && !valuesNow(connection, *table, odi, was)) {
        throw StoreError(
            StoreError::Kind::NoCurrentRow, rowName(*table, odi, was.key) + " is not there");
    }
    RowWrite write = RowWrite::Updated;
    if (before.empty()) {
        write = RowWrite::Inserted;
        std::string columns = "Odi";
        std::string marks = "?1";
        int mark = 1;
        // The key's columns are stored along with the others. For a card's place this gives (Odi,
        // Place, Person) VALUES (?1, ?2, ?3).
        for (const auto& column : after) {
            columns += ", " + column.first.toStdString();
            marks += ", ?" + std::to_string(++mark);
        }
        sql::Statement insert(connection,
            std::string("INSERT INTO ") + table->name + " (" + columns + ") VALUES (" + marks
                + ")");
        insert.bindInt(1, odi);
        mark = 1;
        for (const auto& column : after) {
            bindValue(insert, ++mark, column.second);
        }
        insert.run();
    } else if (after.empty()) {
        write = RowWrite::Deleted;
        sql::Statement remove(
            connection, std::string("DELETE FROM ") + table->name + whereOf(was.key, 1));
        bindKey(remove, odi, was.key, 1);
        remove.run();
    } else {
        std::string set;
        int mark = 0;
        for (const auto& column : now.columns) {
            set += (set.empty() ? "" : ", ") + column.first.toStdString() + " = ?"
                + std::to_string(++mark);
        }
        // A row with nothing but its key has nothing to update, so no history line is written
        // either.
        if (set.empty()) {
            return;
        }
        // The WHERE marks go on after the SET marks: with Runs and Balls changed in Batting, these
        // are ?1 and ?2, then Odi is ?3, Innings ?4 and Person ?5.
        sql::Statement update(connection,
            std::string("UPDATE ") + table->name + " SET " + set + whereOf(was.key, mark + 1));
        mark = 0;
        for (const auto& column : now.columns) {
            bindValue(update, ++mark, column.second);
        }
        bindKey(update, odi, was.key, mark + 1);
        update.run();
    }
    // Reached only after the statement has run without throwing, so a failed write leaves no line.
    if (history != nullptr) {
        history->rowWritten(name, write, odi, before, after);
    }
}

void TakeBackScorecardLine(
    sql::Connection& connection, HistoryLog* history, const HistoryLine& line)
{
    const RowTable* table = tableNamed(line.table);
    if (table == nullptr) {
        throw StoreError(StoreError::Kind::UnknownColumn,
            "no scorecard table " + line.table.toStdString() + " is written by a correction");
    }
    const HistoryValues before = HistoryValuesOf(line.before);
    const HistoryValues after = HistoryValuesOf(line.after);
    if (!after.empty()) {
        // A row is taken back only as the line left it, or a later write is lost.
        const Split left = split(*table, after);
        const auto now = valuesNow(connection, *table, line.rowId, left);
        if (!now) {
            throw StoreError(StoreError::Kind::Refused,
                rowName(*table, line.rowId, left.key) + " is no longer there");
        }
        // valuesNow returns the values in the order of left.columns, so one index serves both. The
        // comparison is between texts, and a NULL equals only another NULL.
        for (std::size_t c = 0; c < left.columns.size(); ++c) {
            if ((*now)[c] != left.columns[c].second) {
                throw StoreError(StoreError::Kind::Refused,
                    rowName(*table, line.rowId, left.key) + " was changed after it (its "
                        + left.columns[c].first.toStdString() + ")");
            }
        }
    }
    // With the sides exchanged, an inserted row is deleted, a deleted one is inserted again and a
    // changed one gets its old values. The line's rowId serves as the match's id, as
    // WriteScorecardRow recorded it.
    WriteScorecardRow(connection, history, line.table, line.rowId, after, before);
}

} // namespace zorek
