#include "DemoMatches.h"

#include "CardFacts.h"
#include "ShippedResources.h"
#include "matches/MatchEntry.h"
#include "store/MatchColumns.h"
#include "store/Session.h"
#include "store/TextConversions.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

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

InningsFacts inningsFacts(const QJsonObject& side)
{
    InningsFacts innings;
    innings.team = side.value(u"team").toString();
    innings.runs = number(side.value(u"total_runs"));
    innings.wickets = number(side.value(u"wickets"));
    innings.overs = number(side.value(u"overs"));
    for (const QJsonValue& value : side.value(u"top_run_scorers").toArray()) {
        const QJsonObject scorer = value.toObject();
        innings.scorers.push_back(
            { scorer.value(u"name").toString(), number(scorer.value(u"runs")) });
    }
    for (const QJsonValue& value : side.value(u"top_bowlers").toArray()) {
        const QJsonObject bowler = value.toObject();
        innings.bowlers.push_back({ bowler.value(u"name").toString(),
            number(bowler.value(u"runs_conceded")), number(bowler.value(u"wickets")) });
    }
    return innings;
}

// The card an operator would type for the match.
MatchEntry entryFor(const QJsonObject& match)
{
    CardFacts facts;
    facts.date = match.value(u"date").toString();
    facts.venue = match.value(u"venue").toString();
    facts.tossWinner = match.value(u"toss_winner").toString();
    facts.decision = match.value(u"toss_decision").toString();
    facts.series = match.value(u"series").toString();
    facts.result = match.value(u"result").toString();
    facts.playerOfMatch = match.value(u"player_of_match").toString();
    facts.first = inningsFacts(match.value(u"batting_first").toObject());
    facts.second = inningsFacts(match.value(u"batting_second").toObject());
    return EntryFromFacts(facts);
}

} // namespace

QByteArray DemoMatchesJson()
{
    InitShippedResources();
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
    const MatchColumns columns(table);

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
        const QString series = UpperCase(match.value(u"series").toString());

        MatchEntry entry = entryFor(match);
        if (const auto failure = CheckMatchEntry(entry)) {
            throw std::runtime_error("demo match "
                + match.value(u"match_id").toString().toStdString()
                + " is not a valid card: " + failure->message.toStdString());
        }
        StoreMatchEntry(entry, table);

        const QString matchId = match.value(u"match_id").toString();
        idOfMatch.insert(matchId, std::stoll(table.text(columns.id()).toStdString()));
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

    const Column seriesColumn = columns.series();
    for (const QString& series : std::as_const(seriesOrder)) {
        const SeriesFacts& seriesFacts = facts.value(series);
        table.moveFirst();
        if (table.find(seriesColumn, series)) {
            table.update({ { columns.manOfSeries(), seriesFacts.manOfSeries },
                { columns.winner(), seriesFacts.winner } });
        }
        if (!seriesFacts.finalMatch.isEmpty()) {
            table.moveFirst();
            if (table.findId(idOfMatch.value(seriesFacts.finalMatch))) {
                table.update(columns.final(), QStringLiteral("TRUE"));
            }
        }
    }
    table.moveFirst();
    return static_cast<int>(matches.size());
}

} // namespace zorek
