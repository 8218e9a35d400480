#include "TestDatabase.h"

#include "store/MatchColumns.h"
#include "store/Sqlite.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zorek::testing {

TestFolder::TestFolder()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TestFolder::file(const QString& name) const
{
    return QDir(path()).filePath(name);
}

void TestFolder::createDatabase(std::optional<QString> loginPass, const QString& user)
{
    CreateDataBase(databasePath(), kTestPassword, [&](Session& session) {
        if (!loginPass) {
            return;
        }
        OpenTable& login = session.login();
        OpenTable::NewRow row = login.addNew();
        row.set(login.column(u"User"), user);
        row.set(login.column(u"Pass"), *loginPass);
        login.append(row);
    });
}

MatchRecord SampleMatch(const QString& team1, const QString& team2, const QString& series)
{
    MatchRecord match;
    match.date = QStringLiteral("01/02/2004");
    match.first.team = team1;
    match.second.team = team2;
    match.venue = QStringLiteral("Nil");
    match.toss = team1;
    match.decision = QStringLiteral("Elected to Bat first");
    match.first.runs = QStringLiteral("250");
    match.second.runs = QStringLiteral("200");
    match.first.wickets = QStringLiteral("8");
    match.second.wickets = QStringLiteral("10");
    match.first.overs = QStringLiteral("50");
    match.second.overs = QStringLiteral("45.3");
    match.result = team1 + QStringLiteral(" won by 50 runs");
    match.manOfMatch = QStringLiteral("SOME PLAYER");
    match.series = series;
    for (const auto& [side, letter] :
        { std::pair { &match.first, u'A' }, std::pair { &match.second, u'B' } }) {
        for (int place = 1; place <= 4; ++place) {
            ScorerPlace& scorer = side->scorers[static_cast<std::size_t>(place - 1)];
            scorer.name = place <= 2 ? QStringLiteral("BATTER ") + letter + QString::number(place)
                                     : QStringLiteral("NIL");
            scorer.runs = place <= 2 ? QStringLiteral("40") : QStringLiteral("Nil");
        }
        for (int place = 1; place <= 2; ++place) {
            BowlerPlace& bowler = side->bowlers[static_cast<std::size_t>(place - 1)];
            bowler.name = QStringLiteral("BOWLER ") + letter + QString::number(place);
            bowler.runs = QStringLiteral("35");
            bowler.wickets = QStringLiteral("2");
        }
    }
    return match;
}

void AppendMatch(OpenTable& matches, const MatchRecord& match)
{
    const MatchColumns columns(matches);
    OpenTable::NewRow row = matches.addNew();
    columns.write(match, row);
    for (const auto& [column, value] : { std::pair { columns.manOfSeries(), match.manOfSeries },
             std::pair { columns.winner(), match.winner },
             std::pair { columns.final(), match.final } }) {
        if (!value.isEmpty()) {
            row.set(column, value);
        }
    }
    matches.append(row);
}

void SetColumns(MatchRecord& match, const MatchValues& values)
{
    for (const auto& [column, value] : values) {
        bool found = false;
        for (const MatchFieldDef& field : MatchFields()) {
            if (column.compare(QLatin1StringView(field.column), Qt::CaseInsensitive) == 0) {
                field.fill(match) = value;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no column " << column.toStdString();
    }
}

void AppendColumns(OpenTable& matches, const MatchValues& values)
{
    OpenTable::NewRow row = matches.addNew();
    for (const auto& [column, value] : values) {
        row.set(matches.column(column), value);
    }
    matches.append(row);
}

NoFileMayGrow::NoFileMayGrow(rlim_t largest)
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = m_before;
    none.rlim_cur = largest;
    setrlimit(RLIMIT_FSIZE, &none);
}

NoFileMayGrow::~NoFileMayGrow()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signal);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

std::vector<std::string> RecordRows(sql::Connection& connection)
{
    std::vector<std::string> contents;
    for (const char* query :
        { "SELECT * FROM ODI ORDER BY rowid", "SELECT * FROM Players ORDER BY rowid",
            "SELECT * FROM Batting ORDER BY Odi, Innings, Position",
            "SELECT * FROM Bowling ORDER BY Odi, Innings, Position",
            "SELECT * FROM TeamSheets ORDER BY Odi, Person",
            "SELECT * FROM CricsheetMatches ORDER BY Odi",
            "SELECT * FROM CardPlaces ORDER BY Odi, Place",
            "SELECT * FROM Awards ORDER BY Odi, Person",
            "SELECT * FROM Fielding ORDER BY Odi, Innings, Position, Person",
            "SELECT Odi, Innings, hex(Deliveries), hex(Wickets) FROM InningsBalls"
            " ORDER BY Odi, Innings",
            "SELECT * FROM InningsExtras ORDER BY Odi, Innings" }) {
        sql::Statement rows(connection, query);
        while (rows.step()) {
            std::string line;
            for (int c = 0; c < rows.columnCount(); ++c) {
                const auto value = rows.columnTextOrNull(c);
                line += (value ? std::string(*value) : "<null>") + '|';
            }
            contents.push_back(line);
        }
    }
    return contents;
}

} // namespace zorek::testing
