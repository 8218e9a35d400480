#include "Schema.h"

#include "History.h"
#include "InningsBalls.h"
#include "MatchColumns.h"
#include "PlayerColumns.h"
#include "RecordTables.h"
#include "Sqlite.h"
#include "Stands.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

namespace zorek::schema {

namespace {

// The layout's version, kept in the file's user_version. 0: files made before the
// version was kept, the tables of 1. 1: the first layout. 2: the same tables;
// from this version on every file's tables and columns are checked when it opens.
// 3: the login's count of wrong passwords and the time of the last. 4: the
// record beyond the card (scorecards and people of imported matches) and the
// person a player row was derived for. 5: the history of every write. 6: every
// delivery of the imported innings. 7: each player's place in his XI. 8: each
// imported match's ground key. 9: an innings' extras as a correction left them. 10: the stands of
// every imported innings.
constexpr int kVersion = 10;

using K = ColumnKind;

constexpr std::array kLoginColumns = {
    ColumnDef { "User", K::Text },
    ColumnDef { "Pass", K::Text },
    // The wrong passwords typed since the last good login, and when the last one
    // was (UTC, ISO 8601): the login's delay lasts across restarts.
    ColumnDef { "Failures", K::Number },
    ColumnDef { "LastFailure", K::Text },
};

const TableDef kLogin { "Login", kLoginColumns };

// The Cricsheet person a player row was derived for by an import; missing in a row
// the operator typed, or changed by hand since.
constexpr ColumnDef kPlayerPersonColumn { "Person", K::Text };

std::string quoted(const char* identifier)
{
    return std::string("\"") + identifier + "\"";
}

} // namespace

int LayoutVersion()
{
    return kVersion;
}

const TableDef& matchTable()
{
    // The columns of the match record's table: the id, then every field as a text.
    static const std::vector<ColumnDef> columns = [] {
        std::vector<ColumnDef> defs;
        for (const MatchFieldDef& field : MatchFields()) {
            defs.push_back({ field.column, defs.empty() ? K::Id : K::Text });
        }
        return defs;
    }();
    static const TableDef table { "ODI", columns };
    return table;
}
const TableDef& loginTable()
{
    return kLogin;
}
const TableDef& playerTable()
{
    static const std::vector<ColumnDef> columns = [] {
        std::vector<ColumnDef> defs;
        for (const PlayerFieldDef& field : PlayerFields()) {
            defs.push_back({ field.column, field.kind });
        }
        defs.push_back(kPlayerPersonColumn);
        return defs;
    }();
    static const TableDef table { "Players", columns };
    return table;
}

std::span<const TableDef* const> Tables()
{
    static const TableDef* const tables[] = { &matchTable(), &loginTable(), &playerTable() };
    return tables;
}

namespace {

// One column as CREATE TABLE and ADD COLUMN write it.
std::string columnSql(const ColumnDef& column)
{
    const std::string name = quoted(column.name);
    switch (column.kind) {
    case ColumnKind::Id:
        // AUTOINCREMENT: an id is never handed out twice, even after a deletion,
        // so a stored reference to a deleted match can never hit a newer one.
        return name + " INTEGER PRIMARY KEY AUTOINCREMENT";
    case ColumnKind::Text:
        return name + " TEXT CHECK (length(" + name + ") <= " + std::to_string(kMaxTextLength)
            + ")";
    case ColumnKind::Number:
        return name + " NUMERIC CHECK (typeof(" + name + ") IN ('integer', 'real', 'null'))";
    }
    return name;
}

bool tableExists(sql::Connection& connection, const char* table)
{
    sql::Statement statement(connection,
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    statement.bindText(1, table);
    return statement.step();
}

// The file's columns of a table, folded, since column names match without regard
// to letter case.
std::set<QString> columnsOf(sql::Connection& connection, const char* table)
{
    // A pragma takes no bound parameters; the name is one of the layout's own.
    sql::Statement statement(connection, "PRAGMA table_info(" + quoted(table) + ")");
    std::set<QString> columns;
    while (statement.step()) {
        columns.insert(statement.columnQString(1).toCaseFolded());
    }
    return columns;
}

// The steps from each older layout to the next, in order. A step names the
// tables and columns its layout brought (taken from today's definitions, so they
// are declared alike in old and new files) and what it does to the rows.
// Version 0 (files made before the version was kept) and 1 have the tables of
// version 2: their steps add nothing.
constexpr NewColumn kLoginDelayColumns[] = {
    { "Login", { "Failures", ColumnKind::Number } },
    { "Login", { "LastFailure", ColumnKind::Text } },
};

constexpr NewColumn kPlayerPersonColumns[] = {
    { "Players", kPlayerPersonColumn },
};

const LayoutStep kSteps[] = {
    { 1, {}, {}, nullptr },
    { 2, {}, {}, nullptr },
    { 3, {}, kLoginDelayColumns, nullptr },
    { 4, {}, kPlayerPersonColumns, CreateRecordTables },
    { 5, {}, {}, CreateHistoryTable },
    { 6, {}, {}, CreateBallTables },
    { 7, {}, {}, AddTeamSheetPlaces },
    { 8, {}, {}, AddGroundKeys },
    { 9, {}, {}, CreateInningsExtras },
    { 10, {}, {}, CreateStandsTable },
};

static_assert(std::size(kSteps) == kVersion, "one step to each version");

} // namespace

bool TableHasColumn(sql::Connection& connection, const char* table, const char* column)
{
    return columnsOf(connection, table).contains(QString::fromLatin1(column).toCaseFolded());
}

void ApplyLayoutStep(sql::Connection& connection, const LayoutStep& step)
{
    for (const TableDef* table : step.newTables) {
        if (!tableExists(connection, table->name)) {
            connection.execute(createTableSql(*table).c_str());
        }
    }
    for (const NewColumn& added : step.newColumns) {
        // A table the file lacks altogether is not made here: the check after the
        // upgrade refuses the file, naming it.
        if (!tableExists(connection, added.table)) {
            continue;
        }
        if (!TableHasColumn(connection, added.table, added.column.name)) {
            connection.execute(
                ("ALTER TABLE " + quoted(added.table) + " ADD COLUMN " + columnSql(added.column))
                    .c_str());
        }
    }
    if (step.changeRows != nullptr) {
        step.changeRows(connection);
    }
}

std::string createTableSql(const TableDef& table)
{
    std::string sqlText = "CREATE TABLE " + quoted(table.name) + " (";
    bool first = true;
    for (const ColumnDef& column : table.columns) {
        if (!first) {
            sqlText += ", ";
        }
        first = false;
        sqlText += columnSql(column);
    }
    sqlText += ")";
    return sqlText;
}

void CreateTables(sql::Connection& connection)
{
    sql::Transaction transaction(connection);
    for (const TableDef* table : Tables()) {
        connection.execute(createTableSql(*table).c_str());
    }
    CreateRecordTables(connection);
    CreateHistoryTable(connection);
    CreateBallTables(connection);
    AddTeamSheetPlaces(connection);
    AddGroundKeys(connection);
    CreateInningsExtras(connection);
    CreateStandsTable(connection);
    connection.execute(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
    transaction.commit();
}

void UpgradeTables(sql::Connection& connection, int fromVersion)
{
    for (const LayoutStep& step : kSteps) {
        if (step.toVersion > fromVersion) {
            ApplyLayoutStep(connection, step);
        }
    }
    connection.execute(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
}

} // namespace zorek::schema
