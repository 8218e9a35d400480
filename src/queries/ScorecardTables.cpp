#include "ScorecardTables.h"

#include "store/Session.h"
#include "store/Sqlite.h"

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

std::int32_t narrowed(std::int64_t value)
{
    return value < std::numeric_limits<std::int32_t>::min()
            || value > std::numeric_limits<std::int32_t>::max()
        ? -1
        : static_cast<std::int32_t>(value);
}

void readSheets(sql::Connection& connection, ScorecardTables::Table<ScorecardTables::Sheet>& to)
{
    sql::Statement sheets(connection, "SELECT Odi, Team, Person FROM TeamSheets");
    while (sheets.step()) {
        to.rows.push_back({ sheets.columnInt(0), to.texts.of(sheets.columnText(1)),
            to.texts.of(sheets.columnText(2)) });
    }
}

void readBatting(sql::Connection& connection, ScorecardTables::Table<ScorecardTables::Batting>& to)
{
    using HowOut = ScorecardTables::HowOut;
    sql::Statement batting(connection,
        "SELECT Odi, Innings, Position, Person, Bowler, Runs, Balls, Fours, Sixes, Out, HowOut"
        " FROM Batting");
    while (batting.step()) {
        const std::string_view howOut = batting.columnText(10);
        to.rows.push_back({ batting.columnInt(0), narrowed(batting.columnInt(1)),
            narrowed(batting.columnInt(2)), to.texts.of(batting.columnText(3)),
            batting.isNull(4) ? -1 : to.texts.of(batting.columnText(4)),
            narrowed(batting.columnInt(5)), narrowed(batting.columnInt(6)),
            narrowed(batting.columnInt(7)), narrowed(batting.columnInt(8)),
            narrowed(batting.columnInt(9)),
            howOut == "caught"                  ? HowOut::Caught
                : howOut == "stumped"           ? HowOut::Stumped
                : howOut == "run out"           ? HowOut::RunOut
                : howOut == "caught and bowled" ? HowOut::CaughtAndBowled
                                                : HowOut::Other });
    }
}

void readBowling(sql::Connection& connection, ScorecardTables::Table<ScorecardTables::Bowling>& to)
{
    sql::Statement bowling(
        connection, "SELECT Odi, Person, Balls, OverBalls, Runs, Maidens, Wickets FROM Bowling");
    while (bowling.step()) {
        to.rows.push_back({ bowling.columnInt(0), to.texts.of(bowling.columnText(1)),
            narrowed(bowling.columnInt(2)), narrowed(bowling.columnInt(3)),
            narrowed(bowling.columnInt(4)), narrowed(bowling.columnInt(5)),
            narrowed(bowling.columnInt(6)) });
    }
}

void readFielding(
    sql::Connection& connection, ScorecardTables::Table<ScorecardTables::Fielding>& to)
{
    sql::Statement fielding(
        connection, "SELECT Odi, Innings, Position, Person, Substitute FROM Fielding");
    while (fielding.step()) {
        to.rows.push_back({ fielding.columnInt(0), narrowed(fielding.columnInt(1)),
            narrowed(fielding.columnInt(2)), to.texts.of(fielding.columnText(3)),
            fielding.columnInt(4) != 0 });
    }
}

void readAwards(sql::Connection& connection, ScorecardTables::Table<ScorecardTables::Award>& to)
{
    sql::Statement awards(connection, "SELECT Odi, Person FROM Awards");
    while (awards.step()) {
        to.rows.push_back({ awards.columnInt(0), to.texts.of(awards.columnText(1)) });
    }
}

void readStands(sql::Connection& connection, std::vector<ScorecardTables::Stand>& to)
{
    sql::Statement stands(connection,
        "SELECT Odi, Innings, Number, Wicket, First, Second, Runs, Balls, Unbroken FROM Stands");
    while (stands.step()) {
        ScorecardTables::Stand stand { stands.columnInt(0), 0, 0, 0, 0, 0, 0, 0, 0 };
        std::int32_t* const fields[] = { &stand.innings, &stand.number, &stand.wicket, &stand.first,
            &stand.second, &stand.runs, &stand.balls, &stand.unbroken };
        for (int i = 0; i < 8; ++i) {
            *fields[i] = narrowed(stands.columnInt(i + 1));
        }
        to.push_back(stand);
    }
}

} // namespace

ScorecardTables ReadScorecardTables(sql::Connection& connection, const OpenTableReader& open)
{
    ScorecardTables tables;
    const std::function<void(sql::Connection&)> reads[] = {
        [&tables](sql::Connection& c) { readSheets(c, tables.sheets); },
        [&tables](sql::Connection& c) { readBatting(c, tables.batting); },
        [&tables](sql::Connection& c) { readBowling(c, tables.bowling); },
        [&tables](sql::Connection& c) { readFielding(c, tables.fielding); },
        [&tables](sql::Connection& c) { readAwards(c, tables.awards); },
        [&tables](sql::Connection& c) { readStands(c, tables.stands); },
    };
    if (!open) {
        for (const auto& read : reads) {
            read(connection);
        }
        return tables;
    }
    // Each on a reader of its own: the engine reads a connection's statements
    // one at a time, and most of a table's reading is its pages' decryption.
    std::vector<std::exception_ptr> failures(std::size(reads));
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < std::size(reads); ++i) {
            readers.emplace_back([&, i] {
                try {
                    const std::unique_ptr<Session> reader = open();
                    reads[i](reader->connection());
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return tables;
}

} // namespace zorek
