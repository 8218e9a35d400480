#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorek {

class Session;
namespace sql {
class Connection;
}

// The scorecard tables the figures in memory are made from, row by row as
// stored, each person (and a team sheet's team) by its place in its table's own
// list of texts: so that each table can be read on a connection of its own, side
// by side, and the lists brought together after.
struct ScorecardTables
{
    struct Texts
    {
        struct Hash
        {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const
            {
                return std::hash<std::string_view> {}(text);
            }
        };
        std::vector<std::string> list;
        std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> ids;
        std::int32_t of(std::string_view text);
    };
    // A figure too large for its field here is read as -1, which no column
    // takes: the figures' columns then give way to the statements.
    struct Sheet
    {
        std::int64_t odi;
        std::int32_t team, person;
    };
    enum class HowOut : std::uint8_t
    {
        Other,
        Caught,
        Stumped,
        RunOut,
        CaughtAndBowled
    };
    struct Batting
    {
        std::int64_t odi;
        std::int16_t innings, position;
        std::int32_t person, bowler; // bowler -1 when none
        std::int16_t runs, balls, fours, sixes, out;
        HowOut howOut;
    };
    struct Bowling
    {
        std::int64_t odi;
        std::int32_t person;
        std::int16_t balls, overBalls, runs, maidens, wickets;
    };
    struct Fielding
    {
        std::int64_t odi;
        std::int32_t innings, position, person;
        bool substitute;
    };
    struct Award
    {
        std::int64_t odi;
        std::int32_t person;
    };
    // A partnership: its innings' batters by their places in the order.
    struct Stand
    {
        std::int64_t odi;
        std::int16_t innings, number, wicket, first, second, runs, balls, unbroken;
    };
    template<typename Row> struct Table
    {
        Texts texts;
        std::vector<Row> rows;
    };
    Table<Sheet> sheets;
    Table<Batting> batting;
    Table<Bowling> bowling;
    Table<Fielding> fielding;
    Table<Award> awards;
    Table<Stand> stands; // no texts
};

// Opens the file again as a reader, for a table read beside the others.
using OpenTableReader = std::function<std::unique_ptr<Session>()>;

// Reads the tables: where open() is given, on readers it opens, several at once,
// each table in runs of matches between the splits (Odis, in order), each run a
// read of its own; one after another on connection otherwise.
ScorecardTables ReadScorecardTables(sql::Connection& connection, const OpenTableReader& open,
    const std::vector<std::int64_t>& splits = {});

} // namespace zorek
