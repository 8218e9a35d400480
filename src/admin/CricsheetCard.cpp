#include "CricsheetCard.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace zorek {

namespace {

// The dismissals a scorecard credits to the bowler; every other kind (run out,
// hit the ball twice, obstructing the field, retirements, ...) is not his.
bool creditedToBowler(const QString& kind)
{
    static const QStringList bowlers
        = { QStringLiteral("bowled"), QStringLiteral("caught"), QStringLiteral("caught and bowled"),
              QStringLiteral("lbw"), QStringLiteral("stumped"), QStringLiteral("hit wicket") };
    return bowlers.contains(kind);
}

bool isWicket(const QString& kind)
{
    return kind != QStringLiteral("retired hurt") && kind != QStringLiteral("retired not out");
}

QString oversText(int legalBalls)
{
    const int overs = legalBalls / 6;
    const int balls = legalBalls % 6;
    return balls == 0 ? QString::number(overs)
                      : QString::number(overs) + u'.' + QString::number(balls);
}

struct Batter
{
    QString name;
    int runs = 0;
    int order = 0;
};

struct Bowler
{
    QString name;
    int wickets = 0;
    int conceded = 0;
    int order = 0;
};

// Players in the order they first appear, found by name in constant time (a
// hostile file may name thousands).
template<typename Entry> struct Roster
{
    std::vector<Entry> entries;
    QHash<QString, std::size_t> index;
};

struct InningsTally
{
    QString team;
    int runs = 0;
    int wickets = 0;
    int legalBalls = 0;
    Roster<Batter> batters; // in batting order
    Roster<Bowler> bowlers; // of the fielding side, in bowling order
};

template<typename Entry> Entry& entryFor(Roster<Entry>& roster, const QString& name)
{
    const auto it = roster.index.constFind(name);
    if (it != roster.index.constEnd()) {
        return roster.entries[*it];
    }
    Entry added;
    added.name = name;
    added.order = static_cast<int>(roster.entries.size());
    roster.index.insert(name, roster.entries.size());
    roster.entries.push_back(added);
    return roster.entries.back();
}

// The overs the umpires ended after more or fewer than six legal balls; the
// scorers count each as one whole over.
QSet<int> miscountedOvers(const QJsonObject& innings)
{
    QSet<int> overs;
    const QJsonObject miscounted = innings.value(u"miscounted_overs").toObject();
    for (auto it = miscounted.begin(); it != miscounted.end(); ++it) {
        bool isNumber = false;
        const int over = it.key().toInt(&isNumber);
        if (isNumber) {
            overs.insert(over);
        }
    }
    return overs;
}

InningsTally tally(const QJsonObject& innings)
{
    InningsTally t;
    t.team = innings.value(u"team").toString();
    const QSet<int> miscounted = miscountedOvers(innings);
    for (const QJsonValue& overValue : innings.value(u"overs").toArray()) {
        const QJsonObject over = overValue.toObject();
        const int legalBefore = t.legalBalls;
        for (const QJsonValue& value : over.value(u"deliveries").toArray()) {
            const QJsonObject delivery = value.toObject();
            const QJsonObject runs = delivery.value(u"runs").toObject();
            const QJsonObject extras = delivery.value(u"extras").toObject();
            const int offBat = runs.value(u"batter").toInt(runs.value(u"batsman").toInt());
            const int wides = extras.value(u"wides").toInt();
            const int noBalls = extras.value(u"noballs").toInt();
            t.runs += runs.value(u"total").toInt();
            if (wides == 0 && noBalls == 0) {
                ++t.legalBalls;
            }
            const QString batterName
                = delivery.value(u"batter").toString(delivery.value(u"batsman").toString());
            entryFor(t.batters, batterName).runs += offBat;
            entryFor(t.batters, delivery.value(u"non_striker").toString());
            Bowler& bowler = entryFor(t.bowlers, delivery.value(u"bowler").toString());
            bowler.conceded += offBat + wides + noBalls;
            QJsonArray wickets = delivery.value(u"wickets").toArray();
            if (delivery.contains(u"wicket")) {
                wickets.append(delivery.value(u"wicket")); // format 1.0's single wicket
            }
            for (const QJsonValue& w : wickets) {
                const QString kind = w.toObject().value(u"kind").toString();
                if (isWicket(kind)) {
                    ++t.wickets;
                }
                if (creditedToBowler(kind)) {
                    ++bowler.wickets;
                }
                entryFor(t.batters, w.toObject().value(u"player_out").toString());
            }
        }
        if (miscounted.contains(over.value(u"over").toInt(-1))) {
            t.legalBalls = legalBefore + 6;
        }
    }
    return t;
}

int inningsRuns(const QJsonObject& innings)
{
    int runs = 0;
    for (const QJsonValue& over : innings.value(u"overs").toArray()) {
        for (const QJsonValue& delivery : over.toObject().value(u"deliveries").toArray()) {
            runs += delivery.toObject().value(u"runs").toObject().value(u"total").toInt();
        }
    }
    return runs;
}

std::vector<ScorerFact> topScorers(std::vector<Batter> batters)
{
    std::stable_sort(batters.begin(), batters.end(),
        [](const Batter& a, const Batter& b) { return a.runs > b.runs; });
    std::vector<ScorerFact> top;
    for (std::size_t i = 0; i < batters.size() && i < 4; ++i) {
        top.push_back({ batters[i].name, QString::number(batters[i].runs) });
    }
    return top;
}

std::vector<BowlerFact> topBowlers(std::vector<Bowler> bowlers)
{
    std::stable_sort(bowlers.begin(), bowlers.end(), [](const Bowler& a, const Bowler& b) {
        return a.wickets != b.wickets ? a.wickets > b.wickets : a.conceded < b.conceded;
    });
    std::vector<BowlerFact> top;
    for (std::size_t i = 0; i < bowlers.size() && i < 2; ++i) {
        top.push_back({ bowlers[i].name, QString::number(bowlers[i].conceded),
            QString::number(bowlers[i].wickets) });
    }
    return top;
}

QString plural(int count, const char* one, const char* many)
{
    return QString::number(count) + u' ' + QString::fromLatin1(count == 1 ? one : many);
}

QString seriesName(const QJsonObject& info)
{
    QString name = info.value(u"event").toObject().value(u"name").toString().trimmed();
    QString season = info.value(u"season").toVariant().toString();
    if (name.isEmpty()) {
        QStringList teams;
        for (const QJsonValue& team : info.value(u"teams").toArray()) {
            teams.append(team.toString());
        }
        name = teams.join(QStringLiteral(" v ")) + QStringLiteral(" ODI Series");
    }
    static const QRegularExpression year(QStringLiteral("\\b(18|19|20)\\d\\d\\b"));
    if (!season.isEmpty() && !year.match(name).hasMatch()) {
        name += u' ' + season;
    }
    return name;
}

CricsheetCard skip(const char* reason)
{
    return { std::nullopt, QString::fromLatin1(reason) };
}

} // namespace

QString CricsheetResultText(
    const QJsonObject& outcome, const QString& teamSuffix, const ResultContext& context)
{
    QString text;
    const QString result = outcome.value(u"result").toString();
    if (result == QStringLiteral("tie")) {
        text = QStringLiteral("Match tied");
        // Decided by a super over (or, before there were super overs, a one-over
        // eliminator): the scorecard names who won it.
        const QString eliminator = outcome.value(u"eliminator").toString();
        if (!eliminator.isEmpty()) {
            if (!context.superOverRuns) {
                text += QStringLiteral(" (") + eliminator + teamSuffix
                    + QStringLiteral(" won the one-over eliminator)");
            } else {
                const bool tiedAgain
                    = context.superOverRuns->first == context.superOverRuns->second;
                text += QStringLiteral(" (") + eliminator + teamSuffix
                    + QStringLiteral(" won the Super Over")
                    + (tiedAgain ? QStringLiteral(" on boundary count") : QString()) + u')';
            }
        }
    } else if (result == QStringLiteral("no result")) {
        text = QStringLiteral("No result");
    } else if (result == QStringLiteral("draw")) {
        text = QStringLiteral("Match drawn");
    } else if (outcome.contains(u"winner")) {
        text = outcome.value(u"winner").toString() + teamSuffix + QStringLiteral(" won");
        const QJsonObject by = outcome.value(u"by").toObject();
        if (by.contains(u"runs")) {
            text += QStringLiteral(" by ") + plural(by.value(u"runs").toInt(), "run", "runs");
        } else if (by.contains(u"wickets")) {
            text += QStringLiteral(" by ")
                + plural(by.value(u"wickets").toInt(), "wicket", "wickets");
        }
    }
    QString method = outcome.value(u"method").toString();
    // Duckworth-Lewis became Duckworth-Lewis-Stern on 1 November 2014; a revised
    // target means the method set it even where the outcome does not say so.
    const bool duckworthLewis = method == QStringLiteral("D/L") || method == QStringLiteral("DLS")
        || (method.isEmpty() && context.revisedTarget && outcome.contains(u"winner"));
    if (duckworthLewis && context.date.isValid()) {
        method = context.date >= QDate(2014, 11, 1) ? QStringLiteral("DLS") : QStringLiteral("D/L");
    } else if (duckworthLewis && method.isEmpty()) {
        method = QStringLiteral("D/L");
    }
    if (!method.isEmpty() && !text.isEmpty()) {
        text += QStringLiteral(" (") + method
            + (method == QStringLiteral("Awarded") ? QString() : QStringLiteral(" method")) + u')';
    }
    return text;
}

CricsheetCard CardFromCricsheet(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return { std::nullopt,
            QStringLiteral("not a JSON file: ") + error.errorString() + QStringLiteral(" at byte ")
                + QString::number(error.offset),
            0 };
    }
    if (!document.isObject()) {
        return skip("not a JSON file");
    }
    const QJsonObject root = document.object();
    const QJsonObject info = root.value(u"info").toObject();
    if (info.isEmpty() || !root.contains(u"innings")) {
        return skip("not a Cricsheet match");
    }
    if (info.value(u"match_type").toString() != QStringLiteral("ODI")) {
        return skip("not an ODI");
    }
    std::vector<QJsonObject> innings;
    std::vector<QJsonObject> superOvers;
    for (const QJsonValue& value : root.value(u"innings").toArray()) {
        const QJsonObject one = value.toObject();
        (one.value(u"super_over").toBool() ? superOvers : innings).push_back(one);
    }
    if (innings.size() < 2) {
        return skip("one innings only");
    }
    const QJsonArray players = info.value(u"player_of_match").toArray();
    const QJsonArray teams = info.value(u"teams").toArray();
    const QDate date
        = QDate::fromString(info.value(u"dates").toArray().at(0).toString(), Qt::ISODate);
    if (teams.size() != 2 || !date.isValid()) {
        return skip("no date or no two teams");
    }
    // Women's ODIs are kept apart from the men's teams of the same country.
    const QString suffix = info.value(u"gender").toString() == QStringLiteral("female")
        ? QStringLiteral(" Women")
        : QString();

    const InningsTally first = tally(innings[0]);
    const InningsTally second = tally(innings[1]);
    CardFacts facts;
    facts.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    facts.venue = info.value(u"venue").toString();
    const QJsonObject toss = info.value(u"toss").toObject();
    facts.tossWinner = toss.value(u"winner").toString() + suffix;
    facts.decision = toss.value(u"decision").toString() == QStringLiteral("bat")
        ? QStringLiteral("Elected to Bat first")
        : QStringLiteral("Elected to Bowl first");
    facts.series = seriesName(info);
    ResultContext context;
    context.date = date;
    const QJsonObject target = innings[1].value(u"target").toObject();
    context.revisedTarget
        = target.contains(u"runs") && target.value(u"runs").toInt() != first.runs + 1;
    if (superOvers.size() >= 2) {
        // The last pair of super overs decided it.
        context.superOverRuns
            = { inningsRuns(superOvers[superOvers.size() - 2]), inningsRuns(superOvers.back()) };
    }
    facts.result = CricsheetResultText(info.value(u"outcome").toObject(), suffix, context);
    // No player of the match named (a no result, or simply not recorded): the
    // system's own mark for an empty name, which the name lists never offer.
    facts.playerOfMatch = players.isEmpty() ? QStringLiteral("NIL") : players.at(0).toString();
    const auto side = [&](const InningsTally& batting, const InningsTally& bowling) {
        InningsFacts facts;
        facts.team = batting.team + suffix;
        facts.runs = QString::number(batting.runs);
        facts.wickets = QString::number(batting.wickets);
        facts.overs = oversText(batting.legalBalls);
        facts.scorers = topScorers(batting.batters.entries);
        // A side's bowlers bowled in the other side's innings.
        facts.bowlers = topBowlers(bowling.bowlers.entries);
        return facts;
    };
    facts.first = side(first, second);
    facts.second = side(second, first);
    if (facts.result.isEmpty()) {
        return skip("no result recorded");
    }
    return { facts, {}, info.value(u"event").toObject().value(u"match_number").toInt() };
}

} // namespace zorek
