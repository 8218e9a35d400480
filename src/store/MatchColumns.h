#pragma once

#include "MatchRecord.h"
#include "OpenTable.h"
#include "PackedRow.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zorek {

// The fields of a match record, in the order of the match table's columns.
enum class MatchField : std::uint8_t
{
    Id,
    Date,
    Team1, // the side that batted first; in the match entry, the first team box
    Team2,
    Venue,
    Toss,
    Decision,
    FirstRuns,
    SecondRuns,
    FirstWickets,
    SecondWickets,
    FirstOvers,
    SecondOvers,
    FirstScorerName1,
    FirstScorerName2,
    FirstScorerName3,
    FirstScorerName4,
    FirstScorerRuns1,
    FirstScorerRuns2,
    FirstScorerRuns3,
    FirstScorerRuns4,
    SecondScorerName1,
    SecondScorerName2,
    SecondScorerName3,
    SecondScorerName4,
    SecondScorerRuns1,
    SecondScorerRuns2,
    SecondScorerRuns3,
    SecondScorerRuns4,
    FirstBowlerName1,
    FirstBowlerName2,
    FirstBowlerRuns1,
    FirstBowlerRuns2,
    FirstBowlerWickets1,
    FirstBowlerWickets2,
    SecondBowlerName1,
    SecondBowlerName2,
    SecondBowlerRuns1,
    SecondBowlerRuns2,
    SecondBowlerWickets1,
    SecondBowlerWickets2,
    Result,
    ManOfMatch,
    Series,
    ManOfSeries,
    Winner,
    Final,
};

// The one place that says which column of the match table holds which field of a
// match record, in the table's column order (the id first).
struct MatchFieldDef
{
    MatchField field;
    const char* column;
    const QString& (*value)(const MatchRecord& record);
    QString& (*fill)(MatchRecord& record);
    bool isPlayerName; // a player's name, offered in the name lists
    bool isSeriesFact; // man of the series, winner, final: set apart from the card
};
std::span<const MatchFieldDef> MatchFields();
const MatchFieldDef& MatchFieldOf(MatchField field);

// A field's text in a record.
inline const QString& FieldText(const MatchRecord& record, MatchField field)
{
    return MatchFieldOf(field).value(record);
}
inline QString& FieldText(MatchRecord& record, MatchField field)
{
    return MatchFieldOf(field).fill(record);
}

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

    // The column of a field.
    Column of(MatchField field) const { return m_columns[static_cast<std::size_t>(field)]; }
    // The columns that hold players' names, in the table's order.
    std::vector<Column> playerNames() const;

    // The columns the searches and lists use most.
    Column id() const { return of(MatchField::Id); }
    Column date() const { return of(MatchField::Date); }
    Column team1() const { return of(MatchField::Team1); }
    Column team2() const { return of(MatchField::Team2); }
    Column result() const { return of(MatchField::Result); }
    Column series() const { return of(MatchField::Series); }
    Column manOfSeries() const { return of(MatchField::ManOfSeries); }
    Column winner() const { return of(MatchField::Winner); }
    Column final() const { return of(MatchField::Final); }

private:
    std::vector<Column> m_columns; // in the order of MatchFields()
};

} // namespace zorek
