#pragma once

#include "CricsheetFields.h"
#include "store/InningsBalls.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorek::cricsheet {

// A batter's innings as the scorecard prints it; the names stay in the parsed
// file until the match is made.
struct Fielder
{
    std::string_view name;
    bool substitute = false;
};

struct Batter
{
    std::string_view name;
    std::int64_t runs = 0;
    std::int64_t balls = 0; // faced: every ball but a wide
    std::int64_t fours = 0;
    std::int64_t sixes = 0;
    bool out = false;
    std::string_view howOut; // the kind of dismissal, "retired hurt", or empty
    std::string_view bowler; // for the dismissals that are the bowler's
    std::vector<Fielder> fielders;
};

struct Bowler
{
    std::string_view name;
    std::int64_t wickets = 0;
    std::int64_t conceded = 0; // off the bat, wides and no-balls
    std::int64_t legalBalls = 0;
    // The spell as the scorecard counts it, in balls: six for each over he bowled
    // whole, whatever its legal balls, and the legal balls of the rest.
    std::int64_t overBalls = 0;
    std::int64_t maidens = 0;
    std::int64_t wides = 0;
    std::int64_t noBalls = 0;
};

// Players in the order they first appear, found by name in constant time (a
// hostile file may name thousands).
template<typename Entry> struct Roster
{
    std::vector<Entry> entries;
    std::unordered_map<std::string_view, std::size_t> index;

    Entry& operator[](std::string_view name)
    {
        const auto [it, added] = index.try_emplace(name, entries.size());
        if (added) {
            Entry entry {};
            entry.name = name;
            entries.push_back(std::move(entry));
        }
        return entries[it->second];
    }
};

// The most deliveries an innings may have: fifty overs come to about 330.
constexpr std::size_t kMostDeliveries = 4095;

struct InningsTally
{
    QString team;
    std::int64_t runs = 0;
    std::int64_t wickets = 0;
    std::int64_t legalBalls = 0; // as the scorers count them
    Roster<Batter> batters; // in batting order
    Roster<Bowler> bowlers; // of the fielding side, in bowling order
    std::optional<std::int64_t> target; // the runs the side chased
    // The players who came into the match during it (a concussion replacement, a
    // supersub): their team and name.
    std::vector<std::pair<std::string_view, std::string_view>> replacements;
    std::vector<Delivery> deliveries; // every ball, in order
    std::vector<BallWicket> ballWickets;
};

// Walks every ball of one innings, checking each field as it goes (BadField).
InningsTally Tally(const Fields& innings);

} // namespace zorek::cricsheet
