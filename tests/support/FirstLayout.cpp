#include "FirstLayout.h"

#include "TestDatabase.h"
#include "store/Sqlite.h"

#include <iterator>

namespace zorek::testing {

namespace {

const char* const kMatch[] = { "id I", "Date T", "Team1 T", "Team2 T", "Venue T", "Toss T",
    "Decision T", "TRuns1 T", "TRuns2 T", "Wkt1 T", "Wkt2 T", "Ovr1 T", "Ovr2 T", "AP1 T", "AP2 T",
    "AP3 T", "AP4 T", "APR1 T", "APR2 T", "APR3 T", "APR4 T", "BP1 T", "BP2 T", "BP3 T", "BP4 T",
    "BPR1 T", "BPR2 T", "BPR3 T", "BPR4 T", "AB1 T", "AB2 T", "ABR1 T", "ABR2 T", "ABW1 T",
    "ABW2 T", "BB1 T", "BB2 T", "BBR1 T", "BBR2 T", "BBW1 T", "BBW2 T", "RESULT T", "MAN T",
    "Series T", "Player T", "Win T", "Final T" };
const char* const kLogin[] = { "User T", "Pass T" };
const char* const kPlayers[] = { "Name T", "Nation T", "Birth N", "Match N", "Bathand T", "Inng N",
    "Notout N", "Runs N", "Avg T", "Balls N", "Fifty N", "Hundred N", "Highest T", "BowlHand T",
    "Overs N", "Md N", "BowlRuns N", "Wkts N", "BowlAvg T", "Economy T", "Five N", "Best T",
    "Catch N", "Man N", "Last T", "Date T" };

} // namespace

std::vector<std::string> FirstLayoutMatchColumns()
{
    return { std::begin(kMatch), std::end(kMatch) };
}

std::vector<std::string> FirstLayoutLoginColumns()
{
    return { std::begin(kLogin), std::end(kLogin) };
}

std::vector<std::string> FirstLayoutPlayerColumns()
{
    return { std::begin(kPlayers), std::end(kPlayers) };
}

std::string FirstLayoutCreateSql(const char* table, const std::vector<std::string>& columns)
{
    std::string sqlText = std::string("CREATE TABLE \"") + table + "\" (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string name = columns[i].substr(0, columns[i].find(' '));
        const char kind = columns[i].back();
        const std::string q = "\"" + name + "\"";
        sqlText += (i == 0 ? "" : ", ") + q
            + (kind == 'I' ? " INTEGER PRIMARY KEY AUTOINCREMENT"
                    : kind == 'N'
                    ? " NUMERIC CHECK (typeof(" + q + ") IN ('integer', 'real', 'null'))"
                    : " TEXT CHECK (length(" + q + ") <= 255)");
    }
    return sqlText + ")";
}

void MakeFirstLayoutFile(const QString& path)
{
    sql::Connection keyed(path, kTestPassword.toUtf8(), sql::Connection::Mode::CreateNew);
    keyed.execute(FirstLayoutCreateSql("ODI", FirstLayoutMatchColumns()).c_str());
    keyed.execute(FirstLayoutCreateSql("Login", FirstLayoutLoginColumns()).c_str());
    keyed.execute(FirstLayoutCreateSql("Players", FirstLayoutPlayerColumns()).c_str());
    keyed.execute("INSERT INTO \"Login\" (\"User\", \"Pass\") VALUES ('Administrator', 'abc')");
    keyed.execute("PRAGMA user_version = 1");
}

} // namespace zorek::testing
