#include "ScorecardTables.h"

#include "store/Session.h"
#include "store/Sqlite.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <thread>

namespace zorek {

std::int32_t ScorecardTables::Texts::of(std::string_view text)
{
    const auto found = ids.find(text);
    if (found != ids.end()) {
        return found->second;
    }
    const auto id = static_cast<std::int32_t>(list.size());
    list.emplace_back(text);
    ids.emplace(std::string(text), id);
    return id;
}

namespace {

std::int16_t figure(std::int64_t value)
{
    return value < 0 || value > std::numeric_limits<std::int16_t>::max()
        ? std::int16_t { -1 }
        : static_cast<std::int16_t>(value);
}

std::int32_t narrowed(std::int64_t value)
{
    return value < std::numeric_limits<std::int32_t>::min()
            || value > std::numeric_limits<std::int32_t>::max()
        ? -1
        : static_cast<std::int32_t>(value);
}

// The rows of one run of matches, by their Odi: from ?1, up to ?2.
struct Matches
{
    std::int64_t from, to;
};

sql::Statement rowsOf(sql::Connection& connection, const std::string& select, Matches matches)
{
    sql::Statement statement(connection, select + " WHERE Odi >= ?1 AND Odi < ?2");
    statement.bindInt(1, matches.from);
    statement.bindInt(2, matches.to);
    return statement;
}

void readSheets(sql::Connection& connection, Matches matches,
    ScorecardTables::Table<ScorecardTables::Sheet>& to)
{
    sql::Statement sheets = rowsOf(connection, "SELECT Odi, Team, Person FROM TeamSheets", matches);
    while (sheets.step()) {
        to.rows.push_back({ sheets.columnInt(0), to.texts.of(sheets.columnText(1)),
            to.texts.of(sheets.columnText(2)) });
    }
}

void readBatting(sql::Connection& connection, Matches matches,
    ScorecardTables::Table<ScorecardTables::Batting>& to)
{
    using HowOut = ScorecardTables::HowOut;
    sql::Statement batting = rowsOf(connection,
        "SELECT Odi, Innings, Position, Person, Bowler, Runs, Balls, Fours, Sixes, Out, HowOut"
        " FROM Batting",
        matches);
    while (batting.step()) {
        const std::string_view howOut = batting.columnText(10);
        to.rows.push_back({ batting.columnInt(0), figure(batting.columnInt(1)),
            figure(batting.columnInt(2)), to.texts.of(batting.columnText(3)),
            batting.isNull(4) ? -1 : to.texts.of(batting.columnText(4)),
            figure(batting.columnInt(5)), figure(batting.columnInt(6)),
            figure(batting.columnInt(7)), figure(batting.columnInt(8)),
            figure(batting.columnInt(9)),
            howOut == "caught"                  ? HowOut::Caught
                : howOut == "stumped"           ? HowOut::Stumped
                : howOut == "run out"           ? HowOut::RunOut
                : howOut == "caught and bowled" ? HowOut::CaughtAndBowled
                                                : HowOut::Other });
    }
}

void readBowling(sql::Connection& connection, Matches matches,
    ScorecardTables::Table<ScorecardTables::Bowling>& to)
{
    sql::Statement bowling = rowsOf(connection,
        "SELECT Odi, Person, Balls, OverBalls, Runs, Maidens, Wickets FROM Bowling", matches);
    while (bowling.step()) {
        to.rows.push_back({ bowling.columnInt(0), to.texts.of(bowling.columnText(1)),
            figure(bowling.columnInt(2)), figure(bowling.columnInt(3)),
            figure(bowling.columnInt(4)), figure(bowling.columnInt(5)),
            figure(bowling.columnInt(6)) });
    }
}

void readFielding(sql::Connection& connection, Matches matches,
    ScorecardTables::Table<ScorecardTables::Fielding>& to)
{
    sql::Statement fielding = rowsOf(
        connection, "SELECT Odi, Innings, Position, Person, Substitute FROM Fielding", matches);
    while (fielding.step()) {
        to.rows.push_back({ fielding.columnInt(0), narrowed(fielding.columnInt(1)),
            narrowed(fielding.columnInt(2)), to.texts.of(fielding.columnText(3)),
            fielding.columnInt(4) != 0 });
    }
}

void readAwards(sql::Connection& connection, Matches matches,
    ScorecardTables::Table<ScorecardTables::Award>& to)
{
    sql::Statement awards = rowsOf(connection, "SELECT Odi, Person FROM Awards", matches);
    while (awards.step()) {
        to.rows.push_back({ awards.columnInt(0), to.texts.of(awards.columnText(1)) });
    }
}

void readStands(sql::Connection& connection, Matches matches,
    ScorecardTables::Table<ScorecardTables::Stand>& to)
{
    sql::Statement stands = rowsOf(connection,
        "SELECT Odi, Innings, Number, Wicket, First, Second, Runs, Balls, Unbroken FROM Stands",
        matches);
    while (stands.step()) {
        ScorecardTables::Stand stand { stands.columnInt(0), 0, 0, 0, 0, 0, 0, 0, 0 };
        std::int16_t* const fields[] = { &stand.innings, &stand.number, &stand.wicket, &stand.first,
            &stand.second, &stand.runs, &stand.balls, &stand.unbroken };
        for (int i = 0; i < 8; ++i) {
            *fields[i] = figure(stands.columnInt(i + 1));
        }
        to.rows.push_back(stand);
    }
}

// A row's texts given as the merged table's.
void renumber(ScorecardTables::Sheet& row, const std::vector<std::int32_t>& ids)
{
    row.team = ids[static_cast<std::size_t>(row.team)];
    row.person = ids[static_cast<std::size_t>(row.person)];
}

void renumber(ScorecardTables::Batting& row, const std::vector<std::int32_t>& ids)
{
    row.person = ids[static_cast<std::size_t>(row.person)];
    if (row.bowler >= 0) {
        row.bowler = ids[static_cast<std::size_t>(row.bowler)];
    }
}

template<typename Row> void renumber(Row& row, const std::vector<std::int32_t>& ids)
{
    if constexpr (requires { row.person; }) {
        row.person = ids[static_cast<std::size_t>(row.person)];
    }
}

// The runs of matches read apart, one table again, in their order.
template<typename Row>
void merge(std::vector<ScorecardTables::Table<Row>>& parts, ScorecardTables::Table<Row>& into)
{
    // The whole room at once: the rows are written into it as each part goes,
    // so that the parts and the whole are not held twice over.
    std::size_t rows = 0;
    for (const auto& part : parts) {
        rows += part.rows.size();
    }
    into = std::move(parts.front());
    parts.front() = {};
    into.rows.reserve(rows);
    for (std::size_t p = 1; p < parts.size(); ++p) {
        std::vector<std::int32_t> ids;
        ids.reserve(parts[p].texts.list.size());
        for (const std::string& text : parts[p].texts.list) {
            ids.push_back(into.texts.of(text));
        }
        for (Row& row : parts[p].rows) {
            renumber(row, ids);
            into.rows.push_back(row);
        }
        parts[p] = {};
    }
}

} // namespace

ScorecardTables ReadScorecardTables(sql::Connection& connection, const OpenTableReader& open,
    const std::vector<std::int64_t>& splits)
{
    // Each table in runs of matches between the splits.
    std::vector<Matches> runs;
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    for (const std::int64_t split : open ? splits : std::vector<std::int64_t>()) {
        runs.push_back({ from, split });
        from = split;
    }
    runs.push_back({ from, std::numeric_limits<std::int64_t>::max() });
    const std::size_t n = runs.size();
    std::vector<ScorecardTables::Table<ScorecardTables::Sheet>> sheets(n);
    std::vector<ScorecardTables::Table<ScorecardTables::Batting>> batting(n);
    std::vector<ScorecardTables::Table<ScorecardTables::Bowling>> bowling(n);
    std::vector<ScorecardTables::Table<ScorecardTables::Fielding>> fielding(n);
    std::vector<ScorecardTables::Table<ScorecardTables::Award>> awards(n);
    std::vector<ScorecardTables::Table<ScorecardTables::Stand>> stands(n);
    std::vector<std::function<void(sql::Connection&)>> reads;
    for (std::size_t r = 0; r < n; ++r) {
        const Matches matches = runs[r];
        reads.emplace_back(
            [&, r, matches](sql::Connection& c) { readSheets(c, matches, sheets[r]); });
        reads.emplace_back(
            [&, r, matches](sql::Connection& c) { readBatting(c, matches, batting[r]); });
        reads.emplace_back(
            [&, r, matches](sql::Connection& c) { readBowling(c, matches, bowling[r]); });
        reads.emplace_back(
            [&, r, matches](sql::Connection& c) { readFielding(c, matches, fielding[r]); });
        reads.emplace_back(
            [&, r, matches](sql::Connection& c) { readAwards(c, matches, awards[r]); });
        reads.emplace_back(
            [&, r, matches](sql::Connection& c) { readStands(c, matches, stands[r]); });
    }
    if (!open) {
        for (const auto& read : reads) {
            read(connection);
        }
    } else {
        // On readers of their own, each taking the next read as it finishes one:
        // the engine reads a connection's statements one at a time, and most of a
        // table's reading is its pages' decryption.
        const std::size_t readers = std::min<std::size_t>(
            reads.size(), std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 12));
        std::atomic<std::size_t> next = 0;
        std::vector<std::exception_ptr> failures(readers);
        {
            std::vector<std::jthread> threads;
            for (std::size_t t = 0; t < readers; ++t) {
                threads.emplace_back([&, t] {
                    try {
                        const std::unique_ptr<Session> reader = open();
                        for (std::size_t i = next++; i < reads.size(); i = next++) {
                            reads[i](reader->connection());
                        }
                    } catch (...) {
                        failures[t] = std::current_exception();
                        next = reads.size(); // the others stop at their next read
                    }
                });
            }
        }
        for (const std::exception_ptr& failure : failures) {
            if (failure) {
                std::rethrow_exception(failure);
            }
        }
    }
    ScorecardTables tables;
    merge(sheets, tables.sheets);
    merge(batting, tables.batting);
    merge(bowling, tables.bowling);
    merge(fielding, tables.fielding);
    merge(awards, tables.awards);
    merge(stands, tables.stands);
    return tables;
}

} // namespace zorek
