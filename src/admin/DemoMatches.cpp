#include "DemoMatches.h"

#include "store/Session.h"
#include "store/TextConversions.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

static void initDemoResource()
{
    Q_INIT_RESOURCE(demo);
}

namespace zorek {

namespace {

using text::UpperCase;

QString number(const QJsonValue& value)
{
    if (value.isString()) {
        return value.toString();
    }
    return text::NumberText(value.toDouble());
}

void setScorers(OpenTable& table, OpenTable::NewRow& row, const QJsonArray& scorers,
    const char* nameColumn, const char* runsColumn)
{
    for (int place = 0; place < 4; ++place) {
        const QString suffix = QString::number(place + 1);
        const Column name = table.column(QString(QString::fromLatin1(nameColumn) + suffix));
        const Column runs = table.column(QString(QString::fromLatin1(runsColumn) + suffix));
        if (place < scorers.size()) {
            const QJsonObject scorer = scorers.at(place).toObject();
            row.set(name, UpperCase(scorer.value(u"name").toString()));
            row.set(runs, number(scorer.value(u"runs")));
        } else {
            row.set(name, QStringLiteral("NIL"));
            row.set(runs, QStringLiteral("Nil"));
        }
    }
}

void setBowlers(
    OpenTable& table, OpenTable::NewRow& row, const QJsonArray& bowlers, const QString& prefix)
{
    for (int place = 0; place < 2 && place < bowlers.size(); ++place) {
        const QJsonObject bowler = bowlers.at(place).toObject();
        const QString suffix = QString::number(place + 1);
        row.set(
            table.column(QString(prefix + suffix)), UpperCase(bowler.value(u"name").toString()));
        row.set(
            table.column(QString(prefix + u'R' + suffix)), number(bowler.value(u"runs_conceded")));
        row.set(table.column(QString(prefix + u'W' + suffix)), number(bowler.value(u"wickets")));
    }
}

} // namespace

QByteArray DemoMatchesJson()
{
    initDemoResource();
    QFile file(QStringLiteral(":/demo/demo-odis.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the demo matches are missing from the program");
    }
    return file.readAll();
}

int StoreDemoMatches(Session& session, const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonArray matches = document.object().value(u"matches").toArray();
    if (matches.isEmpty()) {
        throw std::runtime_error("the demo file holds no matches");
    }
    OpenTable& table = session.matches();

    struct SeriesFacts
    {
        QString winner;
        QString manOfSeries;
        QString finalMatch;
    };
    QHash<QString, SeriesFacts> facts;
    QStringList seriesOrder;
    QHash<QString, std::int64_t> idOfMatch;

    for (const QJsonValue& value : matches) {
        const QJsonObject match = value.toObject();
        const QJsonObject first = match.value(u"batting_first").toObject();
        const QJsonObject second = match.value(u"batting_second").toObject();
        const QString series = UpperCase(match.value(u"series").toString());

        OpenTable::NewRow row = table.addNew();
        row.set(table.column(u"Date"), match.value(u"date").toString());
        row.set(table.column(u"Team1"), UpperCase(first.value(u"team").toString()));
        row.set(table.column(u"Team2"), UpperCase(second.value(u"team").toString()));
        const QString venue = match.value(u"venue").toString();
        row.set(table.column(u"Venue"), venue.isEmpty() ? QStringLiteral("Nil") : venue);
        row.set(table.column(u"Toss"), match.value(u"toss_winner").toString());
        row.set(table.column(u"Decision"), match.value(u"toss_decision").toString());
        row.set(table.column(u"TRuns1"), number(first.value(u"total_runs")));
        row.set(table.column(u"TRuns2"), number(second.value(u"total_runs")));
        row.set(table.column(u"Wkt1"), number(first.value(u"wickets")));
        row.set(table.column(u"Wkt2"), number(second.value(u"wickets")));
        row.set(table.column(u"Ovr1"), number(first.value(u"overs")));
        row.set(table.column(u"Ovr2"), number(second.value(u"overs")));
        setScorers(table, row, first.value(u"top_run_scorers").toArray(), "AP", "APR");
        setScorers(table, row, second.value(u"top_run_scorers").toArray(), "BP", "BPR");
        setBowlers(table, row, first.value(u"top_bowlers").toArray(), QStringLiteral("AB"));
        setBowlers(table, row, second.value(u"top_bowlers").toArray(), QStringLiteral("BB"));
        row.set(table.column(u"RESULT"), match.value(u"result").toString());
        row.set(table.column(u"MAN"), UpperCase(match.value(u"player_of_match").toString()));
        row.set(table.column(u"Series"), series);
        table.append(row);

        const QString matchId = match.value(u"match_id").toString();
        idOfMatch.insert(matchId, std::stoll(table.text(table.column(u"id")).toStdString()));
        if (!facts.contains(series)) {
            seriesOrder.append(series);
        }
        SeriesFacts& seriesFacts = facts[series];
        seriesFacts.winner = UpperCase(match.value(u"series_winner").toString());
        seriesFacts.manOfSeries = UpperCase(match.value(u"player_of_series").toString());
        if (match.value(u"is_series_final").toBool()) {
            seriesFacts.finalMatch = matchId;
        }
    }

    const Column seriesColumn = table.column(u"Series");
    for (const QString& series : std::as_const(seriesOrder)) {
        const SeriesFacts& seriesFacts = facts.value(series);
        table.moveFirst();
        if (table.find(seriesColumn, series)) {
            table.update({ { table.column(u"Player"), seriesFacts.manOfSeries },
                { table.column(u"Win"), seriesFacts.winner } });
        }
        if (!seriesFacts.finalMatch.isEmpty()) {
            table.moveFirst();
            if (table.findId(idOfMatch.value(seriesFacts.finalMatch))) {
                table.update(table.column(u"Final"), QStringLiteral("TRUE"));
            }
        }
    }
    table.moveFirst();
    return static_cast<int>(matches.size());
}

} // namespace zorek
