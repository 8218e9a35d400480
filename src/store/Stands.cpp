#include "Stands.h"

#include "Partnerships.h"
#include "Sqlite.h"

#include <utility>

namespace zorek {

std::vector<Stand> StandsOf(const InningsBalls& balls)
{
    const std::vector<Partnership> pairs = StoryOf(balls).partnerships;
    std::vector<Stand> stands;
    int wicket = 1;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Partnership& pair = pairs[i];
        Stand stand;
        stand.number = static_cast<int>(i) + 1;
        stand.wicket = wicket;
        stand.first = pair.first;
        stand.second = pair.second;
        stand.runs = pair.runs;
        stand.balls = pair.balls;
        // The pair still together when the innings ended.
        stand.unbroken = i + 1 == pairs.size() && pair.endedByWicket == 0;
        if (pair.endedByWicket != 0) {
            ++wicket;
        }
        stands.push_back(stand);
    }
    return stands;
}

namespace schema {

void CreateStandsTable(sql::Connection& connection)
{
    connection.execute("CREATE TABLE IF NOT EXISTS Stands ("
                       " Odi INTEGER NOT NULL REFERENCES ODI(id) ON DELETE CASCADE,"
                       " Innings INTEGER NOT NULL,"
                       " Number INTEGER NOT NULL," // among the innings' stands, from 1
                       " Wicket INTEGER NOT NULL,"
                       " First INTEGER NOT NULL, Second INTEGER NOT NULL," // Batting.Position
                       " Runs INTEGER NOT NULL, Balls INTEGER NOT NULL,"
                       " Unbroken INTEGER NOT NULL,"
                       " PRIMARY KEY (Odi, Innings, Number)) WITHOUT ROWID");
    connection.execute("CREATE INDEX IF NOT EXISTS StandsByRuns ON Stands (Runs)");
    connection.execute("CREATE INDEX IF NOT EXISTS StandsByWicket ON Stands (Wicket, Runs)");
    // The innings stored before the stands were kept get theirs from their balls.
    {
        sql::Statement innings(connection,
            "SELECT b.Odi, b.Innings, b.Deliveries, b.Wickets FROM InningsBalls b"
            " WHERE NOT EXISTS (SELECT 1 FROM Stands s WHERE s.Odi = b.Odi"
            " AND s.Innings = b.Innings)");
        StandsWriter writer(connection);
        while (innings.step()) {
            writer.store(innings.columnInt(0),
                InningsBalls { static_cast<int>(innings.columnInt(1)),
                    UnpackDeliveries(innings.columnBlob(2)),
                    UnpackBallWickets(innings.columnBlob(3)) });
        }
    }
}

} // namespace schema

StandsWriter::StandsWriter(sql::Connection& connection)
    : m_clear(std::make_unique<sql::Statement>(
        connection, "DELETE FROM Stands WHERE Odi = ?1 AND Innings = ?2"))
    , m_insert(std::make_unique<sql::Statement>(connection,
          "INSERT INTO Stands (Odi, Innings, Number, Wicket, First, Second, Runs, Balls, Unbroken)"
          " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"))
{ }

StandsWriter::~StandsWriter() = default;

void StandsWriter::store(std::int64_t odi, const InningsBalls& balls)
{
    m_clear->reset();
    m_clear->bindInt(1, odi);
    m_clear->bindInt(2, balls.innings);
    m_clear->run();
    for (const Stand& stand : StandsOf(balls)) {
        m_insert->reset();
        m_insert->bindInt(1, odi);
        m_insert->bindInt(2, balls.innings);
        m_insert->bindInt(3, stand.number);
        m_insert->bindInt(4, stand.wicket);
        m_insert->bindInt(5, stand.first);
        m_insert->bindInt(6, stand.second);
        m_insert->bindInt(7, stand.runs);
        m_insert->bindInt(8, stand.balls);
        m_insert->bindInt(9, stand.unbroken ? 1 : 0);
        m_insert->run();
    }
}

} // namespace zorek
