#include "Schema.h"

#include "MatchColumns.h"
#include "Sqlite.h"

#include <array>
#include <vector>

namespace zorek::schema {

namespace {

// 1: the first layout. 2: the same tables; from this version on every file's
// tables and columns are checked when it opens.
constexpr int kVersion = 2;

using K = ColumnKind;

constexpr std::array kLoginColumns = {
    ColumnDef { "User", K::Text },
    ColumnDef { "Pass", K::Text },
};

constexpr std::array kPlayerColumns = {
    ColumnDef { "Name", K::Text },
    ColumnDef { "Nation", K::Text },
    ColumnDef { "Birth", K::Number },
    ColumnDef { "Match", K::Number },
    ColumnDef { "Bathand", K::Text },
    ColumnDef { "Inng", K::Number },
    ColumnDef { "Notout", K::Number },
    ColumnDef { "Runs", K::Number },
    ColumnDef { "Avg", K::Text },
    ColumnDef { "Balls", K::Number },
    ColumnDef { "Fifty", K::Number },
    ColumnDef { "Hundred", K::Number },
    ColumnDef { "Highest", K::Text },
    ColumnDef { "BowlHand", K::Text },
    ColumnDef { "Overs", K::Number },
    ColumnDef { "Md", K::Number },
    ColumnDef { "BowlRuns", K::Number },
    ColumnDef { "Wkts", K::Number },
    ColumnDef { "BowlAvg", K::Text },
    ColumnDef { "Economy", K::Text },
    ColumnDef { "Five", K::Number },
    ColumnDef { "Best", K::Text },
    ColumnDef { "Catch", K::Number },
    ColumnDef { "Man", K::Number },
    ColumnDef { "Last", K::Text },
    ColumnDef { "Date", K::Text },
};

const TableDef kLogin { "Login", kLoginColumns };
const TableDef kPlayers { "Players", kPlayerColumns };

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
    return kPlayers;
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
        const std::string name = quoted(column.name);
        switch (column.kind) {
        case ColumnKind::Id:
            // AUTOINCREMENT: an id is never handed out twice, even after a deletion,
            // so a stored reference to a deleted match can never hit a newer one.
            sqlText += name + " INTEGER PRIMARY KEY AUTOINCREMENT";
            break;
        case ColumnKind::Text:
            sqlText += name + " TEXT CHECK (length(" + name
                + ") <= " + std::to_string(kMaxTextLength) + ")";
            break;
        case ColumnKind::Number:
            sqlText
                += name + " NUMERIC CHECK (typeof(" + name + ") IN ('integer', 'real', 'null'))";
            break;
        }
    }
    sqlText += ")";
    return sqlText;
}

void CreateTables(sql::Connection& connection)
{
    sql::Transaction transaction(connection);
    for (const TableDef* table : { &matchTable(), &loginTable(), &playerTable() }) {
        connection.execute(createTableSql(*table).c_str());
    }
    connection.execute(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
    transaction.commit();
}

void UpgradeTables(sql::Connection& connection, int fromVersion)
{
    for (int version = fromVersion; version < kVersion; ++version) {
        switch (version) {
        case 1:
            // 1 to 2 changes no table: the step is there so that every later
            // change has a path to follow.
            break;
        default:
            break;
        }
    }
    connection.execute(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
}

} // namespace zorek::schema
