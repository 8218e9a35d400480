/*
 * Packs an innings' deliveries and wickets into two blobs, keeps them as one row per match and
 * innings, and unpacks them on reading. Each ball is written as its difference from the one
 * before, so a ball can be read only by going through the blob from its start. Packing and
 * unpacking must agree on the order of the values, the flag bits and the starting ball. Bytes that
 * end too early or carry another version throw StoreError.
 */
#include "InningsBalls.h"

#include "Schema.h"
#include "Sqlite.h"
#include "Stands.h"
#include "StoreError.h"

namespace zorek {

namespace {

// Low byte first, whatever the machine's own order: 300 is stored as 2C 01.
void put16(QByteArray& out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

std::uint16_t get16(const char* at)
{
    // The casts keep a byte of 0x80 or more from being read as negative and filling the high bits.
    return static_cast<std::uint16_t>(
        static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8));
}

std::uint8_t get8(const char* at)
{
    return static_cast<std::uint8_t>(*at);
}

[[noreturn]] void notBalls()
{
    throw StoreError(StoreError::Kind::Io, "the stored balls of an innings are damaged", 11);
}

} // namespace

namespace schema {

void CreateBallTables(sql::Connection& connection)
{
    connection.execute("CREATE TABLE IF NOT EXISTS InningsBalls ("
                       " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
                       " Innings INTEGER NOT NULL,"
                       " Deliveries BLOB NOT NULL," // every ball in order, packed
                       " Wickets BLOB NOT NULL," // the wickets that fell to them, packed
                       " UNIQUE (Odi, Innings))");
    // A spell as the scorecard counts it, in balls: six for each over bowled whole,
    // whatever its legal balls, and the legal balls of an over shared or left
    // unfinished. A spell stored before is taken as its legal balls, as it was
    // counted then, until its file is imported again.
    if (!TableHasColumn(connection, "Bowling", "OverBalls")) {
        // The copy from Balls runs only when the column has just been added. On a later start it
        // would overwrite the over counts that imports have stored since.
        connection.execute("ALTER TABLE Bowling ADD COLUMN OverBalls INTEGER NOT NULL DEFAULT 0");
        connection.execute("UPDATE Bowling SET OverBalls = Balls");
    }
}

} // namespace schema

// A ball is packed as what changed since the ball before: a byte of flags, then
// only the values that differ (the over, the batters, the bowler, the place in
// the over when it is not the next) and those that are not nought (the runs, the
// extras). Most balls take one or two bytes; the form opens with its version.
namespace {

// UnpackDeliveries refuses another number, so a change of the form needs a new one here and a
// reader for the blobs already stored.
constexpr char kPackVersion = 1;

// These bits are stored in the files, so their values must stay as they are. All eight are taken,
// and a further flag would not fit the byte.
enum : std::uint8_t
{
    kOver = 1,
    kBatter = 2,
    kNonStriker = 4,
    kBowler = 8,
    kRuns = 16,
    kExtras = 32,
    kRan = 64,
    kInOver = 128,
};

// Seven bits to a byte, the lowest first, with the high bit set while more follow: 300 becomes AC
// 02. Values below 128 take one byte, and a 16-bit value takes three at most.
void putNumber(QByteArray& out, std::uint16_t value)
{
    while (value >= 0x80) {
        out.append(static_cast<char>((value & 0x7F) | 0x80));
        value = static_cast<std::uint16_t>(value >> 7);
    }
    out.append(static_cast<char>(value));
}

// Reads the packed form, refusing whatever runs past its end.
class PackedReader
{
public:
    // Holds pointers into the array, not a copy, so the array must outlive the reader and stay
    // unchanged.
    explicit PackedReader(const QByteArray& bytes)
        : m_at(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
    { }
    bool atEnd() const { return m_at == m_end; }
    std::uint8_t byte()
    {
        if (m_at == m_end) {
            notBalls();
        }
        return static_cast<std::uint8_t>(*m_at++);
    }
    std::uint16_t number()
    {
        std::uint32_t value = 0;
        // Three bytes carry 21 bits, more than the 16 that fit, so the sum is checked against
        // 0xFFFF. A third byte that still announces another is refused.
        for (int shift = 0; shift < 21; shift += 7) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint32_t>(next & 0x7F) << shift;
            if ((next & 0x80) == 0) {
                if (value > 0xFFFF) {
                    notBalls();
                }
                return static_cast<std::uint16_t>(value);
            }
        }
        notBalls();
    }

private:
    const char* m_at;
    const char* m_end;
};

} // namespace

QByteArray PackDeliveries(const std::vector<Delivery>& deliveries)
{
    QByteArray packed;
    // Room for about two bytes a ball and the version; a longer form simply grows the array.
    packed.reserve(static_cast<qsizetype>(deliveries.size()) * 2 + 1);
    packed.append(kPackVersion);
    // The first ball is compared with an all-zero one, the same that UnpackDeliveries starts from.
    // A first ball in over 0, place 1, with batter 1, non-striker 2, bowler 1 and no runs gives
    // flags 14, then 1, 2, 1.
    Delivery before;
    for (const Delivery& ball : deliveries) {
        // One bit for each kind of extra that is not nought. The byte is written before the
        // amounts, so the reader knows which of the five follow: a single wide gives 1, then 1.
        const std::uint8_t extras
            = static_cast<std::uint8_t>((ball.wides ? 1 : 0) | (ball.noBalls ? 2 : 0)
                | (ball.byes ? 4 : 0) | (ball.legByes ? 8 : 0) | (ball.penalty ? 16 : 0));
        // The expected place is one further in the same over, or 1 in a new over. Only a ball that
        // breaks this, such as one after a gap, has its place written.
        const bool nextInOver
            = ball.over == before.over ? ball.inOver == before.inOver + 1 : ball.inOver == 1;
        const std::uint8_t flags = static_cast<std::uint8_t>((ball.over != before.over ? kOver : 0)
            | (ball.batter != before.batter ? kBatter : 0)
            | (ball.nonStriker != before.nonStriker ? kNonStriker : 0)
            | (ball.bowler != before.bowler ? kBowler : 0) | (ball.runs ? kRuns : 0)
            | (extras ? kExtras : 0) | (ball.ran ? kRan : 0) | (nextInOver ? 0 : kInOver));
        packed.append(static_cast<char>(flags));
        if (flags & kOver) {
            putNumber(packed, ball.over);
        }
        if (flags & kInOver) {
            putNumber(packed, ball.inOver);
        }
        // The reader takes the values in this same order, after the over and the place; nothing in
        // the bytes names them, so a swap would go unnoticed.
        for (const auto& [flag, value] : { std::pair { kBatter, ball.batter },
                 std::pair { kNonStriker, ball.nonStriker }, std::pair { kBowler, ball.bowler } }) {
            if (flags & flag) {
                putNumber(packed, value);
            }
        }
        if (flags & kRuns) {
            packed.append(static_cast<char>(ball.runs));
        }
        if (flags & kExtras) {
            packed.append(static_cast<char>(extras));
            for (const std::uint8_t value :
                { ball.wides, ball.noBalls, ball.byes, ball.legByes, ball.penalty }) {
                if (value != 0) {
                    packed.append(static_cast<char>(value));
                }
            }
        }
        before = ball;
    }
    return packed;
}

std::vector<Delivery> UnpackDeliveries(const QByteArray& packed)
{
    std::vector<Delivery> deliveries;
    // No bytes at all count as no balls. An innings packed without balls is not empty but holds
    // the version byte alone, and gives the same result.
    if (packed.isEmpty()) {
        return deliveries;
    }
    PackedReader read(packed);
    if (read.byte() != kPackVersion) {
        notBalls();
    }
    // One ball is carried through the whole loop, so a value without a flag keeps what the ball
    // before had.
    Delivery ball;
    while (!read.atEnd()) {
        const std::uint8_t flags = read.byte();
        // Kept before the over may be replaced, to tell below whether the place goes on counting
        // or starts again at 1.
        const std::uint16_t overBefore = ball.over;
        if (flags & kOver) {
            ball.over = read.number();
        }
        if (flags & kInOver) {
            ball.inOver = read.number();
        } else {
            ball.inOver = ball.over == overBefore && !deliveries.empty()
                ? static_cast<std::uint16_t>(ball.inOver + 1)
                : std::uint16_t { 1 };
        }
        for (const auto& [flag, value] :
            { std::pair { kBatter, &ball.batter }, std::pair { kNonStriker, &ball.nonStriker },
                std::pair { kBowler, &ball.bowler } }) {
            if (flags & flag) {
                *value = read.number();
            }
        }
        // Runs and extras are not carried over: without their flag they go back to nought.
        ball.runs = (flags & kRuns) ? read.byte() : std::uint8_t { 0 };
        const std::uint8_t extras = (flags & kExtras) ? read.byte() : std::uint8_t { 0 };
        // The bit moves in step with the list, whose order must be that of the bits set in
        // PackDeliveries.
        int bit = 1;
        for (std::uint8_t* value :
            { &ball.wides, &ball.noBalls, &ball.byes, &ball.legByes, &ball.penalty }) {
            *value = (extras & bit) ? read.byte() : std::uint8_t { 0 };
            bit <<= 1;
        }
        ball.ran = (flags & kRan) != 0;
        deliveries.push_back(ball);
    }
    return deliveries;
}

QByteArray PackBallWickets(const std::vector<BallWicket>& wickets)
{
    QByteArray packed;
    for (const BallWicket& wicket : wickets) {
        // The length is stored in one byte, so at most 255 bytes of the kind are kept.
        const QByteArray kind = wicket.kind.toUtf8().left(255);
        // Two bytes for the delivery, two for the batter, one for the length, then the kind:
        // "caught" takes 11 bytes in all. There is no version byte, and no wickets give an empty
        // blob.
        put16(packed, wicket.delivery);
        put16(packed, wicket.batter);
        packed.append(static_cast<char>(kind.size()));
        packed.append(kind);
    }
    return packed;
}

std::vector<BallWicket> UnpackBallWickets(const QByteArray& packed)
{
    std::vector<BallWicket> wickets;
    const char* at = packed.constData();
    const char* const end = at + packed.size();
    while (at < end) {
        // The first test must come first, since the second reads the length from the fifth byte.
        // Together they keep the kind from running past the end.
        if (end - at < 5 || end - at < 5 + get8(at + 4)) {
            notBalls();
        }
        const int length = get8(at + 4);
        wickets.push_back({ get16(at), get16(at + 2), QString::fromUtf8(at + 5, length) });
        at += 5 + length;
    }
    return wickets;
}

InningsBallsWriter::InningsBallsWriter(sql::Connection& connection)
    : m_insert(std::make_unique<sql::Statement>(connection,
        "INSERT OR REPLACE INTO InningsBalls (Odi, Innings, Deliveries, Wickets) VALUES (?1, ?2, "
        "?3, ?4)"))
    , m_stands(std::make_unique<StandsWriter>(connection))
{ }

// Defined here because the header only declares Statement and StandsWriter, and the unique_ptrs
// need the full types to delete them.
InningsBallsWriter::~InningsBallsWriter() = default;

// The unique pair of match and innings makes the insert replace an earlier row. The stands are
// written after it and this method opens no transaction itself, so a caller that needs both or
// neither must hold one.
void InningsBallsWriter::store(std::int64_t odi, const InningsBalls& balls)
{
    m_insert->reset();
    m_insert->bindInt(1, odi);
    m_insert->bindInt(2, balls.innings);
    m_insert->bindBlob(3, PackDeliveries(balls.deliveries));
    m_insert->bindBlob(4, PackBallWickets(balls.wickets));
    m_insert->run();
    m_stands->store(odi, balls);
}

std::optional<InningsBalls> ReadInningsBalls(
    sql::Connection& connection, std::int64_t odi, int innings)
{
    sql::Statement read(
        connection, "SELECT Deliveries, Wickets FROM InningsBalls WHERE Odi = ?1 AND Innings = ?2");
    read.bindInt(1, odi);
    read.bindInt(2, innings);
    // No row gives nothing, which differs from a stored innings with no balls: that one comes back
    // with empty lists.
    if (!read.step()) {
        return std::nullopt;
    }
    return InningsBalls { innings, UnpackDeliveries(read.columnBlob(0)),
        UnpackBallWickets(read.columnBlob(1)) };
}

bool HasInningsBalls(sql::Connection& connection, std::int64_t odi)
{
    sql::Statement any(connection, "SELECT 1 FROM InningsBalls WHERE Odi = ?1 LIMIT 1");
    any.bindInt(1, odi);
    // One row is enough for the answer, and no blob is read or unpacked for it.
    return any.step();
}

} // namespace zorek
