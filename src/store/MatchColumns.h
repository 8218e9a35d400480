#pragma once

#include "MatchRecord.h"
#include "OpenTable.h"
#include "PackedRow.h"

#include <span>
#include <vector>

namespace zorek {

// The one place that says which column of the match table holds which field of a
// match record, in the table's column order (the id first).
struct MatchFieldDef
{
    const char* column;
    const QString& (*value)(const MatchRecord& record);
    QString& (*fill)(MatchRecord& record);
    bool isPlayerName; // a player's name, offered in the name lists
    bool isSeriesFact; // man of the series, winner, final: set apart from the card
};
std::span<const MatchFieldDef> MatchFields();

// The fields' columns in one open match table, resolved once: reading a row into
// a record and building a new row from one cost no name lookups.
class MatchColumns
{
public:
    explicit MatchColumns(const OpenTable& matches); // throws UnknownColumn

    // The current row of the table as a record.
    MatchRecord read(const OpenTable& matches) const;
    // A row kept as it stood (a snapshot of the table's row).
    MatchRecord read(const PackedRow& row) const;
    // Sets the fields of a row being built: the card's fields always, the series
    // facts only when asked (a new match leaves them missing until the series
    // details are recorded). The id is the file's to give.
    enum class Facts
    {
        Leave,
        Write
    };
    void write(const MatchRecord& record, OpenTable::NewRow& row, Facts facts = Facts::Leave) const;

    // The column of a field, named as it is reached in a record:
    // of([](MatchRecord& r) -> QString& { return r.first.scorers[0].name; }).
    Column of(QString& (*field)(MatchRecord&)) const;
    // The columns that hold players' names, in the table's order.
    std::vector<Column> playerNames() const;

    // The columns the searches and lists use most.
    Column id() const { return m_columns[0]; }
    Column date() const { return m_columns[1]; }
    Column team1() const { return m_columns[2]; }
    Column team2() const { return m_columns[3]; }
    Column result() const
    {
        return of([](MatchRecord& r) -> QString& { return r.result; });
    }
    Column series() const
    {
        return of([](MatchRecord& r) -> QString& { return r.series; });
    }
    Column manOfSeries() const
    {
        return of([](MatchRecord& r) -> QString& { return r.manOfSeries; });
    }
    Column winner() const
    {
        return of([](MatchRecord& r) -> QString& { return r.winner; });
    }
    Column final() const
    {
        return of([](MatchRecord& r) -> QString& { return r.final; });
    }

private:
    std::vector<Column> m_columns; // in the order of MatchFields()
};

} // namespace zorek
