#include "TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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

MatchValues SampleMatch(const QString& team1, const QString& team2, const QString& series)
{
    MatchValues values {
        { QStringLiteral("Date"), QStringLiteral("01/02/2004") },
        { QStringLiteral("Team1"), team1 },
        { QStringLiteral("Team2"), team2 },
        { QStringLiteral("Venue"), QStringLiteral("Nil") },
        { QStringLiteral("Toss"), team1 },
        { QStringLiteral("Decision"), QStringLiteral("Elected to Bat first") },
        { QStringLiteral("TRuns1"), QStringLiteral("250") },
        { QStringLiteral("TRuns2"), QStringLiteral("200") },
        { QStringLiteral("Wkt1"), QStringLiteral("8") },
        { QStringLiteral("Wkt2"), QStringLiteral("10") },
        { QStringLiteral("Ovr1"), QStringLiteral("50") },
        { QStringLiteral("Ovr2"), QStringLiteral("45.3") },
        { QStringLiteral("RESULT"), team1 + QStringLiteral(" won by 50 runs") },
        { QStringLiteral("MAN"), QStringLiteral("SOME PLAYER") },
        { QStringLiteral("Series"), series },
    };
    for (const QChar side : { u'A', u'B' }) {
        for (int place = 1; place <= 4; ++place) {
            const QString n = QString::number(place);
            values[side + QStringLiteral("P") + n]
                = place <= 2 ? QStringLiteral("BATTER ") + side + n : QStringLiteral("NIL");
            values[side + QStringLiteral("PR") + n]
                = place <= 2 ? QStringLiteral("40") : QStringLiteral("Nil");
        }
        for (int place = 1; place <= 2; ++place) {
            const QString n = QString::number(place);
            values[side + QStringLiteral("B") + n] = QStringLiteral("BOWLER ") + side + n;
            values[side + QStringLiteral("BR") + n] = QStringLiteral("35");
            values[side + QStringLiteral("BW") + n] = QStringLiteral("2");
        }
    }
    return values;
}

void AppendMatch(OpenTable& matches, const MatchValues& values)
{
    OpenTable::NewRow row = matches.addNew();
    for (const auto& [column, value] : values) {
        row.set(matches.column(column), value);
    }
    matches.append(row);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

TestApp::TestApp(const TestFolder& folder)
    : context(folder.path(), Settings {}, { messages, modal, desktop })
{
    context.schedule = StartupSchedule { 10, { 10, 10, 10 } };
}

} // namespace zorek::testing
