/*
 * Makes the databases the benchmarks run on, and times and measures what runs against them. Rows
 * are drawn from a fixed seed and go through a raw connection in one transaction, not through a
 * Session. SyntheticDatabase and PlainSyntheticDatabase keep what they made in static tables keyed
 * by row count, so later callers share those files and must leave the rows as they found them.
 * Plain copies and peer timings both go through CommandLineSeconds, whose negative result stands
 * for failure.
 */
#include "SyntheticMatches.h"

#include "store/MatchColumns.h"
#include "store/Schema.h"
#include "store/Session.h"
#include "store/Sqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zorek::bench {

namespace {

// The order is tied to the weights of the team distribution in CreateSyntheticDatabase: the number
// drawn there is an index into this array. A team added or moved here needs its weight added or
// moved there, and a weight without a team would index past the end.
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

// The first name changes with each index, the surname once every 50. Index 57 gives 57 % 50 = 7
// and 57 / 50 = 1, so "CHRIS SMITH". The same index gives the same name on each call, so a player
// recurs across matches. The index must not be negative.
std::string playerName(int index)
{
    const auto first = static_cast<std::size_t>(index) % kFirstNames.size();
    const auto last
        = static_cast<std::size_t>(index / static_cast<int>(kFirstNames.size())) % kSurnames.size();
    std::string name = std::string(kFirstNames[first]) + " " + kSurnames[last];
    // Beyond the pairs of names, a number tells players of one name apart.
    const auto pairs = static_cast<int>(kFirstNames.size() * kSurnames.size());
    // The 50 first names and 60 surnames make 3,000 pairs, so the default player count needs no
    // numbers. Index 3057 comes round to "CHRIS SMITH" again and becomes "CHRIS SMITH 2".
    if (index >= pairs) {
        name.append(1, ' ').append(std::to_string(index / pairs + 1));
    }
    return name;
}

} // namespace

// CreateDataBase has to come first, because the connection below opens only an existing file, with
// the same password and cipher.
void CreateSyntheticDatabase(const QString& path, const QString& password, int count, int players)
{
    CreateDataBase(path, password, nullptr, kBenchCipher);
    sql::Connection connection(
        path, password.toUtf8(), sql::Connection::Mode::OpenExisting, kBenchCipher);
    const schema::TableDef& table = schema::matchTable();
    std::string names;
    std::string marks;
    for (const schema::ColumnDef& column : table.columns) {
        // The id is left out of both the column list and the marks, which keeps the marks in step
        // with the values bound below, where the first match field is skipped too.
        if (column.kind == schema::ColumnKind::Id) {
            continue;
        }
        names += (names.empty() ? "\"" : ", \"") + std::string(column.name) + "\"";
        marks += marks.empty() ? "?" : ", ?";
    }
    sql::Transaction transaction(connection);
    sql::Statement insert(connection, "INSERT INTO ODI (" + names + ") VALUES (" + marks + ")");

    // The fixed seed makes runs comparable. Each draw moves the generator on, so adding, dropping
    // or reordering a draw changes the data of all that follows.
    std::mt19937 random(20261222);
    const auto pick
        = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // About 4.4 matches a series, as in the real record.
    const int seriesCount = std::max(1, static_cast<int>(static_cast<long long>(count) * 10 / 44));
    // pick takes a remainder by this number, so it must be at least 1.
    const int kPlayers = std::max(1, players);
    // Each team's share of the real ODIs (per mille, in the order of kTeams).
    std::discrete_distribution<int> team(
        { 105, 98, 79, 95, 90, 66, 77, 84, 45, 55, 17, 19, 15, 12, 16, 8, 5, 6, 4, 9 });
    for (int i = 0; i < count; ++i) {
        // Rises evenly with i, which puts a series' matches next to each other. The product needs
        // 64 bits: at 100,000 rows there are 22,727 series, and 99,999 * 22,727 is past the range
        // of a 32-bit int. The number also picks the two teams in the series name, which differ
        // for each series because their indexes are 6 * series + 3 apart, an odd number, while
        // there are 20 teams.
        const int series = static_cast<int>(static_cast<long long>(i) * seriesCount / count);
        const int teamA = team(random);
        int teamB = team(random);
        // A team can't play itself, so the second side is drawn again until it differs.
        while (teamB == teamA) {
            teamB = team(random);
        }
        // Days stop at 28 so that the date exists in each month. Row 30 gives day 3 of month 2.
        // The year moves on its own, from 1971 to at most 2025 over the whole table, so dates
        // don't rise strictly from row to row.
        const int day = 1 + i % 28;
        const int month = 1 + (i / 28) % 12;
        const int year = 1971 + static_cast<int>(static_cast<long long>(i) * 55 / count);
        char date[32];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", day, month, year);
        const std::string a = kTeams[static_cast<std::size_t>(teamA)];
        const std::string b = kTeams[static_cast<std::size_t>(teamB)];
        const bool batFirst = pick(2) == 0;
        const auto text = [](const std::string& value) { return QString::fromStdString(value); };
        MatchRecord match;
        match.date = QString::fromLatin1(date);
        match.first.team = text(a);
        match.second.team = text(b);
        match.venue = text("STADIUM " + std::to_string(pick(120)));
        // Either way the first side bats first: it wins the toss and bats, or the second side wins
        // it and bowls.
        match.toss = text(batFirst ? a : b);
        match.decision = batFirst ? QStringLiteral("Elected to Bat first")
                                  : QStringLiteral("Elected to Bowl first");
        match.first.runs = QString::number(150 + pick(250));
        match.second.runs = QString::number(150 + pick(250));
        match.first.wickets = QString::number(pick(11));
        match.second.wickets = QString::number(pick(11));
        match.first.overs = QStringLiteral("50");
        match.second.overs = QString::number(30 + pick(20)) + u'.' + QString::number(pick(6));
        for (SideRecord* side : { &match.first, &match.second }) {
            for (ScorerPlace& place : side->scorers) {
                // The first three places are always filled, the later ones about two times in
                // three. The test short-circuits, so the first three use no draw.
                const bool filled = &place - side->scorers.data() < 3 || pick(3) > 0;
                place.name = filled ? text(playerName(pick(kPlayers))) : QStringLiteral("NIL");
            }
            // The name decides the runs: an empty place has "NIL" as its name and "Nil" as its
            // runs, and draws no number.
            for (ScorerPlace& place : side->scorers) {
                place.runs = place.name == QStringLiteral("NIL") ? QStringLiteral("Nil")
                                                                 : QString::number(pick(120));
            }
        }
        for (SideRecord* side : { &match.first, &match.second }) {
            for (BowlerPlace& bowler : side->bowlers) {
                bowler.name = text(playerName(pick(kPlayers)));
            }
            for (BowlerPlace& bowler : side->bowlers) {
                bowler.runs = QString::number(20 + pick(50));
            }
            for (BowlerPlace& bowler : side->bowlers) {
                bowler.wickets = QString::number(pick(6));
            }
        }
        match.result = text(a + " won by " + std::to_string(1 + pick(9)) + " wickets");
        match.manOfMatch = text(playerName(pick(kPlayers)));
        // Names as long as the real ones ("ENGLAND TOUR OF INDIA 2016/17"), one per series.
        match.series
            = text(std::string(kTeams[static_cast<std::size_t>(series * 7 + 3) % kTeams.size()])
                + " TOUR OF " + kTeams[static_cast<std::size_t>(series) % kTeams.size()] + " "
                + std::to_string(year) + "/" + std::to_string(series));
        // In the table's column order; the series facts stay missing.
        int index = 1;
        // Values are bound by position, so the fields after the first must stand in the same order
        // as the columns named in the insert.
        for (const MatchFieldDef& field : MatchFields().subspan(1)) {
            if (field.isSeriesFact) {
                insert.bindNull(index++);
            } else {
                insert.bindText(index++, field.value(match).toStdString());
            }
        }
        // The statement is prepared once and reset after each run, so that it can take the next
        // row's values.
        insert.run();
        insert.reset();
    }
    transaction.commit();
}

double HeapInUseMegabytes()
{
    // Large blocks are mapped outside the arenas and are missing from uordblks, so hblkhd is added
    // to count them.
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double ResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // The line gives the size in kB after the label: 204800 kB comes out as 200. If the
            // file or the line is missing the result is 0.
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

void WriteBenchSettings(const QString& folder)
{
    // The folder's settings name the cipher, as zorek-admin create writes them.
    QFile ini(QDir(folder).filePath(QStringLiteral("zorek.ini")));
    if (ini.open(QIODevice::WriteOnly)) {
        // Narrowed while the file is still empty, before the password is written to it.
        ini.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ini.write(QStringLiteral("[Database]\nPassword=%1\nPageSize=%2\nKdfIterations=%3\n"
                                 "KdfAlgorithm=%4\nHmacAlgorithm=%5\n")
                      .arg(kBenchPassword)
                      .arg(kBenchCipher.pageSize)
                      .arg(kBenchCipher.kdfIterations)
                      .arg(kBenchCipher.kdfAlgorithm, kBenchCipher.hmacAlgorithm)
                      .toUtf8());
    }
}

QString SyntheticDatabase(int count)
{
    // Held by shared pointer because QHash needs values it can copy. The folders are removed when
    // the table is destroyed at the end of the process.
    static QHash<int, std::shared_ptr<QTemporaryDir>> folders;
    auto& folder = folders[count];
    if (!folder) {
        folder = std::make_shared<QTemporaryDir>();
        CreateSyntheticDatabase(
            QDir(folder->path()).filePath(QStringLiteral("Info.mdb")), kBenchPassword, count);
        WriteBenchSettings(folder->path());
    }
    return QDir(folder->path()).filePath(QStringLiteral("Info.mdb"));
}

QString PlainSyntheticDatabase(int count)
{
    static QHash<int, QString> copies;
    QString& copy = copies[count];
    // A failed copy leaves the entry empty, so the next call tries again.
    if (copy.isEmpty()) {
        copy = PlainCopyOf(SyntheticDatabase(count));
    }
    return copy;
}

// The name plain.db is fixed, so a folder has room for the copy of one database.
QString PlainCopyOf(const QString& path)
{
    const QString plain = QFileInfo(path).absoluteDir().filePath(QStringLiteral("plain.db"));
    const QString script = SqlcipherKeyScript()
        + QStringLiteral("ATTACH DATABASE %1 AS plaintext KEY '';\n"
                         "SELECT sqlcipher_export('plaintext');\nDETACH DATABASE plaintext;\n")
              .arg(SqlLiteral(plain));
    return CommandLineSeconds(QStringLiteral("sqlcipher"), path, script) >= 0 ? plain : QString();
}

double CommandLineSeconds(
    const QString& program, const QString& path, const QString& script, const QStringList& options)
{
    QProcess process;
    // The output is discarded by the system, so a long result can't fill a pipe nobody reads and
    // stall the program.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, options + QStringList { path });
    if (!process.waitForStarted()) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        return -1;
    }
    process.write(script.toUtf8());
    // The end of input is what makes the program finish after the script; without it the wait
    // would last its full ten minutes.
    process.closeWriteChannel();
    process.waitForFinished(600000);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
            process.readAllStandardError().constData());
        return -1;
    }
    return seconds;
}

StoredValues LastRowValues(OpenTable& matches)
{
    // Leaves the cursor on the last row. Column 0, the id, is skipped so that a copy can't clash
    // with the row it came from.
    matches.moveLast();
    StoredValues values;
    for (int c = 1; c < matches.columnCount(); ++c) {
        values.emplace_back(Column { c }, matches.field(Column { c }));
    }
    return values;
}

void AppendRowOf(OpenTable& matches, const StoredValues& values)
{
    OpenTable::NewRow row = matches.addNew();
    for (const auto& [column, value] : values) {
        row.set(column, value);
    }
    matches.append(row);
}

// The key must come before anything that reads the file, and the page size must match the one it
// was made with, or its first page can't be decrypted.
QString SqlcipherKeyScript()
{
    return QStringLiteral("PRAGMA key = %1; PRAGMA cipher_page_size = %2;\n")
        .arg(SqlLiteral(kBenchPassword))
        .arg(kBenchCipher.pageSize);
}

QString SqlLiteral(const QString& text)
{
    // A quote inside the text is doubled so that it doesn't end the literal: it's becomes 'it''s'.
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

} // namespace zorek::bench
