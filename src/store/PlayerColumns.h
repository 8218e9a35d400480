#pragma once

#include "OpenTable.h"
#include "Schema.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zorek {

// The fields of a player's career record, in the order of the player table's columns.
enum class PlayerField : std::uint8_t
{
    Name,
    Nation,
    Age, // the age in years when the record was added
    Matches,
    BatHand,
    Innings,
    NotOuts,
    Runs,
    Average,
    BallsFaced,
    Fifties,
    Hundreds,
    Highest,
    BowlHand,
    Overs, // overs and balls, "12.3"
    Maidens,
    RunsConceded,
    Wickets,
    BowlAverage,
    Economy,
    Fives,
    Best, // best bowling, "wickets/runs"
    Catches,
    ManOfMatch, // awards won
    LastOpponent,
    LastDate,
};

// One row of the player table, every value a text or missing (the file's null):
// figures as the file gives them back, "12898".
struct PlayerRecord
{
    FieldValue name, nation, age, matches;
    FieldValue batHand, innings, notOuts, runs, average, ballsFaced, fifties, hundreds, highest;
    FieldValue bowlHand, overs, maidens, runsConceded, wickets, bowlAverage, economy, fives, best;
    FieldValue catches, manOfMatch, lastOpponent, lastDate;

    bool operator==(const PlayerRecord&) const = default;
};

// The one place that says which column of the player table holds which field, and
// whether the file keeps it as a text or a number.
struct PlayerFieldDef
{
    PlayerField field;
    const char* column;
    schema::ColumnKind kind;
    const FieldValue& (*value)(const PlayerRecord& record);
    FieldValue& (*fill)(PlayerRecord& record);
};
std::span<const PlayerFieldDef> PlayerFields();

inline FieldValue& FieldOf(PlayerRecord& record, PlayerField field)
{
    return PlayerFields()[static_cast<std::size_t>(field)].fill(record);
}
inline const FieldValue& FieldOf(const PlayerRecord& record, PlayerField field)
{
    return PlayerFields()[static_cast<std::size_t>(field)].value(record);
}

// The fields' columns in one open player table, resolved once.
class PlayerColumns
{
public:
    explicit PlayerColumns(const OpenTable& players); // throws UnknownColumn

    Column of(PlayerField field) const { return m_columns[static_cast<std::size_t>(field)]; }
    // The current row of the table as a record.
    PlayerRecord read(const OpenTable& players) const;

private:
    std::vector<Column> m_columns; // in the order of PlayerFields()
};

} // namespace zorek
