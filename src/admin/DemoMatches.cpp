#include "DemoMatches.h"

#include "ShippedResources.h"
#include "matches/MatchEntry.h"
#include "store/Session.h"
#include "store/TextConversions.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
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

// The places of one side's top scorers and bowlers, as the entry's boxes.
struct SideBoxes
{
    std::array<QString MatchEntry::*, 8> scorers; // name, runs, name, runs, ...
    std::array<QString MatchEntry::*, 6> bowlers; // name, runs, wickets, name, ...
};

const SideBoxes kFirstSide { { &MatchEntry::Text5, &MatchEntry::Text6, &MatchEntry::Text7,
                                 &MatchEntry::Text8, &MatchEntry::Text9, &MatchEntry::Text10,
                                 &MatchEntry::Text20, &MatchEntry::Text21 },
    { &MatchEntry::Text24, &MatchEntry::Text25, &MatchEntry::Text26, &MatchEntry::Text27,
        &MatchEntry::Text28, &MatchEntry::Text29 } };
const SideBoxes kSecondSide { { &MatchEntry::Text11, &MatchEntry::Text12, &MatchEntry::Text13,
                                  &MatchEntry::Text14, &MatchEntry::Text15, &MatchEntry::Text16,
                                  &MatchEntry::Text22, &MatchEntry::Text23 },
    { &MatchEntry::Text30, &MatchEntry::Text31, &MatchEntry::Text32, &MatchEntry::Text33,
        &MatchEntry::Text34, &MatchEntry::Text35 } };

void fillSide(MatchEntry& entry, const QJsonObject& side, const SideBoxes& boxes)
{
    const QJsonArray scorers = side.value(u"top_run_scorers").toArray();
    for (qsizetype place = 0; place < 4 && place < scorers.size(); ++place) {
        const QJsonObject scorer = scorers.at(place).toObject();
        entry.*boxes.scorers[static_cast<std::size_t>(place * 2)]
            = scorer.value(u"name").toString();
        entry.*boxes.scorers[static_cast<std::size_t>(place * 2 + 1)]
            = number(scorer.value(u"runs"));
    }
    const QJsonArray bowlers = side.value(u"top_bowlers").toArray();
    for (qsizetype place = 0; place < 2 && place < bowlers.size(); ++place) {
        const QJsonObject bowler = bowlers.at(place).toObject();
        const auto base = static_cast<std::size_t>(place * 3);
        entry.*boxes.bowlers[base] = bowler.value(u"name").toString();
        entry.*boxes.bowlers[base + 1] = number(bowler.value(u"runs_conceded"));
        entry.*boxes.bowlers[base + 2] = number(bowler.value(u"wickets"));
    }
}

// The card an operator would type for the match.
MatchEntry entryFor(const QJsonObject& match)
{
    const QJsonObject first = match.value(u"batting_first").toObject();
    const QJsonObject second = match.value(u"batting_second").toObject();
    const QString toss = match.value(u"toss_winner").toString();
    const QString decision = match.value(u"toss_decision").toString();
    const QString firstTeam = first.value(u"team").toString();
    const QString secondTeam = second.value(u"team").toString();

    MatchEntry entry;
    entry.DTPicker1 = match.value(u"date").toString();
    entry.Text1 = firstTeam;
    entry.Text2 = secondTeam;
    entry.Text3 = match.value(u"venue").toString();
    entry.Combo3 = toss;
    entry.TossEntry1 = firstTeam;
    entry.TossEntry2 = secondTeam;
    entry.Combo2 = decision;
    entry.TossWinner = toss;
    entry.TossLoser = toss == firstTeam ? secondTeam : firstTeam;
    entry.Series = match.value(u"series").toString();
    entry.Text4 = number(first.value(u"total_runs"));
    entry.Text17 = number(first.value(u"wickets"));
    entry.Text38 = number(first.value(u"overs"));
    entry.Text18 = number(second.value(u"total_runs"));
    entry.Text19 = number(second.value(u"wickets"));
    entry.Text39 = number(second.value(u"overs"));
    fillSide(entry, first, kFirstSide);
    fillSide(entry, second, kSecondSide);
    entry.Text36 = match.value(u"result").toString();
    entry.Text37 = match.value(u"player_of_match").toString();
    return entry;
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
