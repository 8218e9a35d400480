#pragma once

#include <span>
#include <string>

namespace zorek::schema {

// How a column holds its values. Every value the program writes is a text; number
// columns keep the number the text stands for, the id column is assigned by the file.
enum class ColumnKind
{
    Id,
    Text,
    Number
};

struct ColumnDef
{
    const char* name;
    ColumnKind kind;
};

struct TableDef
{
    const char* name;
    std::span<const ColumnDef> columns;
};

// Version of the layout below, kept in the file's user_version. Opening a file of a
// newer version fails; older versions are brought up step by step (UpgradeTables).
int LayoutVersion();

// Longest text a text column accepts, in characters.
inline constexpr int kMaxTextLength = 255;

const TableDef& matchTable(); // ODI
const TableDef& loginTable(); // Login
const TableDef& playerTable(); // Players
// Every table of today's layout, in the order a new file makes them.
std::span<const TableDef* const> Tables();

// CREATE TABLE text for one table: every text column carries a length CHECK and
// every number column a type CHECK, so the file itself refuses what does not fit.
std::string createTableSql(const TableDef& table);

} // namespace zorek::schema

namespace zorek::sql {
class Connection;
}

namespace zorek::schema {

// Makes the three tables and sets the schema version, in one transaction.
void CreateTables(sql::Connection& connection);

// A column that a later layout added to a table.
struct NewColumn
{
    const char* table;
    ColumnDef column;
};

// What one layout brought: the tables and columns that files of the layout
// before lack, and what must be done to their rows (nothing when null).
struct LayoutStep
{
    int toVersion;
    std::span<const TableDef* const> newTables;
    std::span<const NewColumn> newColumns;
    void (*changeRows)(sql::Connection& connection);
};

// Whether the file's table has the column, its name matched without regard to
// letter case as SQLite matches it.
bool TableHasColumn(sql::Connection& connection, const char* table, const char* column);

// Runs one step: each table and column it brings is added only when the file
// lacks it, so a table or column that is already there is left as it is.
void ApplyLayoutStep(sql::Connection& connection, const LayoutStep& step);

// Brings the tables of a file of an older version up to today's layout, step
// after step, inside the caller's transaction and before anything reads them; the
// version is set last. The caller checks the columns afterwards.
void UpgradeTables(sql::Connection& connection, int fromVersion);

} // namespace zorek::schema
