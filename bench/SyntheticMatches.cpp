#include "SyntheticMatches.h"

#include "store/Schema.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zorek::bench {

namespace {

constexpr std::array kTeams
    = { "INDIA", "AUSTRALIA", "ENGLAND", "PAKISTAN", "SRI LANKA", "SOUTH AFRICA", "NEW ZEALAND",
          "WEST INDIES", "BANGLADESH", "ZIMBABWE", "AFGHANISTAN", "IRELAND", "SCOTLAND",
          "NETHERLANDS", "KENYA", "CANADA", "NAMIBIA", "NEPAL", "OMAN", "UNITED ARAB EMIRATES" };

constexpr std::array kFirstNames = { "RAHUL", "STEVE", "JOE", "BABAR", "KUMAR", "QUINTON", "KANE",
    "CHRIS", "SHAKIB", "SEAN", "RASHID", "PAUL", "KYLE", "RYAN", "STEVE", "NITISH", "GERHARD",
    "ROHIT", "MAHELA", "DAVID", "ADAM", "BEN", "JOS", "HARDIK", "TRENT", "MITCHELL", "SHAHEEN",
    "IMAM", "FAF", "KAGISO", "JASON", "SHAI", "TAMIM", "MUSHFIQUR", "BRENDAN", "MOHAMMAD", "ANDREW",
    "GEORGE", "MARK", "SIMON", "AARON", "ASHTON", "GLENN", "TIM", "MARTIN", "JIMMY", "TOM", "LIAM",
    "MOEEN", "ADIL" };

constexpr std::array kSurnames = { "SHARMA", "SMITH", "ROOT", "AZAM", "SANGAKKARA", "DE KOCK",
    "WILLIAMSON", "GAYLE", "AL HASAN", "WILLIAMS", "KHAN", "STIRLING", "COETZER", "TEN DOESCHATE",
    "TIKOLO", "KUMAR", "ERASMUS", "PATEL", "JAYAWARDENE", "WARNER", "ZAMPA", "STOKES", "BUTTLER",
    "PANDYA", "BOULT", "STARC", "AFRIDI", "UL HAQ", "DU PLESSIS", "RABADA", "HOLDER", "HOPE",
    "IQBAL", "RAHIM", "TAYLOR", "NABI", "BALBIRNIE", "MUNSEY", "BORREN", "OBUYA", "BAIDWAN",
    "LOFTIE-EATON", "LAMICHHANE", "ILYAS", "RIZWAN", "MAXWELL", "SOUTHEE", "GUPTILL", "NEESHAM",
    "LATHAM", "LIVINGSTONE", "ALI", "RASHID", "WOOD", "CURRAN", "ARCHER", "MALAN", "VINCE",
    "BAIRSTOW", "ROY" };

std::string playerName(int index)
{
    const auto first = static_cast<std::size_t>(index) % kFirstNames.size();
    const auto last
        = static_cast<std::size_t>(index / static_cast<int>(kFirstNames.size())) % kSurnames.size();
    return std::string(kFirstNames[first]) + " " + kSurnames[last];
}

} // namespace

void CreateSyntheticDatabase(const QString& path, const QString& password, int count)
{
    CreateDataBase(path, password, nullptr);
    sql::Connection connection(path, password.toUtf8(), sql::Connection::Mode::OpenExisting);
    const schema::TableDef& table = schema::matchTable();
    std::string names;
    std::string marks;
    for (const schema::ColumnDef& column : table.columns) {
        if (column.kind == schema::ColumnKind::Id) {
            continue;
        }
        names += (names.empty() ? "\"" : ", \"") + std::string(column.name) + "\"";
        marks += marks.empty() ? "?" : ", ?";
    }
    sql::Transaction transaction(connection);
    sql::Statement insert(connection, "INSERT INTO ODI (" + names + ") VALUES (" + marks + ")");

    std::mt19937 random(20261222);
    const auto pick
        = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    constexpr int kSeries = 300;
    constexpr int kPlayers = 3000;
    for (int i = 0; i < count; ++i) {
        const int series = static_cast<int>(static_cast<long long>(i) * kSeries / count);
        const int teamA = pick(static_cast<int>(kTeams.size()));
        const int teamB = (teamA + 1 + pick(static_cast<int>(kTeams.size()) - 1))
            % static_cast<int>(kTeams.size());
        const int day = 1 + i % 28;
        const int month = 1 + (i / 28) % 12;
        const int year = 1971 + series / 6;
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", day, month, year);
        const std::string a = kTeams[static_cast<std::size_t>(teamA)];
        const std::string b = kTeams[static_cast<std::size_t>(teamB)];
        const bool batFirst = pick(2) == 0;
        std::vector<std::string> values = {
            date,
            a,
            b,
            "STADIUM " + std::to_string(pick(120)),
            batFirst ? a : b,
            batFirst ? "Elected to Bat first" : "Elected to Bowl first",
            std::to_string(150 + pick(250)),
            std::to_string(150 + pick(250)),
            std::to_string(pick(11)),
            std::to_string(pick(11)),
            "50",
            std::to_string(30 + pick(20)) + "." + std::to_string(pick(6)),
        };
        for (int side = 0; side < 2; ++side) {
            for (int place = 0; place < 4; ++place) {
                values.push_back(place < 3 || pick(3) > 0 ? playerName(pick(kPlayers)) : "NIL");
            }
            for (int place = 0; place < 4; ++place) {
                values.push_back(
                    values[values.size() - 4] == "NIL" ? "Nil" : std::to_string(pick(120)));
            }
        }
        for (int side = 0; side < 2; ++side) {
            values.push_back(playerName(pick(kPlayers)));
            values.push_back(playerName(pick(kPlayers)));
            values.push_back(std::to_string(20 + pick(50)));
            values.push_back(std::to_string(20 + pick(50)));
            values.push_back(std::to_string(pick(6)));
            values.push_back(std::to_string(pick(6)));
        }
        values.push_back(a + " won by " + std::to_string(1 + pick(9)) + " wickets");
        values.push_back(playerName(pick(kPlayers)));
        values.push_back("SERIES " + std::to_string(series) + " " + std::to_string(year));
        int index = 1;
        for (const std::string& value : values) {
            insert.bindText(index++, value);
        }
        for (; index <= static_cast<int>(table.columns.size()) - 1; ++index) {
            insert.bindNull(index); // Player, Win, Final
        }
        insert.run();
        insert.reset();
    }
    transaction.commit();
}

QString SyntheticDatabase(int count)
{
    static QHash<int, std::shared_ptr<QTemporaryDir>> folders;
    auto& folder = folders[count];
    if (!folder) {
        folder = std::make_shared<QTemporaryDir>();
        CreateSyntheticDatabase(
            QDir(folder->path()).filePath(QStringLiteral("Info.mdb")), kBenchPassword, count);
    }
    return QDir(folder->path()).filePath(QStringLiteral("Info.mdb"));
}

} // namespace zorek::bench
