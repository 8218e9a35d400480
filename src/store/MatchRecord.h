#pragma once

#include <QString>

#include <array>

namespace zorek {

// One top scorer of a side: name and runs.
struct ScorerPlace
{
    QString name, runs;

    bool operator==(const ScorerPlace&) const = default;
};

// One bowler of a side: name, runs conceded, wickets.
struct BowlerPlace
{
    QString name, runs, wickets;

    bool operator==(const BowlerPlace&) const = default;
};

// One side of a match card: its innings (runs, wickets, overs), its top four
// scorers and its two best bowlers.
struct SideRecord
{
    QString team;
    QString runs, wickets, overs;
    std::array<ScorerPlace, 4> scorers;
    std::array<BowlerPlace, 2> bowlers;

    bool operator==(const SideRecord&) const = default;
};

// One match as the match table holds it, every value a text. `first` is the side
// that batted first (the columns Team1, TRuns1, Wkt1, Ovr1, AP…, AB…), `second`
// the other side.
struct MatchRecord
{
    QString id; // assigned by the file; empty for a match not stored yet
    QString date, venue, toss, decision;
    SideRecord first, second;
    QString result, manOfMatch, series;
    // The facts of the series, kept in one of its rows; the final is marked "TRUE".
    QString manOfSeries, winner, final;

    bool operator==(const MatchRecord&) const = default;
};

} // namespace zorek
