#include "CricsheetCard.h"

#include "CricsheetFields.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorek {

using cricsheet::BadField;
using cricsheet::Fields;
using cricsheet::Place;
using cricsheet::Utf16;

struct CricsheetReader::Parser
{
    simdjson::dom::parser parser;
};

namespace {

enum class Dismissal
{
    Bowlers, // bowled, caught, caught and bowled, lbw, stumped, hit wicket
    Others, // run out and the rare ways out: a wicket, not the bowler's
    NotOut, // retired hurt or not out: no wicket at all
};

std::optional<Dismissal> dismissalOf(std::string_view kind)
{
    static constexpr std::array<std::string_view, 6> bowlers
        = { "bowled", "caught", "caught and bowled", "lbw", "stumped", "hit wicket" };
    static constexpr std::array<std::string_view, 6> others = { "run out", "retired out",
        "obstructing the field", "hit the ball twice", "handled the ball", "timed out" };
    if (std::find(bowlers.begin(), bowlers.end(), kind) != bowlers.end()) {
        return Dismissal::Bowlers;
    }
    if (std::find(others.begin(), others.end(), kind) != others.end()) {
        return Dismissal::Others;
    }
    if (kind == "retired hurt" || kind == "retired not out") {
        return Dismissal::NotOut;
    }
    return std::nullopt;
}

QString oversText(std::int64_t legalBalls)
{
    const std::int64_t overs = legalBalls / 6;
    const std::int64_t balls = legalBalls % 6;
    return balls == 0 ? QString::number(overs)
                      : QString::number(overs) + u'.' + QString::number(balls);
}

// A player's figures in one innings; the name stays in the parsed file until the
// card is made.
struct Batter
{
    std::string_view name;
    std::int64_t runs = 0;
};

struct Bowler
{
    std::string_view name;
    std::int64_t wickets = 0;
    std::int64_t conceded = 0;
};

// Players in the order they first appear, found by name in constant time (a
// hostile file may name thousands).
template<typename Entry> struct Roster
{
    std::vector<Entry> entries;
    std::unordered_map<std::string_view, std::size_t> index;

    Entry& operator[](std::string_view name)
    {
        const auto [it, added] = index.try_emplace(name, entries.size());
        if (added) {
            entries.push_back(Entry { name });
        }
        return entries[it->second];
    }
};

struct InningsTally
{
    QString team;
    std::int64_t runs = 0;
    std::int64_t wickets = 0;
    std::int64_t legalBalls = 0;
    Roster<Batter> batters; // in batting order
    Roster<Bowler> bowlers; // of the fielding side, in bowling order
    std::optional<std::int64_t> target; // the runs the side chased
};

// Deliveries carry at most ten runs off the bat and ten extras; anything more is
// not a real ball.
constexpr std::int64_t kMostRuns = 10;
constexpr std::int64_t kMostOvers = 1000;

std::string_view batterOf(const Fields& delivery)
{
    // Format 1.0 named the striker "batsman".
    if (const auto name = delivery.text("batter")) {
        return *name;
    }
    return delivery.requiredText("batsman");
}

void tallyWicket(InningsTally& t, Bowler& bowler, const Fields& wicket)
{
    const std::string_view kind = wicket.requiredText("kind");
    const auto dismissal = dismissalOf(kind);
    if (!dismissal) {
        wicket.refuse("kind", "is not a known kind of dismissal");
    }
    if (*dismissal != Dismissal::NotOut) {
        ++t.wickets;
    }
    if (*dismissal == Dismissal::Bowlers) {
        ++bowler.wickets;
    }
    t.batters[wicket.requiredText("player_out")];
}

void tallyDelivery(InningsTally& t, const Fields& delivery)
{
    const std::string_view batter = batterOf(delivery);
    const std::string_view nonStriker = delivery.requiredText("non_striker");
    const std::string_view bowlerName = delivery.requiredText("bowler");
    const auto runs = delivery.object("runs");
    if (!runs) {
        delivery.refuse("runs", "is missing");
    }
    std::int64_t offBat = 0;
    if (const auto value = runs->wholeNumber("batter", 0, kMostRuns)) {
        offBat = *value;
    } else if (const auto old = runs->wholeNumber("batsman", 0, kMostRuns)) {
        offBat = *old;
    }
    runs->wholeNumber("extras", 0, kMostRuns);
    const auto total = runs->wholeNumber("total", 0, 2 * kMostRuns);
    if (!total) {
        runs->refuse("total", "is missing");
    }
    std::int64_t wides = 0;
    std::int64_t noBalls = 0;
    if (const auto extras = delivery.object("extras")) {
        wides = extras->wholeNumber("wides", 0, kMostRuns).value_or(0);
        noBalls = extras->wholeNumber("noballs", 0, kMostRuns).value_or(0);
        for (const char* other : { "byes", "legbyes", "penalty" }) {
            extras->wholeNumber(other, 0, kMostRuns);
        }
    }

    t.runs += *total;
    if (wides == 0 && noBalls == 0) {
        ++t.legalBalls;
    }
    t.batters[batter].runs += offBat;
    t.batters[nonStriker];
    Bowler& bowler = t.bowlers[bowlerName];
    bowler.conceded += offBat + wides + noBalls;

    if (const auto wickets = delivery.array("wickets")) {
        std::size_t number = 0;
        for (const simdjson::dom::element value : *wickets) {
            simdjson::dom::object wicket;
            if (value.get_object().get(wicket) != simdjson::SUCCESS) {
                delivery.refuse("wickets[" + std::to_string(number) + ']', "is not an object");
            }
            tallyWicket(t, bowler,
                Fields(wicket, delivery.place(), "wickets[" + std::to_string(number) + "]."));
            ++number;
        }
    }
    if (const auto wicket = delivery.object("wicket")) { // format 1.0's single wicket
        tallyWicket(t, bowler, *wicket);
    }
}

// The overs the umpires ended after more or fewer than six legal balls; the
// scorers count each as one whole over.
std::vector<std::int64_t> miscountedOvers(const Fields& innings)
{
    std::vector<std::int64_t> overs;
    if (const auto miscounted = innings.object("miscounted_overs")) {
        for (const auto field : miscounted->members()) {
            bool isNumber = false;
            const int over = Utf16(field.key).toInt(&isNumber);
            if (isNumber) {
                overs.push_back(over);
            }
        }
    }
    return overs;
}

InningsTally tally(const Fields& innings)
{
    InningsTally t;
    t.team = Utf16(innings.requiredText("team"));
    if (const auto target = innings.object("target")) {
        t.target = target->wholeNumber("runs", 0, 100000);
    }
    const std::vector<std::int64_t> miscounted = miscountedOvers(innings);
    const auto overs = innings.array("overs");
    if (!overs) {
        return t;
    }
    Place place = innings.place();
    for (const simdjson::dom::element overValue : *overs) {
        ++place.over;
        place.ball = 0;
        simdjson::dom::object overObject;
        if (overValue.get_object().get(overObject) != simdjson::SUCCESS) {
            innings.refuse("overs[" + std::to_string(place.over - 1) + ']', "is not an object");
        }
        const Fields over(overObject, place);
        const std::int64_t number = over.wholeNumber("over", 0, kMostOvers).value_or(-1);
        const std::int64_t legalBefore = t.legalBalls;
        const auto deliveries = over.array("deliveries");
        if (!deliveries) {
            over.refuse("deliveries", "is missing");
        }
        for (const simdjson::dom::element value : *deliveries) {
            ++place.ball;
            simdjson::dom::object delivery;
            if (value.get_object().get(delivery) != simdjson::SUCCESS) {
                over.refuse(
                    "deliveries[" + std::to_string(place.ball - 1) + ']', "is not an object");
            }
            tallyDelivery(t, Fields(delivery, place));
        }
        if (std::find(miscounted.begin(), miscounted.end(), number) != miscounted.end()) {
            t.legalBalls = legalBefore + 6;
        }
    }
    return t;
}

template<typename Entry, typename Better>
std::vector<Entry> best(std::vector<Entry> entries, std::size_t count, Better better)
{
    std::stable_sort(entries.begin(), entries.end(), better);
    entries.resize(std::min(entries.size(), count));
    return entries;
}

std::vector<ScorerFact> topScorers(const std::vector<Batter>& batters)
{
    std::vector<ScorerFact> top;
    for (const Batter& batter :
        best(batters, 4, [](const Batter&a, const Batter&b) { return a.runs > b.runs; })) {
        top.push_back({ Utf16(batter.name), QString::number(batter.runs) });
    }
    return top;
}

std::vector<BowlerFact> topBowlers(const std::vector<Bowler>& bowlers)
{
    std::vector<BowlerFact> top;
    for (const Bowler& bowler : best(bowlers, 2, [](const Bowler&a, const Bowler&b) {
             return a.wickets != b.wickets ? a.wickets > b.wickets : a.conceded < b.conceded;
         })) {
        top.push_back({ Utf16(bowler.name), QString::number(bowler.conceded),
            QString::number(bowler.wickets) });
    }
    return top;
}

QString plural(int count, const char* one, const char* many)
{
    return QString::number(count) + u' ' + QString::fromLatin1(count == 1 ? one : many);
}

// The season is a text ("2010/11") or a year as a number (2011).
QString seasonOf(const Fields& info)
{
    const auto season = info.element("season");
    if (!season) {
        return {};
    }
    std::int64_t year = 0;
    if (season->get_int64().get(year) == simdjson::SUCCESS && year >= 1800 && year <= 9999) {
        return QString::number(year);
    }
    return Utf16(info.textIn(*season, "season"));
}

QStringList teamsOf(const Fields& info)
{
    QStringList teams;
    if (const auto list = info.array("teams")) {
        std::size_t number = 0;
        for (const simdjson::dom::element team : *list) {
            teams.append(Utf16(info.textIn(team, "teams[" + std::to_string(number++) + ']')));
        }
    }
    return teams;
}

QString seriesName(const Fields& info, const QStringList& teams)
{
    QString name;
    if (const auto event = info.object("event")) {
        name = Utf16(event->text("name").value_or(std::string_view())).trimmed();
    }
    if (name.isEmpty()) {
        name = teams.join(QStringLiteral(" v ")) + QStringLiteral(" ODI Series");
    }
    const QString season = seasonOf(info);
    static const QRegularExpression year(QStringLiteral("\\b(18|19|20)\\d\\d\\b"));
    if (!season.isEmpty() && !year.match(name).hasMatch()) {
        name += u' ' + season;
    }
    return name;
}

CricsheetOutcome outcomeOf(const Fields& info)
{
    CricsheetOutcome outcome;
    const auto fields = info.object("outcome");
    if (!fields) {
        return outcome;
    }
    outcome.result = Utf16(fields->text("result").value_or(std::string_view()));
    outcome.winner = Utf16(fields->text("winner").value_or(std::string_view()));
    outcome.method = Utf16(fields->text("method").value_or(std::string_view()));
    outcome.eliminator = Utf16(fields->text("eliminator").value_or(std::string_view()));
    if (const auto by = fields->object("by")) {
        if (const auto runs = by->wholeNumber("runs", 0, 100000)) {
            outcome.byRuns = static_cast<int>(*runs);
        }
        if (const auto wickets = by->wholeNumber("wickets", 0, 10)) {
            outcome.byWickets = static_cast<int>(*wickets);
        }
    }
    return outcome;
}

QString decisionOf(const Fields& toss)
{
    const auto decision = toss.text("decision");
    if (decision == "bat") {
        return QStringLiteral("Elected to Bat first");
    }
    if (decision == "field") {
        return QStringLiteral("Elected to Bowl first");
    }
    toss.refuse("decision", "is neither \"bat\" nor \"field\"");
}

CricsheetCard skip(const QString& reason)
{
    return { std::nullopt, reason, 0 };
}

// A file the fast parser refuses is parsed once more to say where it goes wrong.
QString parseFailure(const QByteArray& json, simdjson::error_code code)
{
    QJsonParseError error {};
    QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("not a JSON file: ") + error.errorString()
            + QStringLiteral(" at byte ") + QString::number(error.offset);
    }
    return QStringLiteral("not a JSON file: ") + QString::fromUtf8(simdjson::error_message(code));
}

CricsheetCard cardOf(simdjson::dom::element document)
{
    simdjson::dom::object root;
    if (document.get_object().get(root) != simdjson::SUCCESS) {
        return skip(QStringLiteral("not a JSON file"));
    }
    const Fields file(root, {});
    simdjson::dom::object infoObject;
    simdjson::dom::array inningsList;
    if (root.at_key("info").get(infoObject) != simdjson::SUCCESS
        || root.at_key("innings").get(inningsList) != simdjson::SUCCESS) {
        return skip(QStringLiteral("not a Cricsheet match"));
    }
    const Fields info(infoObject, {}, "info.");
    if (info.text("match_type") != "ODI") {
        return skip(QStringLiteral("not an ODI"));
    }

    std::vector<Fields> innings;
    std::vector<Fields> superOvers;
    int number = 0;
    for (const simdjson::dom::element value : inningsList) {
        simdjson::dom::object one;
        const Place place { ++number, 0, 0 };
        if (value.get_object().get(one) != simdjson::SUCCESS) {
            file.refuse("innings[" + std::to_string(number - 1) + ']', "is not an object");
        }
        const Fields fields(one, place);
        (fields.flag("super_over").value_or(false) ? superOvers : innings).push_back(fields);
    }
    if (innings.size() < 2) {
        return skip(QStringLiteral("one innings only"));
    }
    const QStringList teams = teamsOf(info);
    QDate date;
    simdjson::dom::element firstDate;
    if (const auto dates = info.array("dates");
        dates && dates->at(0).get(firstDate) == simdjson::SUCCESS) {
        date = QDate::fromString(Utf16(info.textIn(firstDate, "dates[0]")), Qt::ISODate);
    }
    if (teams.size() != 2 || !date.isValid()) {
        return skip(QStringLiteral("no date or no two teams"));
    }
    // Women's ODIs are kept apart from the men's teams of the same country.
    const QString suffix = info.text("gender") == "female" ? QStringLiteral(" Women") : QString();

    const InningsTally first = tally(innings[0]);
    const InningsTally second = tally(innings[1]);
    CardFacts facts;
    facts.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    facts.venue = Utf16(info.text("venue").value_or(std::string_view()));
    const auto toss = info.object("toss");
    if (!toss) {
        info.refuse("toss", "is missing");
    }
    facts.tossWinner = Utf16(toss->requiredText("winner")) + suffix;
    facts.decision = decisionOf(*toss);
    facts.series = seriesName(info, teams);

    ResultContext context;
    context.date = date;
    context.revisedTarget = second.target && *second.target != first.runs + 1;
    if (superOvers.size() >= 2) {
        // The last pair of super overs decided it.
        const InningsTally last = tally(superOvers.back());
        const InningsTally before = tally(superOvers[superOvers.size() - 2]);
        context.superOverRuns = { static_cast<int>(before.runs), static_cast<int>(last.runs) };
    }
    facts.result = CricsheetResultText(outcomeOf(info), suffix, context);
    // No player of the match named (a no result, or simply not recorded): the
    // system's own mark for an empty name, which the name lists never offer.
    facts.playerOfMatch = QStringLiteral("NIL");
    simdjson::dom::element player;
    if (const auto players = info.array("player_of_match");
        players && players->at(0).get(player) == simdjson::SUCCESS) {
        facts.playerOfMatch = Utf16(info.textIn(player, "player_of_match[0]"));
    }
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
        return skip(QStringLiteral("no result recorded"));
    }
    int matchNumber = 0;
    if (const auto event = info.object("event")) {
        matchNumber = static_cast<int>(event->wholeNumber("match_number", 0, 1000000).value_or(0));
    }
    return { facts, {}, matchNumber };
}

} // namespace

CricsheetReader::CricsheetReader()
    : m_parser(std::make_unique<Parser>())
{ }

CricsheetReader::~CricsheetReader() = default;

CricsheetCard CricsheetReader::read(const QByteArray& json)
{
    simdjson::dom::element document;
    const simdjson::error_code code
        = m_parser->parser.parse(json.constData(), static_cast<std::size_t>(json.size()))
              .get(document);
    if (code != simdjson::SUCCESS) {
        return skip(parseFailure(json, code));
    }
    try {
        return cardOf(document);
    } catch (const BadField& bad) {
        return skip(bad.reason);
    }
}

CricsheetCard CardFromCricsheet(const QByteArray& json)
{
    return CricsheetReader().read(json);
}

QString CricsheetResultText(
    const CricsheetOutcome& outcome, const QString& teamSuffix, const ResultContext& context)
{
    QString text;
    if (outcome.result == QStringLiteral("tie")) {
        text = QStringLiteral("Match tied");
        // Decided by a super over (or, before there were super overs, a one-over
        // eliminator): the scorecard names who won it.
        if (!outcome.eliminator.isEmpty()) {
            if (!context.superOverRuns) {
                text += QStringLiteral(" (") + outcome.eliminator + teamSuffix
                    + QStringLiteral(" won the one-over eliminator)");
            } else {
                const bool tiedAgain
                    = context.superOverRuns->first == context.superOverRuns->second;
                text += QStringLiteral(" (") + outcome.eliminator + teamSuffix
                    + QStringLiteral(" won the Super Over")
                    + (tiedAgain ? QStringLiteral(" on boundary count") : QString()) + u')';
            }
        }
    } else if (outcome.result == QStringLiteral("no result")) {
        text = QStringLiteral("No result");
    } else if (outcome.result == QStringLiteral("draw")) {
        text = QStringLiteral("Match drawn");
    } else if (!outcome.winner.isEmpty()) {
        text = outcome.winner + teamSuffix + QStringLiteral(" won");
        if (outcome.byRuns) {
            text += QStringLiteral(" by ") + plural(*outcome.byRuns, "run", "runs");
        } else if (outcome.byWickets) {
            text += QStringLiteral(" by ") + plural(*outcome.byWickets, "wicket", "wickets");
        }
    }
    QString method = outcome.method;
    // Duckworth-Lewis became Duckworth-Lewis-Stern on 1 November 2014; a revised
    // target means the method set it even where the outcome does not say so.
    const bool duckworthLewis = method == QStringLiteral("D/L") || method == QStringLiteral("DLS")
        || (method.isEmpty() && context.revisedTarget && !outcome.winner.isEmpty());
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

} // namespace zorek
