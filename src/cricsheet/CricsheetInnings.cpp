#include "CricsheetInnings.h"

#include <algorithm>
#include <array>
#include <string>

namespace zorek::cricsheet {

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

// Deliveries carry at most ten runs off the bat and ten extras; anything more is
// not a real ball.
constexpr std::int64_t kMostRuns = 10;
constexpr std::int64_t kMostOvers = 1000;

std::string_view batterOf(const Fields& delivery)
{
    // Format 1.0 named the striker "batsman".
    if (const auto name = delivery.name("batter")) {
        return *name;
    }
    return delivery.requiredName("batsman");
}

// Each object of the list field, as the fields of "key[N].".
template<typename Each> void eachObjectOf(const Fields& parent, std::string_view key, Each each)
{
    const auto list = parent.array(key);
    if (!list) {
        return;
    }
    std::size_t number = 0;
    for (const simdjson::dom::element value : *list) {
        const std::string field = std::string(key) + '[' + std::to_string(number++) + ']';
        simdjson::dom::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS) {
            parent.refuse(field, "is not an object");
        }
        each(Fields(object, parent.place(), field + '.'));
    }
}

std::vector<Fielder> fieldersOf(const Fields& wicket)
{
    std::vector<Fielder> fielders;
    eachObjectOf(wicket, "fielders", [&fielders](const Fields& fielder) {
        // A fielder may go unnamed ("run out (sub)"): then there is nobody to credit.
        if (const auto name = fielder.name("name")) {
            fielders.push_back({ *name, fielder.flag("substitute").value_or(false) });
        }
    });
    return fielders;
}

void tallyWicket(InningsTally& t, Bowler& bowler, const Fields& wicket)
{
    const std::string_view kind = wicket.requiredText("kind");
    const auto dismissal = dismissalOf(kind);
    if (!dismissal) {
        wicket.refuse("kind", "is not a known kind of dismissal");
    }
    const std::string_view outName = wicket.requiredName("player_out");
    Batter& out = t.batters[outName];
    t.ballWickets.push_back({ static_cast<std::uint16_t>(t.deliveries.size() - 1),
        static_cast<std::uint16_t>(t.batters.index.find(outName)->second + 1), Utf16(kind) });
    std::vector<Fielder> fielders = fieldersOf(wicket);
    if (*dismissal == Dismissal::NotOut) {
        // Retired hurt and back later: the later way out is the one printed.
        if (!out.out) {
            out.howOut = kind;
        }
        return;
    }
    ++t.wickets;
    out.out = true;
    out.howOut = kind;
    out.fielders = std::move(fielders);
    out.bowler = {};
    if (*dismissal == Dismissal::Bowlers) {
        ++bowler.wickets;
        out.bowler = bowler.name;
    }
}

// What one over has shown so far: a maiden is an over of one bowler alone, six
// legal balls or more, and no run against him.
struct OverTally
{
    std::optional<std::size_t> bowler; // the place in the roster, which may grow meanwhile
    bool oneBowler = true;
    std::int64_t legalBalls = 0;
    std::int64_t conceded = 0;
    // Each bowler's legal balls of the over, should it be shared.
    std::vector<std::pair<std::size_t, std::int64_t>> legalByBowler;
};

// An over is bowled whole when one bowler bowled all of it and it is not the
// innings' last over left unfinished (fewer than six legal balls): then it is one
// over to him, whatever its legal balls (an umpire's count of five or seven),
// and a maiden when he conceded nothing. A shared or unfinished over gives each
// bowler its legal balls.
void creditOver(InningsTally& t, const OverTally& over, bool last)
{
    if (!over.bowler) {
        return;
    }
    if (over.oneBowler && !(last && over.legalBalls < 6)) {
        Bowler& bowler = t.bowlers.entries[*over.bowler];
        bowler.overBalls += 6;
        if (over.conceded == 0) {
            ++bowler.maidens;
        }
        return;
    }
    for (const auto& [place, legal] : over.legalByBowler) {
        t.bowlers.entries[place].overBalls += legal;
    }
}

void tallyDelivery(
    InningsTally& t, OverTally& over, const Fields& delivery, std::int64_t overNumber, int inOver)
{
    const std::string_view batterName = batterOf(delivery);
    const std::string_view nonStriker = delivery.requiredName("non_striker");
    const std::string_view bowlerName = delivery.requiredName("bowler");
    if (nonStriker == batterName) {
        delivery.refuse("non_striker", "is the batter himself");
    }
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
    const std::int64_t extraRuns = runs->wholeNumber("extras", 0, kMostRuns).value_or(0);
    const auto total = runs->wholeNumber("total", 0, 2 * kMostRuns);
    if (!total) {
        runs->refuse("total", "is missing");
    }
    // The total is what the scorers add up: a total of its own would change the
    // innings' score behind the batters' and the extras' backs.
    if (*total != offBat + extraRuns) {
        runs->refuse("total", "is not runs.batter plus runs.extras");
    }
    // Four or six run between the wickets is no boundary.
    const bool boundary = !runs->flag("non_boundary").value_or(false);
    std::int64_t wides = 0;
    std::int64_t noBalls = 0;
    std::int64_t byes = 0;
    std::int64_t legByes = 0;
    std::int64_t penalty = 0;
    if (const auto extras = delivery.object("extras")) {
        wides = extras->wholeNumber("wides", 0, kMostRuns).value_or(0);
        noBalls = extras->wholeNumber("noballs", 0, kMostRuns).value_or(0);
        byes = extras->wholeNumber("byes", 0, kMostRuns).value_or(0);
        legByes = extras->wholeNumber("legbyes", 0, kMostRuns).value_or(0);
        penalty = extras->wholeNumber("penalty", 0, kMostRuns).value_or(0);
    }
    if (t.deliveries.size() >= kMostDeliveries) {
        delivery.refuse("this delivery", "is past the 4095 deliveries an innings may hold");
    }

    t.runs += *total;
    const bool legal = wides == 0 && noBalls == 0;
    if (legal) {
        ++t.legalBalls;
    }
    Batter& batter = t.batters[batterName];
    batter.runs += offBat;
    if (wides == 0) {
        ++batter.balls;
    }
    if (boundary && offBat == 4) {
        ++batter.fours;
    } else if (boundary && offBat == 6) {
        ++batter.sixes;
    }
    t.batters[nonStriker];
    Bowler& bowler = t.bowlers[bowlerName];
    const std::int64_t conceded = offBat + wides + noBalls;
    bowler.conceded += conceded;
    bowler.wides += wides;
    bowler.noBalls += noBalls;
    if (legal) {
        ++bowler.legalBalls;
    }
    const std::size_t place = t.bowlers.index.find(bowlerName)->second;
    const auto small = [](std::int64_t value) { return static_cast<std::uint8_t>(value); };
    const auto order = [](std::size_t index) { return static_cast<std::uint16_t>(index + 1); };
    t.deliveries.push_back({ static_cast<std::uint16_t>(std::max<std::int64_t>(overNumber, 0)),
        static_cast<std::uint16_t>(inOver), order(t.batters.index.find(batterName)->second),
        order(t.batters.index.find(nonStriker)->second), order(place), small(offBat), small(wides),
        small(noBalls), small(byes), small(legByes), small(penalty),
        !boundary && (offBat == 4 || offBat == 6) });
    if (over.bowler && *over.bowler != place) {
        over.oneBowler = false;
    }
    over.bowler = place;
    over.legalBalls += legal ? 1 : 0;
    if (over.legalByBowler.empty() || over.legalByBowler.back().first != place) {
        over.legalByBowler.emplace_back(place, 0);
    }
    over.legalByBowler.back().second += legal ? 1 : 0;
    over.conceded += conceded;

    eachObjectOf(
        delivery, "wickets", [&](const Fields& wicket) { tallyWicket(t, bowler, wicket); });
    if (const auto wicket = delivery.object("wicket")) { // format 1.0's single wicket
        tallyWicket(t, bowler, *wicket);
    }
    if (const auto replacements = delivery.object("replacements")) {
        eachObjectOf(*replacements, "match", [&t](const Fields& replacement) {
            t.replacements.emplace_back(
                replacement.requiredName("team"), replacement.requiredName("in"));
        });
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

} // namespace

InningsTally Tally(const Fields& innings)
{
    InningsTally t;
    t.team = Utf16(innings.requiredName("team"));
    if (const auto target = innings.object("target")) {
        t.target = target->wholeNumber("runs", 0, 100000);
    }
    const std::vector<std::int64_t> miscounted = miscountedOvers(innings);
    t.deliveries.reserve(330); // fifty overs and their extras
    const auto overs = innings.array("overs");
    if (!overs) {
        return t;
    }
    Place place = innings.place();
    const std::size_t overCount = overs->size();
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
        OverTally thisOver;
        for (const simdjson::dom::element value : *deliveries) {
            ++place.ball;
            simdjson::dom::object delivery;
            if (value.get_object().get(delivery) != simdjson::SUCCESS) {
                over.refuse(
                    "deliveries[" + std::to_string(place.ball - 1) + ']', "is not an object");
            }
            tallyDelivery(t, thisOver, Fields(delivery, place), number, place.ball);
        }
        creditOver(t, thisOver, static_cast<std::size_t>(place.over) == overCount);
        if (std::find(miscounted.begin(), miscounted.end(), number) != miscounted.end()) {
            t.legalBalls = legalBefore + 6;
        }
    }
    return t;
}

} // namespace zorek::cricsheet
