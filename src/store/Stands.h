#pragma once

#include "InningsBalls.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
class Statement;
} // namespace sql

// One partnership of an imported innings as the records read it: its place
// among the innings' stands, the wicket it was for (a stand is for the wicket
// that falls next; one that begins after a batter retired goes on with the same
// wicket), the two batters by their places in the batting order (the earlier
// first), the runs and balls, and whether it was unbroken at the innings' end.
struct Stand
{
    int number = 0, wicket = 0;
    int first = 0, second = 0;
    int runs = 0, balls = 0;
    bool unbroken = false;

    bool operator==(const Stand&) const = default;
};

// The stands of an innings, worked out from its balls.
std::vector<Stand> StandsOf(const InningsBalls& balls);

namespace schema {
// The stands of every imported innings, kept beside its balls so that the
// partnership records read a table rather than every innings' balls; indexed by
// runs and by wicket. Makes what the file lacks and works out the stands of the
// innings stored before.
void CreateStandsTable(sql::Connection& connection);
} // namespace schema

// Writes the stands of an innings in place of any stored before; its statements
// are made once for all the innings of an import.
class StandsWriter
{
public:
    explicit StandsWriter(sql::Connection& connection);
    ~StandsWriter();
    StandsWriter(const StandsWriter&) = delete;
    StandsWriter& operator=(const StandsWriter&) = delete;

    void store(std::int64_t odi, const InningsBalls& balls);

private:
    std::unique_ptr<sql::Statement> m_clear;
    std::unique_ptr<sql::Statement> m_insert;
};

} // namespace zorek
