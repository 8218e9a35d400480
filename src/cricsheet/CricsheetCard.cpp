/*
 * Turns the JSON of one Cricsheet match into a card, or into a reason for skipping it. read()
 * parses the text and hands it to cardOf, which checks that the match qualifies, tallies its
 * innings, tests them for coherence and then builds the facts, the result text and the scorecard.
 * A field that cannot be used raises BadField, which read() turns into the skip reason. playedAt()
 * takes a shorter path through the same parser and gathers just the date, match number and
 * revision.
 */
#include "CricsheetCard.h"

#include "CricsheetCoherence.h"
#include "CricsheetFields.h"
#include "CricsheetInnings.h"
#include "CricsheetScorecard.h"
#include "store/TextConversions.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorek {

using cricsheet::BadField;
using cricsheet::Batter;
using cricsheet::Bowler;
using cricsheet::Fields;
using cricsheet::InningsTally;
using cricsheet::Place;
using cricsheet::Utf16;

// Kept from one file to the next so that simdjson can reuse its buffers. The parsed elements live
// in the parser and become invalid with its next parse, so a reader handles one file at a time.
struct CricsheetReader::Parser
{
    simdjson::dom::parser parser;
};

namespace {

// Sorts its own copy and keeps the front. The sort is stable, so equals stay in their given order:
// runs of 40, 75, 40, 12 and 60 with a count of 4 give 75, 60, 40, 40, with the earlier 40 ahead.
// A shorter list is returned whole.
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

// More wickets rank first, and fewer runs conceded decide between equals: 3 for 40 comes before 2
// for 10, and 3 for 25 before 3 for 40.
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

// Takes the singular for exactly 1, so 0 gives "0 runs".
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
    // A text fails get_int64 and goes on to textIn, as does a number outside this range.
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
            // The index goes into the field's path, "teams[0]" for the first, so that a refusal
            // can name the entry.
            teams.append(Utf16(info.nameIn(team, "teams[" + std::to_string(number++) + ']')));
        }
    }
    return teams;
}

// Uses the event's name, or the two teams when there is none. The season is added only if the name
// holds no year from 1800 to 2099: "World Cup" with season "2010/11" becomes "World Cup 2010/11",
// while "World Cup 2011" stays as it is.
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

// Missing fields stay empty or unset. An outcome with neither a known result nor a winner yields
// an empty result text, for which cardOf skips the match.
CricsheetOutcome outcomeOf(const Fields& info)
{
    CricsheetOutcome outcome;
    const auto fields = info.object("outcome");
    if (!fields) {
        return outcome;
    }
    outcome.result = Utf16(fields->text("result").value_or(std::string_view()));
    outcome.winner = Utf16(fields->name("winner").value_or(std::string_view()));
    outcome.method = Utf16(fields->text("method").value_or(std::string_view()));
    outcome.eliminator = Utf16(fields->name("eliminator").value_or(std::string_view()));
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
    // Also reached when the decision is missing. refuse does not return, which is why no value
    // follows.
    toss.refuse("decision", "is neither \"bat\" nor \"field\"");
}

// A card without facts marks the file as skipped; the match number of 0 and the empty scorecard
// are fillers.
CricsheetCard skip(const QString& reason)
{
    return { std::nullopt, reason, 0, {} };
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
    // The two parsers need not agree: where Qt accepts the text, simdjson's own message is used,
    // without a position.
    return QStringLiteral("not a JSON file: ") + QString::fromUtf8(simdjson::error_message(code));
}

// Tests what rules a match out before it tallies anything, so files of other match types are
// turned away early. Returns a skip for matches that do not belong in the record and lets BadField
// pass to the caller for fields that cannot be used.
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

    // Super overs stand in the same list as the innings. They are kept apart so that they neither
    // count as a side's innings nor add to its total.
    std::vector<Fields> innings;
    std::vector<Fields> superOvers;
    int number = 0;
    for (const simdjson::dom::element value : inningsList) {
        simdjson::dom::object one;
        // Places count from 1, the path in the message below from 0: the first entry is place 1
        // and "innings[0]". Super overs take part in the numbering.
        const Place place { ++number, 0, 0 };
        if (value.get_object().get(one) != simdjson::SUCCESS) {
            file.refuse("innings[" + std::to_string(number - 1) + ']', "is not an object");
        }
        const Fields fields(one, place);
        (fields.flag("super_over").value_or(false) ? superOvers : innings).push_back(fields);
    }
    const CricsheetOutcome outcome = outcomeOf(info);
    // A no result after one side batted is a match of the record all the same:
    // its card shows the other side with no total.
    const bool oneInningsNoResult
        = innings.size() == 1 && outcome.result == QStringLiteral("no result");
    // Tested before the check for one innings, so that a match without play gets its own reason.
    if (innings.empty()) {
        return skip(QStringLiteral("no ball bowled"));
    }
    if (innings.size() < 2 && !oneInningsNoResult) {
        return skip(QStringLiteral("one innings only"));
    }
    const QStringList teams = teamsOf(info);
    // A match spread over several days is dated by its first. A missing or empty list leaves the
    // date invalid, and the match is skipped below.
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

    InningsTally first = cricsheet::Tally(innings[0]);
    InningsTally second;
    if (oneInningsNoResult) {
        // The side that did not bat has no innings to name it, so it is the team that is not the
        // first one.
        second.team = first.team == teams[0] ? teams[1] : teams[0];
    } else {
        second = cricsheet::Tally(innings[1]);
    }
    CardFacts facts;
    facts.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    facts.venue = Utf16(info.text("venue").value_or(std::string_view()));
    const auto toss = info.object("toss");
    if (!toss) {
        info.refuse("toss", "is missing");
    }
    // Kept without the suffix, because the coherence check gets the names as the file spells them.
    // The suffix is joined on only where a name goes into the card.
    const QString tossWinner = Utf16(toss->requiredName("winner"));
    facts.tossWinner = tossWinner + suffix;
    facts.decision = decisionOf(*toss);
    facts.series = seriesName(info, teams);
    // Lists only the innings that were played; the made-up second side of a no result is left out.
    std::vector<const InningsTally*> tallies { &first };
    if (!oneInningsNoResult) {
        tallies.push_back(&second);
    }
    cricsheet::CheckCoherent(
        info, teams, tossWinner, outcome.winner, outcome.eliminator, innings, tallies);

    ResultContext context;
    context.date = date;
    // The ordinary target is one more than the first total: after 250 runs a target of 251 is not
    // revised, while 230 is. An innings without a target counts as not revised.
    context.revisedTarget = second.target && *second.target != first.runs + 1;
    if (superOvers.size() >= 2) {
        // The last pair of super overs decided it.
        const InningsTally last = cricsheet::Tally(superOvers.back());
        // The pair keeps the order of play, the earlier super over first. Equal runs tell the
        // result text that the super over was tied as well.
        const InningsTally before = cricsheet::Tally(superOvers[superOvers.size() - 2]);
        context.superOverRuns = { static_cast<int>(before.runs), static_cast<int>(last.runs) };
    }
    facts.result = CricsheetResultText(outcome, suffix, context);
    // No player of the match named (a no result, or simply not recorded): the
    // system's own mark for an empty name, which the name lists never offer.
    facts.playerOfMatch = QStringLiteral("NIL");
    // When several players share the award, only the first is taken.
    simdjson::dom::element player;
    if (const auto players = info.array("player_of_match");
        players && players->at(0).get(player) == simdjson::SUCCESS) {
        facts.playerOfMatch = Utf16(info.nameIn(player, "player_of_match[0]"));
    }
    // Builds one side's boxes from two tallies, its own innings for the runs and scorers and the
    // opponents' for its bowlers. A side that did not bat keeps empty boxes for runs, wickets and
    // overs instead of zeros, yet still shows its bowlers.
    const auto side = [&](const InningsTally& batting, const InningsTally& bowling, bool batted) {
        InningsFacts facts;
        facts.team = batting.team + suffix;
        if (batted) {
            facts.runs = QString::number(batting.runs);
            facts.wickets = QString::number(batting.wickets);
            facts.overs = text::OversText(batting.legalBalls);
        }
        facts.scorers = topScorers(batting.batters.entries);
        // A side's bowlers bowled in the other side's innings.
        facts.bowlers = topBowlers(bowling.bowlers.entries);
        return facts;
    };
    facts.first = side(first, second, true);
    facts.second = side(second, first, !oneInningsNoResult);
    // Reached by an outcome that has no winner and is not a tie, a draw or a no result.
    if (facts.result.isEmpty()) {
        return skip(QStringLiteral("no result recorded"));
    }
    // Stays 0 when the event or its match number is missing.
    int matchNumber = 0;
    if (const auto event = info.object("event")) {
        matchNumber = static_cast<int>(event->wholeNumber("match_number", 0, 1000000).value_or(0));
    }
    CricsheetCard card { facts, {}, matchNumber, {} };
    // Must come before the loop below, which moves the deliveries out of the tallies.
    card.scorecard = cricsheet::ScorecardOf(file, info, { &first, &second }, suffix);
    // The balls move into the scorecard: the tallies are done with.
    int inningsNumber = 0;
    for (InningsTally* tally : { &first, &second }) {
        // Counted before the test for balls, so the second innings keeps number 2 even if the
        // first has no deliveries.
        ++inningsNumber;
        if (!tally->deliveries.empty()) {
            card.scorecard.balls.push_back(
                { inningsNumber, std::move(tally->deliveries), std::move(tally->ballWickets) });
        }
    }
    card.scorecard.played = date;
    // How it ended, for the teams' records: a tie decided by a super over is a tie.
    if (outcome.result == QStringLiteral("tie")) {
        card.scorecard.outcome = QStringLiteral("tied");
    } else if (outcome.result == QStringLiteral("no result")) {
        card.scorecard.outcome = QStringLiteral("no result");
    } else if (!outcome.winner.isEmpty()) {
        card.scorecard.outcome = QStringLiteral("won");
        card.scorecard.winner = text::UpperCase(QString(outcome.winner + suffix));
        card.scorecard.byRuns = outcome.byRuns;
        card.scorecard.byWickets = outcome.byWickets;
    } else {
        // Only a draw without a winner comes here, since an outcome with an empty result text was
        // skipped above.
        card.scorecard.outcome = outcome.result;
    }
    return card;
}

} // namespace

CricsheetReader::CricsheetReader()
    : m_parser(std::make_unique<Parser>())
{ }

// Placed after the definition of Parser, because a std::unique_ptr can delete only a complete
// type.
CricsheetReader::~CricsheetReader() = default;

// Returns a card in either case: a parse error or an unusable field becomes the skip reason.
// Exceptions other than BadField go on to the caller.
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

// Does not test the match type or look at the innings, so a date here does not mean that read()
// will accept the file. Gives nothing when the text does not parse or has no valid first date.
std::optional<CricsheetReader::PlayedAt> CricsheetReader::playedAt(const QByteArray& json)
{
    simdjson::dom::element document;
    simdjson::dom::object root;
    simdjson::dom::object infoObject;
    if (m_parser->parser.parse(json.constData(), static_cast<std::size_t>(json.size()))
                .get(document)
            != simdjson::SUCCESS
        || document.get_object().get(root) != simdjson::SUCCESS
        || root.at_key("info").get(infoObject) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    try {
        const Fields info(infoObject, {}, "info.");
        simdjson::dom::element firstDate;
        const auto dates = info.array("dates");
        if (!dates || dates->at(0).get(firstDate) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        const QDate date
            = QDate::fromString(Utf16(info.textIn(firstDate, "dates[0]")), Qt::ISODate);
        if (!date.isValid()) {
            return std::nullopt;
        }
        // Year, month and day in this order make the texts sort by date: 2 April 2011 is
        // "20110402". The match number starts as 0 and the revision as 1, which stand when the
        // file has none.
        PlayedAt at { date.toString(QStringLiteral("yyyyMMdd")), 0, 1 };
        if (const auto meta = Fields(root, {}).object("meta")) {
            at.revision = static_cast<int>(meta->wholeNumber("revision", 1, 1000000).value_or(1));
        }
        if (const auto event = info.object("event")) {
            at.matchNumber
                = static_cast<int>(event->wholeNumber("match_number", 0, 1000000).value_or(0));
        }
        return at;
    } catch (const BadField&) {
        return std::nullopt;
    }
}

// Sets up a new parser for each call; for many files, one CricsheetReader kept across them saves
// that work.
CricsheetCard CardFromCricsheet(const QByteArray& json)
{
    return CricsheetReader().read(json);
}

// Builds the text in two steps, first how the match ended and then the method in brackets. A chase
// won by 4 wickets against a revised target in 2016 gives "A won by 4 wickets (DLS method)" even
// when the outcome names no method. The result field is looked at before the winner.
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
                // Super overs of 15 and 15 add "on boundary count"; 15 and 12 do not.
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
        // Runs are taken first if both margins are present; with neither, the text ends at "won".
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
    // The date decides the label even over the file's own: "D/L" on a match in 2015 becomes "DLS".
    if (duckworthLewis && context.date.isValid()) {
        // Without a valid date, a method named by the file stays as it is and an unnamed one
        // becomes "D/L".
        method = context.date >= QDate(2014, 11, 1) ? QStringLiteral("DLS") : QStringLiteral("D/L");
    } else if (duckworthLewis && method.isEmpty()) {
        method = QStringLiteral("D/L");
    }
    // An empty text stays empty even when there is a method, so that cardOf still sees that no
    // result was recorded. "Awarded" stands alone in its brackets, other methods are followed by
    // the word "method".
    if (!method.isEmpty() && !text.isEmpty()) {
        text += QStringLiteral(" (") + method
            + (method == QStringLiteral("Awarded") ? QString() : QStringLiteral(" method")) + u')';
    }
    return text;
}

} // namespace zorek
