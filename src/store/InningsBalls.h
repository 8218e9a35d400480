#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
class Statement;
} // namespace sql

// One delivery of an imported innings, its players by their places in the
// match's batting and bowling orders (Batting.Position, Bowling.Position, from
// 1), kept small: the download holds some 1.4 million of them.
struct Delivery
{
    std::uint16_t over = 0; // as the file counts, from 0
    std::uint16_t inOver = 0; // its place in the over, from 1, extras included
    std::uint16_t batter = 0, nonStriker = 0, bowler = 0;
    std::uint8_t runs = 0; // off the bat
    std::uint8_t wides = 0, noBalls = 0, byes = 0, legByes = 0, penalty = 0;
    bool ran = false; // a four or six run between the wickets, no boundary

    bool operator==(const Delivery&) const = default;
};

// A wicket that fell to a delivery, or a batter who retired at it.
struct BallWicket
{
    std::uint16_t delivery = 0; // its place in the innings' deliveries, from 0
    std::uint16_t batter = 0; // the batter's Batting.Position
    QString kind; // as the file gives it: "caught", "run out", "retired hurt"

    bool operator==(const BallWicket&) const = default;
};

// Every ball of one innings, in order.
struct InningsBalls
{
    int innings = 0; // 1 or 2
    std::vector<Delivery> deliveries;
    std::vector<BallWicket> wickets;

    bool operator==(const InningsBalls&) const = default;
};

namespace schema {
// The table of the innings' balls: a row an innings, its deliveries packed in
// order (a byte or two a ball), so that storing a match costs two rows rather than six
// hundred and the download's balls take a few MB. Each row goes with its ODI
// row. With them, a spell's overs as bowled (Bowling.OverBalls). Makes what the
// file lacks.
void CreateBallTables(sql::Connection& connection);
} // namespace schema

class StandsWriter;

// Stores innings' balls, each in place of any stored before for its match and
// innings, with the stands they make; its statements are made once for all the
// innings of an import.
class InningsBallsWriter
{
public:
    explicit InningsBallsWriter(sql::Connection& connection);
    ~InningsBallsWriter();
    InningsBallsWriter(const InningsBallsWriter&) = delete;
    InningsBallsWriter& operator=(const InningsBallsWriter&) = delete;

    void store(std::int64_t odi, const InningsBalls& balls);

private:
    std::unique_ptr<sql::Statement> m_insert;
    std::unique_ptr<StandsWriter> m_stands;
};
// The balls of one innings of the match, or nothing when none are stored (a card
// typed by hand, a match imported before balls were kept). Throws StoreError
// when the stored bytes are not balls (a damaged file).
std::optional<InningsBalls> ReadInningsBalls(
    sql::Connection& connection, std::int64_t odi, int innings);
// Whether any innings of the match has its balls.
bool HasInningsBalls(sql::Connection& connection, std::int64_t odi);

// The packed forms, and back; a form that is no whole number of balls or
// wickets is refused (StoreError).
QByteArray PackDeliveries(const std::vector<Delivery>& deliveries);
std::vector<Delivery> UnpackDeliveries(const QByteArray& packed);
QByteArray PackBallWickets(const std::vector<BallWicket>& wickets);
std::vector<BallWicket> UnpackBallWickets(const QByteArray& packed);

} // namespace zorek
