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

// Brings the tables of a file of an older version up to kVersion, one step after
// the other, inside the caller's transaction; the version is set last.
void UpgradeTables(sql::Connection& connection, int fromVersion);

} // namespace zorek::schema
