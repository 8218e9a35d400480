#include "Schema.h"

#include "Sqlite.h"

#include <array>

namespace zorek::schema {

namespace {

using K = ColumnKind;

constexpr std::array kMatchColumns = {
    ColumnDef { "id", K::Id },
    ColumnDef { "Date", K::Text },
    ColumnDef { "Team1", K::Text },
    ColumnDef { "Team2", K::Text },
    ColumnDef { "Venue", K::Text },
    ColumnDef { "Toss", K::Text },
    ColumnDef { "Decision", K::Text },
    ColumnDef { "TRuns1", K::Text },
    ColumnDef { "TRuns2", K::Text },
    ColumnDef { "Wkt1", K::Text },
    ColumnDef { "Wkt2", K::Text },
    ColumnDef { "Ovr1", K::Text },
    ColumnDef { "Ovr2", K::Text },
    ColumnDef { "AP1", K::Text },
    ColumnDef { "AP2", K::Text },
    ColumnDef { "AP3", K::Text },
    ColumnDef { "AP4", K::Text },
    ColumnDef { "APR1", K::Text },
    ColumnDef { "APR2", K::Text },
    ColumnDef { "APR3", K::Text },
    ColumnDef { "APR4", K::Text },
    ColumnDef { "BP1", K::Text },
    ColumnDef { "BP2", K::Text },
    ColumnDef { "BP3", K::Text },
    ColumnDef { "BP4", K::Text },
    ColumnDef { "BPR1", K::Text },
    ColumnDef { "BPR2", K::Text },
    ColumnDef { "BPR3", K::Text },
    ColumnDef { "BPR4", K::Text },
    ColumnDef { "AB1", K::Text },
    ColumnDef { "AB2", K::Text },
    ColumnDef { "ABR1", K::Text },
    ColumnDef { "ABR2", K::Text },
    ColumnDef { "ABW1", K::Text },
    ColumnDef { "ABW2", K::Text },
    ColumnDef { "BB1", K::Text },
    ColumnDef { "BB2", K::Text },
    ColumnDef { "BBR1", K::Text },
    ColumnDef { "BBR2", K::Text },
    ColumnDef { "BBW1", K::Text },
    ColumnDef { "BBW2", K::Text },
    ColumnDef { "RESULT", K::Text },
    ColumnDef { "MAN", K::Text },
    ColumnDef { "Series", K::Text },
    ColumnDef { "Player", K::Text },
    ColumnDef { "Win", K::Text },
    ColumnDef { "Final", K::Text },
};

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

const TableDef kMatch { "ODI", kMatchColumns };
const TableDef kLogin { "Login", kLoginColumns };
const TableDef kPlayers { "Players", kPlayerColumns };

std::string quoted(const char* identifier)
{
    return std::string("\"") + identifier + "\"";
}

} // namespace

const TableDef& matchTable()
{
    return kMatch;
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

} // namespace zorek::schema
