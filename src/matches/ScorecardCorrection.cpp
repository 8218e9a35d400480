/*
 * Reads the scorecard of an imported match into editable texts, checks an edited copy against the
 * stored one, and writes the differences back together with the match card. The figure tables at
 * the top drive this: one loop can parse, compare, check and store the number figures of a row
 * through them. Rows of the two copies are paired by their position, so an edited copy must keep
 * the rows and their order as CorrectableScorecardOf gave them. CheckScorecardCorrection comes
 * before CorrectImportedScorecard, which does not run the check itself and takes a text that is no
 * number as 0. Changes in the rows also move the totals, the top scorers, the best bowlers and the
 * award on the card.
 */
#include "ScorecardCorrection.h"

#include "store/CardToScorecard.h"
#include "store/Careers.h"
#include "store/InningsBalls.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/ScorecardRows.h"
#include "store/Session.h"
#include "store/Sqlite.h"
#include "store/TextConversions.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace zorek {

namespace {

using F = MatchField;

// Each figure of a row: its place in the row, what the command line calls it,
// the box's label, its range and the column it is stored in.
template<typename Row> struct Figure
{
    // A pointer to member, so that the same loop can read this figure from the stored row and from
    // the corrected one. The value stays a text as typed until wholeOf or ballsOfOvers reads it.
    QString Row::*value;
    ScorecardFigure named;
    // The highest value allowed, itself included. No lowest value is needed, as wholeOf takes
    // digits alone and so gives nothing below 0.
    int most;
    const char* column;
};

// The order here is the figure number that FigureOf takes and a ScorecardFailure reports.
// checkBatters also names runs, fours and sixes by their numbers 0, 2 and 3, so a new figure or
// another order must be matched there.
const Figure<CorrectableBatter> kBatterFigures[] = {
    { &CorrectableBatter::runs, { "runs", "Runs" }, 400, "Runs" },
    { &CorrectableBatter::balls, { "balls", "Balls" }, 600, "Balls" },
    { &CorrectableBatter::fours, { "fours", "Fours" }, 100, "Fours" },
    { &CorrectableBatter::sixes, { "sixes", "Sixes" }, 100, "Sixes" },
    { &CorrectableBatter::howOut, { "howout", "How Out" }, 0, "HowOut" },
};
// How out is a text and not a number. The loops over the number figures stop before this place, so
// it has to stay the last of the batter's figures.
constexpr int kHowOutFigure = 4;

// The overs are held as balls (OverBalls); at most twenty overs, as the longest
// one-day matches allowed a bowler.
const Figure<CorrectableBowler> kBowlerFigures[] = {
    { &CorrectableBowler::overs, { "overs", "Overs" }, 120, "OverBalls" },
    { &CorrectableBowler::maidens, { "maidens", "Maidens" }, 20, "Maidens" },
    { &CorrectableBowler::runs, { "runs", "Runs" }, 400, "Runs" },
    { &CorrectableBowler::wickets, { "wickets", "Wickets" }, 10, "Wickets" },
    { &CorrectableBowler::wides, { "wides", "Wides" }, 100, "Wides" },
    { &CorrectableBowler::noBalls, { "noballs", "No Balls" }, 100, "NoBalls" },
};
// Overs need ballsOfOvers where the other figures need wholeOf. bowlerChanges handles them apart
// and starts its loop at 1, so they have to stay first.
constexpr int kOversFigure = 0;
constexpr int kMaidensFigure = 1;
constexpr int kWicketsFigure = 3;

// The same order as the columns of the InningsExtras query and the sums in CorrectableScorecardOf,
// which are copied here by index. A change of order must be made in all three.
const Figure<CorrectableExtras> kExtrasFigures[] = {
    { &CorrectableExtras::byes, { "byes", "Byes" }, 200, "Byes" },
    { &CorrectableExtras::legByes, { "legbyes", "Leg Byes" }, 200, "LegByes" },
    { &CorrectableExtras::wides, { "wides", "Wides" }, 200, "Wides" },
    { &CorrectableExtras::noBalls, { "noballs", "No Balls" }, 200, "NoBalls" },
    { &CorrectableExtras::penalty, { "penalty", "Penalty" }, 200, "Penalty" },
};

// Copies the names out of a figure table into an array of their own, since a span needs its
// elements side by side and in the table they lie between the other members.
template<typename Row, std::size_t N>
std::array<ScorecardFigure, N> namedOf(const Figure<Row> (&figures)[N])
{
    std::array<ScorecardFigure, N> named {};
    for (std::size_t i = 0; i < N; ++i) {
        named[i] = figures[i].named;
    }
    return named;
}

// Kept for the whole run of the program because ScorecardFiguresOf hands out spans into these
// arrays. They are built from the tables above and so must stand below them.
const auto kBatterNamed = namedOf(kBatterFigures);
const auto kBowlerNamed = namedOf(kBowlerFigures);
const auto kExtrasNamed = namedOf(kExtrasFigures);

// What a batter shows who is stored as not out with no kind of dismissal. batterChanges turns it
// back into an empty HowOut, so this text itself is not written to the row.
const QString kNotOut = QStringLiteral("not out");
// What an imported match's card digest becomes when its scorecard is corrected:
// no digest of a card is ever this.
const QString kCorrectedMark = QStringLiteral("corrected by hand");

// The kinds that are no wicket, the kinds that credit the bowler, those that
// credit a fielder (a catch, a stumping) and need him named.
bool isNotOut(const QString& kind)
{
    // Whatever is not named here counts as a wicket. That takes in "retired out", and also an
    // empty kind, which storedHowOut leaves for a batter who is out in a way the row does not
    // tell.
    return kind == kNotOut || kind == u"retired hurt" || kind == u"retired not out";
}

bool creditsBowler(const QString& kind)
{
    // For these kinds the batter's row must name a bowler. "run out", "retired out" and "timed
    // out" are among those that need none.
    return kind == u"bowled" || kind == u"caught" || kind == u"caught and bowled" || kind == u"lbw"
        || kind == u"stumped" || kind == u"hit wicket";
}

bool needsFielder(const QString& kind)
{
    // "caught and bowled" is left out because the bowler himself took the catch: the row needs a
    // bowler for it but no fielder.
    return kind == u"caught" || kind == u"stumped";
}

bool takesFielders(const QString& kind)
{
    // A run out may have fielders named but stands without them too. Under the kinds not listed
    // here, fielders still named on the row make checkBatters refuse the change.
    return needsFielder(kind) || kind == u"run out";
}

// A whole number as the operator types it, blanks aside.
std::optional<int> wholeOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Five digits at most keep the value within 99999, so toInt cannot overflow. A sign or a
    // decimal point fails the digit test, and an empty text is no number rather than 0; callers
    // that want 0 for it say so with value_or(0).
    if (trimmed.isEmpty() || trimmed.size() > 5
        || !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); })) {
        return std::nullopt;
    }
    return trimmed.toInt();
}

// Overs as a scorecard writes them, "9" or "9.4", as balls.
std::optional<int> ballsOfOvers(const QString& text)
{
    // "9.4" gives 9 * 6 + 4 = 58 balls and "9" gives 54. An empty text splits into one empty part,
    // which wholeOf then refuses.
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() > 2) {
        return std::nullopt;
    }
    const std::optional<int> overs = wholeOf(parts[0]);
    // Without a point the balls are 0. With a point they must be there: "9." has an empty second
    // part and fails.
    const std::optional<int> balls = parts.size() == 2 ? wholeOf(parts[1]) : std::optional(0);
    // The balls go from 0 to 5, as a sixth completes the over: "9.6" is refused and must be typed
    // as "10". The length test refuses "9.04", which would otherwise read as four balls.
    if (!overs || !balls || *balls > 5 || (parts.size() == 2 && parts[1].trimmed().size() != 1)) {
        return std::nullopt;
    }
    return *overs * 6 + *balls;
}

QString storedHowOut(bool out, const QString& kind)
{
    // A kind that is stored stays as it is, so "retired hurt" still shows for a batter who is not
    // out. An empty kind with the batter out stays empty and is not shown as "not out".
    return !out && kind.isEmpty() ? kNotOut : kind;
}

// Innings are found by number and not by index, because CorrectableScorecardOf leaves out an
// innings without batters and innings 2 can then come first in the list. The pointer reaches into
// the card and is good only as long as its list of innings is left alone.
const CorrectableInnings* inningsNumbered(const CorrectableScorecard& card, int number)
{
    for (const CorrectableInnings& innings : card.innings) {
        if (innings.number == number) {
            return &innings;
        }
    }
    return nullptr;
}

// Names a figure by path, such as "batting.1.<name>.runs". The name and the figure go in with one
// arg call, which replaces both at once, so a percent sign with a digit in a name is not taken for
// a place to fill.
QString placeOf(const char* kind, int innings, const QString& name, const char* figure)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QString::fromLatin1(kind))
        .arg(innings)
        .arg(name, QString::fromLatin1(figure));
}

// The label makes the message, as in "Invalid Runs.", while row and figure are indexes: the row
// within its list of the innings, the figure within the table for that kind of row.
ScorecardFailure failureAt(const CorrectableInnings& innings, ScorecardRowKind kind, int row,
    int figure, const QString& label, const QString& place)
{
    ScorecardFailure failure;
    failure.message = QStringLiteral("Invalid %1.").arg(label);
    failure.innings = innings.number;
    failure.kind = kind;
    failure.row = row;
    failure.figure = figure;
    failure.place = place;
    return failure;
}

// Checks just what differs from the stored row, so that an imported figure which breaks a rule
// does not stand in the way of correcting another. The rows are paired by index;
// CheckScorecardCorrection has compared the two counts before it calls this.
std::optional<ScorecardFailure> checkBatters(
    const CorrectableInnings& was, const CorrectableInnings& now)
{
    int outs = 0;
    int lastChangedOut = -1;
    for (std::size_t r = 0; r < now.batters.size(); ++r) {
        const CorrectableBatter& batter = now.batters[r];
        const CorrectableBatter& before = was.batters[r];
        const int row = static_cast<int>(r);
        const auto fail = [&](int figure) {
            const auto& named = kBatterFigures[figure].named;
            return failureAt(now, ScorecardRowKind::Batter, row, figure,
                QString::fromLatin1(named.label),
                placeOf("batting", now.number, batter.name, named.key));
        };
        // The texts are compared as they stand, so a figure retyped with a blank or a leading zero
        // is checked again, though batterChanges then finds the same number and writes nothing.
        for (int f = 0; f < kHowOutFigure; ++f) {
            const auto& figure = kBatterFigures[f];
            if (batter.*figure.value == before.*figure.value) {
                continue;
            }
            const std::optional<int> value = wholeOf(batter.*figure.value);
            if (!value || *value > figure.most) {
                return fail(f);
            }
        }
        // Fours and sixes must fit into the runs: two fours and a six need 2 * 4 + 6 = 14, so 13
        // runs fail. The three figures are judged together, as a change in one can break the rule
        // with the others untouched.
        const bool boundariesChanged = batter.runs != before.runs || batter.fours != before.fours
            || batter.sixes != before.sixes;
        if (boundariesChanged) {
            const int runs = wholeOf(batter.runs).value_or(0);
            const int fours = wholeOf(batter.fours).value_or(0);
            const int sixes = wholeOf(batter.sixes).value_or(0);
            if (fours * 4 + sixes * 6 > runs) {
                // The focus goes to a figure the operator changed: the sixes if they differ, else
                // the fours, else the runs.
                return fail(batter.sixes != before.sixes ? 3
                        : batter.fours != before.fours   ? 2
                                                         : 0);
            }
        }
        if (batter.howOut != before.howOut) {
            const QString& kind = batter.howOut;
            // A correction writes no bowler and no fielders to the batting row, so the new kind
            // has to suit those already there. From "caught" to "bowled" fails while a fielder is
            // named, and from "bowled" to "caught" fails while none is.
            const bool known = DismissalKinds().contains(kind);
            const bool fielderMissing = needsFielder(kind) && !batter.fieldersNamed;
            const bool fieldersLeft = batter.fieldersNamed && !takesFielders(kind);
            const bool bowlerMissing = creditsBowler(kind) && !batter.bowlerNamed;
            if (!known || fielderMissing || fieldersLeft || bowlerMissing) {
                return fail(kHowOutFigure);
            }
            // Remembered for the count of wickets below, which belongs to no single row and needs
            // one to point at.
            lastChangedOut = row;
        }
        // Counts each batter, changed or not, since the limit of ten holds for the whole innings.
        outs += isNotOut(batter.howOut) ? 0 : 1;
    }
    // An innings stored with more than ten out passes as long as no how out in it was changed.
    // Otherwise the failure goes to the last row that was.
    if (lastChangedOut >= 0 && outs > 10) {
        return failureAt(now, ScorecardRowKind::Batter, lastChangedOut, kHowOutFigure,
            QStringLiteral("How Out"),
            placeOf("batting", now.number, now.batters[lastChangedOut].name, "howout"));
    }
    return std::nullopt;
}

// Works like checkBatters: changed figures first, then the rules between figures of one bowler,
// and after the loop the sum over the innings.
std::optional<ScorecardFailure> checkBowlers(
    const CorrectableInnings& was, const CorrectableInnings& now)
{
    int wickets = 0;
    int lastChangedWickets = -1;
    for (std::size_t r = 0; r < now.bowlers.size(); ++r) {
        const CorrectableBowler& bowler = now.bowlers[r];
        const CorrectableBowler& before = was.bowlers[r];
        const int row = static_cast<int>(r);
        const auto fail = [&](int figure) {
            const auto& named = kBowlerFigures[figure].named;
            return failureAt(now, ScorecardRowKind::Bowler, row, figure,
                QString::fromLatin1(named.label),
                placeOf("bowling", now.number, bowler.name, named.key));
        };
        for (int f = 0; f < static_cast<int>(std::size(kBowlerFigures)); ++f) {
            const auto& figure = kBowlerFigures[f];
            if (bowler.*figure.value == before.*figure.value) {
                continue;
            }
            // Overs are compared with their limit in balls: "20" is 120 and passes, "20.1" is 121
            // and fails.
            const std::optional<int> value
                = f == kOversFigure ? ballsOfOvers(bowler.overs) : wholeOf(bowler.*figure.value);
            if (!value || *value > figure.most) {
                return fail(f);
            }
            if (f == kWicketsFigure) {
                lastChangedWickets = row;
            }
        }
        // A maiden takes a whole over, so three maidens need 18 balls and "2.5" overs, which is
        // 17, are too few. The failure is put on the maidens even when it was the overs that
        // changed.
        if (bowler.maidens != before.maidens || bowler.overs != before.overs) {
            if (wholeOf(bowler.maidens).value_or(0) * 6 > ballsOfOvers(bowler.overs).value_or(0)) {
                return fail(kMaidensFigure);
            }
        }
        // Wickets of bowlers who were not changed count too, as ten is the limit for the innings.
        wickets += wholeOf(bowler.wickets).value_or(0);
    }
    // Reported on the last bowler whose wickets were changed. A sum above ten that was stored so
    // does not fail by itself.
    if (lastChangedWickets >= 0 && wickets > 10) {
        return failureAt(now, ScorecardRowKind::Bowler, lastChangedWickets, kWicketsFigure,
            QStringLiteral("Wickets"),
            placeOf("bowling", now.number, now.bowlers[lastChangedWickets].name, "wickets"));
    }
    return std::nullopt;
}

// The extras are one row for an innings, so the failure has row 0 and its place carries no name,
// as in "extras.1.byes".
std::optional<ScorecardFailure> checkExtras(
    const CorrectableInnings& was, const CorrectableInnings& now)
{
    for (int f = 0; f < static_cast<int>(std::size(kExtrasFigures)); ++f) {
        const auto& figure = kExtrasFigures[f];
        if (now.extras.*figure.value == was.extras.*figure.value) {
            continue;
        }
        const std::optional<int> value = wholeOf(now.extras.*figure.value);
        if (!value || *value > figure.most) {
            return failureAt(now, ScorecardRowKind::Extras, 0, f,
                QString::fromLatin1(figure.named.label),
                QStringLiteral("extras.%1.%2")
                    .arg(now.number)
                    .arg(QString::fromLatin1(figure.named.key)));
        }
    }
    return std::nullopt;
}

// The sums a total is made of: the batters' runs and the extras, the wickets.
struct Sums
{
    int runs = 0, wickets = 0;
};

// One figure that cannot be read leaves the whole innings without sums. Counting it as 0 would
// give a wrong total while the operator is still typing. The wickets come from the batters' how
// out and not from the bowlers' figures, so run outs are in them.
std::optional<Sums> sumsOf(const CorrectableInnings& innings)
{
    Sums sums;
    for (const CorrectableBatter& batter : innings.batters) {
        const std::optional<int> runs = wholeOf(batter.runs);
        if (!runs) {
            return std::nullopt;
        }
        sums.runs += *runs;
        sums.wickets += isNotOut(batter.howOut) ? 0 : 1;
    }
    for (const auto& figure : kExtrasFigures) {
        const std::optional<int> runs = wholeOf(innings.extras.*figure.value);
        if (!runs) {
            return std::nullopt;
        }
        sums.runs += *runs;
    }
    return sums;
}

// What the scorecard puts on the card: each side's top four scorers (the most
// runs first, the batting order between equals) and two best bowlers (the most
// wickets, then the fewest runs), by their printed names, and who they are.
struct CardSide
{
    // The arrays go in pairs: the same index in scorers and scorerPeople is the same man, and so
    // for the bowlers. Places the innings cannot fill stay empty.
    std::array<ScorerPlace, 4> scorers;
    std::array<QString, 4> scorerPeople;
    std::array<BowlerPlace, 2> bowlers;
    std::array<QString, 2> bowlerPeople;
};

void fillScorers(CardSide& side, const CorrectableInnings& innings)
{
    // Pointers are sorted in place of the batters, which leaves the innings in its batting order.
    std::vector<const CorrectableBatter*> order;
    for (const CorrectableBatter& batter : innings.batters) {
        order.push_back(&batter);
    }
    // The sort must be a stable one: two batters on 45 keep the order they batted in, and an order
    // that varied would show up as a changed place on the card.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return wholeOf(a->runs).value_or(0) > wholeOf(b->runs).value_or(0);
    });
    for (std::size_t k = 0; k < order.size() && k < 4; ++k) {
        // The runs are written anew from the number, so " 45" and "045" both become "45" and do
        // not count as a difference when two cards are compared.
        side.scorers[k] = { order[k]->name, QString::number(wholeOf(order[k]->runs).value_or(0)) };
        side.scorerPeople[k] = order[k]->person;
    }
}

void fillBowlers(CardSide& side, const CorrectableInnings& innings)
{
    std::vector<const CorrectableBowler*> order;
    for (const CorrectableBowler& bowler : innings.bowlers) {
        order.push_back(&bowler);
    }
    // Three wickets for 40 come before three for 50, and both before two for 10. Bowlers equal in
    // wickets and runs keep their bowling order.
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        const int wa = wholeOf(a->wickets).value_or(0);
        const int wb = wholeOf(b->wickets).value_or(0);
        return wa != wb ? wa > wb : wholeOf(a->runs).value_or(0) < wholeOf(b->runs).value_or(0);
    });
    for (std::size_t k = 0; k < order.size() && k < 2; ++k) {
        side.bowlers[k] = { order[k]->name, QString::number(wholeOf(order[k]->runs).value_or(0)),
            QString::number(wholeOf(order[k]->wickets).value_or(0)) };
        side.bowlerPeople[k] = order[k]->person;
    }
}

// The card's two sides as the scorecard makes them: the side batting first bats
// in innings 1 and bowls in innings 2.
std::array<CardSide, 2> cardSidesOf(const CorrectableScorecard& card)
{
    // If innings 2 is missing, the first side is left without bowlers and the second without
    // scorers.
    std::array<CardSide, 2> sides;
    if (const auto* first = inningsNumbered(card, 1)) {
        fillScorers(sides[0], *first);
        fillBowlers(sides[1], *first);
    }
    if (const auto* second = inningsNumbered(card, 2)) {
        fillScorers(sides[1], *second);
        fillBowlers(sides[0], *second);
    }
    return sides;
}

// A person who is not among the players comes back as he was given, as his name is not known here.
QString nameOf(const CorrectableScorecard& card, const QString& person)
{
    for (const auto& [one, name] : card.players) {
        if (one == person) {
            return name;
        }
    }
    return person;
}

// The first index is the side and the second the place, as in the arrays of CardSide, so that
// placesOf can walk both together.
constexpr F kScorerNames[2][4] = {
    { F::FirstScorerName1, F::FirstScorerName2, F::FirstScorerName3, F::FirstScorerName4 },
    { F::SecondScorerName1, F::SecondScorerName2, F::SecondScorerName3, F::SecondScorerName4 },
};
constexpr F kBowlerNames[2][2] = {
    { F::FirstBowlerName1, F::FirstBowlerName2 },
    { F::SecondBowlerName1, F::SecondBowlerName2 },
};

// Who stands in each name place of the card the scorecard makes.
std::vector<std::pair<F, QString>> placesOf(const CorrectableScorecard& card)
{
    // Gives 13 places for whatever scorecard it gets, 2 * (4 + 2) names and the award, in one
    // fixed order. placeChanges relies on this when it compares two lists by index. A place nobody
    // fills has an empty person.
    std::vector<std::pair<F, QString>> places;
    const auto sides = cardSidesOf(card);
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 4; ++k) {
            places.emplace_back(kScorerNames[s][k], sides[s].scorerPeople[k]);
        }
        for (int k = 0; k < 2; ++k) {
            places.emplace_back(kBowlerNames[s][k], sides[s].bowlerPeople[k]);
        }
    }
    places.emplace_back(F::ManOfMatch, card.award);
    return places;
}

// One scorecard row to write: its table, and its key and values before and after.
struct RowChange
{
    QString table;
    // An empty before stands for a row that is not there yet, and an empty after for one that is
    // to go. With both filled the row is changed.
    HistoryValues before, after;
};

// These two entries open both before and after of a Batting or Bowling change. The two functions
// below count on that when they ask whether more than two entries are there.
HistoryValues keyOf(int innings, const QString& person)
{
    return { { QStringLiteral("Innings"), std::to_string(innings) },
        { QStringLiteral("Person"), person.toStdString() } };
}

// Stores the number and not the typed text: "07" becomes "7", and a text that is no number becomes
// "0".
std::string numberText(const QString& text)
{
    return std::to_string(wholeOf(text).value_or(0));
}

// The key comes from the stored row on both sides, since a correction changes figures but not who
// batted.
void batterChanges(std::vector<RowChange>& changes, int innings, const CorrectableBatter& was,
    const CorrectableBatter& now)
{
    RowChange change { QStringLiteral("Batting"), keyOf(innings, was.person),
        keyOf(innings, was.person) };
    for (int f = 0; f < kHowOutFigure; ++f) {
        const auto& figure = kBatterFigures[f];
        // Compared as numbers, so a text typed differently with the same value makes no change.
        if (wholeOf(was.*figure.value) != wholeOf(now.*figure.value)) {
            change.before.emplace_back(
                QString::fromLatin1(figure.column), numberText(was.*figure.value));
            change.after.emplace_back(
                QString::fromLatin1(figure.column), numberText(now.*figure.value));
        }
    }
    if (was.howOut != now.howOut) {
        const auto outOf = [](const QString& kind) { return isNotOut(kind) ? "0" : "1"; };
        const auto kindOf = [](const QString& kind) {
            return kind == kNotOut ? std::string() : kind.toStdString();
        };
        // Out is written just when it flips. From "caught" to "bowled" HowOut alone changes; from
        // "not out" to "bowled" Out goes from 0 to 1 and HowOut from empty to "bowled".
        if (isNotOut(was.howOut) != isNotOut(now.howOut)) {
            change.before.emplace_back(QStringLiteral("Out"), outOf(was.howOut));
            change.after.emplace_back(QStringLiteral("Out"), outOf(now.howOut));
        }
        change.before.emplace_back(QStringLiteral("HowOut"), kindOf(was.howOut));
        change.after.emplace_back(QStringLiteral("HowOut"), kindOf(now.howOut));
    }
    // Two entries are the key alone, so there is nothing to write for this batter.
    if (change.after.size() > 2) {
        changes.push_back(std::move(change));
    }
}

void bowlerChanges(std::vector<RowChange>& changes, sql::Connection& connection, std::int64_t odi,
    int innings, const CorrectableBowler& was, const CorrectableBowler& now)
{
    RowChange change { QStringLiteral("Bowling"), keyOf(innings, was.person),
        keyOf(innings, was.person) };
    const int ballsWas = ballsOfOvers(was.overs).value_or(0);
    const int ballsNow = ballsOfOvers(now.overs).value_or(0);
    if (ballsWas != ballsNow) {
        // The legal balls move with the overs as bowled.
        sql::Statement legal(connection,
            "SELECT Balls FROM Bowling WHERE Odi = ?1 AND Innings = ?2 AND Person = ?3");
        legal.bindInt(1, odi);
        legal.bindInt(2, innings);
        legal.bindText(3, was.person);
        // The editable row holds the overs but not this count, so it is read from the table. With
        // no row found, the balls of the stored overs take its place.
        const std::int64_t balls = legal.step() ? legal.columnInt(0) : ballsWas;
        change.before.emplace_back(QStringLiteral("OverBalls"), std::to_string(ballsWas));
        change.after.emplace_back(QStringLiteral("OverBalls"), std::to_string(ballsNow));
        change.before.emplace_back(QStringLiteral("Balls"), std::to_string(balls));
        // Moves the count by the same difference as the overs. From "9.4" to "10" is 58 to 60
        // balls, so a stored 57 becomes 59. The result is held at 0 from below.
        change.after.emplace_back(QStringLiteral("Balls"),
            std::to_string(std::max<std::int64_t>(0, balls + ballsNow - ballsWas)));
    }
    // Starts after the overs, which were dealt with above and are not a whole number that wholeOf
    // could read.
    for (std::size_t f = 1; f < std::size(kBowlerFigures); ++f) {
        const auto& figure = kBowlerFigures[f];
        if (wholeOf(was.*figure.value) != wholeOf(now.*figure.value)) {
            change.before.emplace_back(
                QString::fromLatin1(figure.column), numberText(was.*figure.value));
            change.after.emplace_back(
                QString::fromLatin1(figure.column), numberText(now.*figure.value));
        }
    }
    if (change.after.size() > 2) {
        changes.push_back(std::move(change));
    }
}

// Tells whether the extras have a row of their own or were so far summed from the deliveries.
bool extrasKept(sql::Connection& connection, std::int64_t odi, int innings)
{
    sql::Statement kept(connection, "SELECT 1 FROM InningsExtras WHERE Odi = ?1 AND Innings = ?2");
    kept.bindInt(1, odi);
    kept.bindInt(2, innings);
    return kept.step();
}

void extrasChanges(std::vector<RowChange>& changes, sql::Connection& connection, std::int64_t odi,
    int innings, const CorrectableExtras& was, const CorrectableExtras& now)
{
    bool differs = false;
    for (const auto& figure : kExtrasFigures) {
        differs = differs || wholeOf(was.*figure.value) != wholeOf(now.*figure.value);
    }
    if (!differs) {
        return;
    }
    const HistoryValues key { { QStringLiteral("Innings"), std::to_string(innings) } };
    RowChange change { QStringLiteral("InningsExtras"), key, key };
    // The first correction of an innings' extras keeps them all; a later one
    // changes those that changed.
    const bool kept = extrasKept(connection, odi, innings);
    // Without a row the change has to be an insertion, hence the empty before. It needs all five
    // figures, because CorrectableScorecardOf reads this row in place of the deliveries once it is
    // there, and a figure left out would no longer come from them.
    if (!kept) {
        change.before.clear();
    }
    for (const auto& figure : kExtrasFigures) {
        if (!kept || wholeOf(was.*figure.value) != wholeOf(now.*figure.value)) {
            if (kept) {
                change.before.emplace_back(
                    QString::fromLatin1(figure.column), numberText(was.*figure.value));
            }
            change.after.emplace_back(
                QString::fromLatin1(figure.column), numberText(now.*figure.value));
        }
    }
    changes.push_back(std::move(change));
}

// Compares with the rows of Awards and not with the award on the stored scorecard, as a match may
// have several. The others are removed, and the new person is added unless he is already among
// them, so he does not end up there twice.
void awardChanges(std::vector<RowChange>& changes, sql::Connection& connection, std::int64_t odi,
    const QString& award)
{
    sql::Statement awarded(connection, "SELECT Person FROM Awards WHERE Odi = ?1 ORDER BY Person");
    awarded.bindInt(1, odi);
    bool kept = false;
    const auto personOf = [](const QString& one) {
        return HistoryValues { { QStringLiteral("Person"), one.toStdString() } };
    };
    while (awarded.step()) {
        const QString person = awarded.columnQString(0);
        if (person == award) {
            kept = true;
        } else {
            changes.push_back({ QStringLiteral("Awards"), personOf(person), {} });
        }
    }
    if (!kept && !award.isEmpty()) {
        changes.push_back({ QStringLiteral("Awards"), {}, personOf(award) });
    }
}

void placeChanges(std::vector<RowChange>& changes, sql::Connection& connection, std::int64_t odi,
    const CorrectableScorecard& stored, const CorrectableScorecard& corrected)
{
    const auto was = placesOf(stored);
    const auto now = placesOf(corrected);
    for (std::size_t i = 0; i < now.size(); ++i) {
        // A place whose person the correction did not move is left alone, even if CardPlaces holds
        // someone else there.
        if (was[i].second == now[i].second) {
            continue;
        }
        const std::string place = MatchFieldOf(now[i].first).column;
        sql::Statement stood(
            connection, "SELECT Person FROM CardPlaces WHERE Odi = ?1 AND Place = ?2");
        stood.bindInt(1, odi);
        stood.bindText(2, std::string_view(place));
        const auto at = [&place](const QString& person) {
            return HistoryValues { { QStringLiteral("Place"), place },
                { QStringLiteral("Person"), person.toStdString() } };
        };
        // The place may hold someone other than the stored scorecard would put there, or nobody.
        // The value before the change must be what the table really has, so it is read here.
        const std::optional<QString> before
            = stood.step() ? std::optional(stood.columnQString(0)) : std::nullopt;
        // Nothing to do when the table already has the right person, or has no row and none is
        // wanted.
        if (before == now[i].second || (!before && now[i].second.isEmpty())) {
            continue;
        }
        // Makes an insertion, a removal or a change of person, depending on which of the two sides
        // is empty.
        changes.push_back({ QStringLiteral("CardPlaces"), before ? at(*before) : HistoryValues {},
            now[i].second.isEmpty() ? HistoryValues {} : at(now[i].second) });
    }
}

} // namespace

std::span<const ScorecardFigure> ScorecardFiguresOf(ScorecardRowKind kind)
{
    switch (kind) {
    case ScorecardRowKind::Batter:
        return kBatterNamed;
    case ScorecardRowKind::Bowler:
        return kBowlerNamed;
    // Extras leave the switch for the shared return below it, so that the function returns a span
    // whatever value it is given.
    case ScorecardRowKind::Extras:
        break;
    }
    return kExtrasNamed;
}

// The figure must be below the size of ScorecardFiguresOf for the same kind of row; the overload
// picks the table by the row's type. The reference reaches into the row, so what is assigned to it
// is the corrected text.
QString& FigureOf(CorrectableBatter& row, std::size_t figure)
{
    return row.*kBatterFigures[figure].value;
}

QString& FigureOf(CorrectableBowler& row, std::size_t figure)
{
    return row.*kBowlerFigures[figure].value;
}

QString& FigureOf(CorrectableExtras& row, std::size_t figure)
{
    return row.*kExtrasFigures[figure].value;
}

const QString& FigureOf(const CorrectableBatter& row, std::size_t figure)
{
    return row.*kBatterFigures[figure].value;
}

const QString& FigureOf(const CorrectableBowler& row, std::size_t figure)
{
    return row.*kBowlerFigures[figure].value;
}

const QString& FigureOf(const CorrectableExtras& row, std::size_t figure)
{
    return row.*kExtrasFigures[figure].value;
}

// checkBatters accepts a changed how out just when it is in this list. The texts must be spelled
// as in the functions that sort the kinds above. A kind added here alone counts as a wicket that
// takes neither bowler nor fielder.
QStringList DismissalKinds()
{
    return { kNotOut, QStringLiteral("bowled"), QStringLiteral("caught"),
        QStringLiteral("caught and bowled"), QStringLiteral("lbw"), QStringLiteral("stumped"),
        QStringLiteral("run out"), QStringLiteral("hit wicket"), QStringLiteral("retired hurt"),
        QStringLiteral("retired not out"), QStringLiteral("retired out"),
        QStringLiteral("obstructing the field"), QStringLiteral("hit the ball twice"),
        QStringLiteral("handled the ball"), QStringLiteral("timed out") };
}

std::optional<CorrectableScorecard> CorrectableScorecardOf(Session& session, std::int64_t odi)
{
    sql::Connection& db = session.connection();
    // A match without a row in CricsheetMatches was not imported and has no scorecard to correct.
    sql::Statement imported(db, "SELECT 1 FROM CricsheetMatches WHERE Odi = ?1");
    imported.bindInt(1, odi);
    if (!imported.step()) {
        return std::nullopt;
    }
    OpenTable& matches = session.matches();
    // A filter left on the session's table could hide the match, so it is dropped, and it is not
    // set again afterwards.
    matches.clearFilter();
    if (!matches.goToId(odi)) {
        matches.moveFirst();
        return std::nullopt;
    }
    CorrectableScorecard card;
    card.odi = odi;
    // Has to be read while the table stands on the match, before moveFirst leaves it.
    card.card = MatchColumns(matches).read(matches);
    matches.moveFirst();
    // These are the people CheckScorecardCorrection accepts for the award. Where People has no row
    // for someone, his key serves as his name.
    sql::Statement players(db,
        "SELECT t.Person, coalesce(p.Name, t.Person) FROM TeamSheets t"
        " LEFT JOIN People p ON p.Person = t.Person WHERE t.Odi = ?1"
        " ORDER BY t.Team, t.Place, t.Person");
    players.bindInt(1, odi);
    while (players.step()) {
        card.players.emplace_back(players.columnQString(0), players.columnQString(1));
    }
    for (int number = 1; number <= 2; ++number) {
        CorrectableInnings innings;
        innings.number = number;
        // The card has the side that batted first in first, so innings 1 is that side's.
        innings.team = number == 1 ? card.card.first.team : card.card.second.team;
        // The last two columns tell whether the row names a bowler and whether Fielding has a row
        // for this batter. They become the two flags that checkBatters holds against a new kind of
        // dismissal.
        sql::Statement batting(db,
            "SELECT b.Position, b.Person, coalesce(p.Name, b.Person), b.Runs, b.Balls, b.Fours,"
            " b.Sixes, b.Out, b.HowOut, b.Bowler IS NOT NULL, EXISTS (SELECT 1 FROM Fielding f"
            " WHERE f.Odi = b.Odi AND f.Innings = b.Innings AND f.Position = b.Position)"
            " FROM Batting b LEFT JOIN People p ON p.Person = b.Person"
            " WHERE b.Odi = ?1 AND b.Innings = ?2 ORDER BY b.Position");
        batting.bindInt(1, odi);
        batting.bindInt(2, number);
        while (batting.step()) {
            CorrectableBatter batter;
            batter.position = static_cast<int>(batting.columnInt(0));
            batter.person = batting.columnQString(1);
            batter.name = batting.columnQString(2);
            batter.runs = QString::number(batting.columnInt(3));
            batter.balls = QString::number(batting.columnInt(4));
            batter.fours = QString::number(batting.columnInt(5));
            batter.sixes = QString::number(batting.columnInt(6));
            batter.howOut = storedHowOut(batting.columnInt(7) != 0, batting.columnQString(8));
            batter.bowlerNamed = batting.columnInt(9) != 0;
            batter.fieldersNamed = batting.columnInt(10) != 0;
            innings.batters.push_back(std::move(batter));
        }
        // An innings without batters is left out of the card, so the list may be shorter than two
        // and its index does not give the number.
        if (innings.batters.empty()) {
            continue;
        }
        sql::Statement bowling(db,
            "SELECT w.Position, w.Person, coalesce(p.Name, w.Person), w.OverBalls, w.Maidens,"
            " w.Runs, w.Wickets, w.Wides, w.NoBalls FROM Bowling w"
            " LEFT JOIN People p ON p.Person = w.Person"
            " WHERE w.Odi = ?1 AND w.Innings = ?2 ORDER BY w.Position");
        bowling.bindInt(1, odi);
        bowling.bindInt(2, number);
        while (bowling.step()) {
            CorrectableBowler bowler;
            bowler.position = static_cast<int>(bowling.columnInt(0));
            bowler.person = bowling.columnQString(1);
            bowler.name = bowling.columnQString(2);
            // The table has the overs in balls; the box shows them as overs, which ballsOfOvers
            // turns back.
            bowler.overs = text::OversText(bowling.columnInt(3));
            bowler.maidens = QString::number(bowling.columnInt(4));
            bowler.runs = QString::number(bowling.columnInt(5));
            bowler.wickets = QString::number(bowling.columnInt(6));
            bowler.wides = QString::number(bowling.columnInt(7));
            bowler.noBalls = QString::number(bowling.columnInt(8));
            innings.bowlers.push_back(std::move(bowler));
        }
        sql::Statement extras(db,
            "SELECT Byes, LegByes, Wides, NoBalls, Penalty FROM InningsExtras"
            " WHERE Odi = ?1 AND Innings = ?2");
        extras.bindInt(1, odi);
        extras.bindInt(2, number);
        std::array<std::int64_t, 5> sums {};
        // A row in InningsExtras comes from an earlier correction or was kept there otherwise, and
        // it goes before the deliveries. With neither of them the extras stay at 0.
        if (extras.step()) {
            for (int f = 0; f < 5; ++f) {
                sums[f] = extras.columnInt(f);
            }
        } else if (const auto balls = ReadInningsBalls(db, odi, number)) {
            for (const Delivery& ball : balls->deliveries) {
                sums[0] += ball.byes;
                sums[1] += ball.legByes;
                sums[2] += ball.wides;
                sums[3] += ball.noBalls;
                sums[4] += ball.penalty;
            }
        }
        for (std::size_t f = 0; f < std::size(kExtrasFigures); ++f) {
            innings.extras.*kExtrasFigures[f].value = QString::number(sums[f]);
        }
        card.innings.push_back(std::move(innings));
    }
    sql::Statement award(db,
        "SELECT Person FROM CardPlaces WHERE Odi = ?1 AND Place = ?2"
        " UNION ALL SELECT min(Person) FROM Awards WHERE Odi = ?1");
    award.bindInt(1, odi);
    award.bindText(2, MatchFieldOf(F::ManOfMatch).column);
    // min gives a row even for a match without awards, with NULL in it, so a successful step alone
    // does not mean that somebody has the award.
    if (award.step() && !award.isNull(0)) {
        card.award = award.columnQString(0);
    }
    return card;
}

std::optional<ScorecardFailure> CheckScorecardCorrection(
    const CorrectableScorecard& stored, const CorrectableScorecard& corrected)
{
    for (const CorrectableInnings& now : corrected.innings) {
        // The checks below pair the rows by index, so the innings must exist in both copies with
        // equal counts before they run. The place of this failure is empty, as no single figure is
        // to blame.
        const CorrectableInnings* was = inningsNumbered(stored, now.number);
        if (was == nullptr || was->batters.size() != now.batters.size()
            || was->bowlers.size() != now.bowlers.size()) {
            return ScorecardFailure { QStringLiteral("The scorecard changed since it was opened."),
                now.number, ScorecardRowKind::Batter, 0, 0, QString() };
        }
        if (auto failure = checkBatters(*was, now)) {
            return failure;
        }
        if (auto failure = checkBowlers(*was, now)) {
            return failure;
        }
        if (auto failure = checkExtras(*was, now)) {
            return failure;
        }
    }
    // An award left as it was is not checked, so a stored one for somebody outside the team sheets
    // does not block other corrections.
    if (corrected.award != stored.award) {
        const bool played = std::any_of(corrected.players.begin(), corrected.players.end(),
            [&corrected](const auto& player) { return player.first == corrected.award; });
        if (!played) {
            // Innings 0 marks a failure that belongs to no innings. The kind, row and figure are
            // mere fillers here, and the place "award" tells where it lies.
            return ScorecardFailure { QStringLiteral("Invalid Player of the Match."), 0,
                ScorecardRowKind::Batter, 0, 0, QStringLiteral("award") };
        }
    }
    return std::nullopt;
}

// Moves the stored total by what the rows changed and does not add it up anew. If the card says
// 250 while the rows make 248, and a correction brings them to 252, the total becomes 254. An
// innings missing from either copy, or a figure that cannot be read, gives no total.
std::optional<InningsTotal> CorrectedTotalOf(
    const CorrectableScorecard& stored, const CorrectableScorecard& corrected, int innings)
{
    const CorrectableInnings* was = inningsNumbered(stored, innings);
    const CorrectableInnings* now = inningsNumbered(corrected, innings);
    if (was == nullptr || now == nullptr) {
        return std::nullopt;
    }
    const std::optional<Sums> before = sumsOf(*was);
    const std::optional<Sums> after = sumsOf(*now);
    if (!before || !after) {
        return std::nullopt;
    }
    const SideRecord& side = innings == 1 ? stored.card.first : stored.card.second;
    // A total the card gave as no number (the empty mark of a side that hardly
    // batted) stays as stored unless the rows change it.
    const auto moved = [](const QString& storedText, int was, int now) {
        // Returns the very text of the card when the sums agree, even if they do not match that
        // text.
        if (was == now) {
            return storedText;
        }
        const std::optional<int> base = wholeOf(storedText);
        // Where the card has no number to move, the new sum of the rows becomes the total.
        return QString::number(base ? *base + now - was : now);
    };
    return InningsTotal { moved(side.runs, before->runs, after->runs),
        moved(side.wickets, before->wickets, after->wickets) };
}

MatchRecord CardOfCorrectedScorecard(const MatchRecord& card, const CorrectableScorecard& stored,
    const CorrectableScorecard& corrected)
{
    // Starts from the card it is given, which may carry the operator's own changes, and overwrites
    // just the fields where the two scorecards lead to different values.
    MatchRecord made = card;
    const auto was = cardSidesOf(stored);
    const auto now = cardSidesOf(corrected);
    SideRecord* sides[2] = { &made.first, &made.second };
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 4; ++k) {
            const ScorerPlace& before = was[s].scorers[k];
            const ScorerPlace& after = now[s].scorers[k];
            ScorerPlace& place = sides[s]->scorers[k];
            // The person is compared as well as the name, since two players can share a printed
            // name. If neither differs, the card keeps its own spelling.
            if (before.name != after.name || was[s].scorerPeople[k] != now[s].scorerPeople[k]) {
                place.name = after.name;
            }
            // Judged apart from the name: when the top scorer goes from 45 to 47 and stays first,
            // his runs change and the name on the card is left as it was.
            if (before.runs != after.runs) {
                place.runs = after.runs;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const BowlerPlace& before = was[s].bowlers[k];
            const BowlerPlace& after = now[s].bowlers[k];
            BowlerPlace& place = sides[s]->bowlers[k];
            if (before.name != after.name || was[s].bowlerPeople[k] != now[s].bowlerPeople[k]) {
                place.name = after.name;
            }
            if (before.runs != after.runs) {
                place.runs = after.runs;
            }
            if (before.wickets != after.wickets) {
                place.wickets = after.wickets;
            }
        }
        if (const auto total = CorrectedTotalOf(stored, corrected, s + 1)) {
            const SideRecord& storedSide = s == 0 ? stored.card.first : stored.card.second;
            // Held against the stored card and not the given one, so a total the operator typed on
            // the card stays unless the rows move it.
            if (total->runs != storedSide.runs) {
                sides[s]->runs = total->runs;
            }
            if (total->wickets != storedSide.wickets) {
                sides[s]->wickets = total->wickets;
            }
        }
    }
    if (corrected.award != stored.award) {
        made.manOfMatch = nameOf(corrected, corrected.award);
    }
    return made;
}

CorrectionOutcome CorrectImportedScorecard(Session& session, const CorrectableScorecard& stored,
    const CorrectableScorecard& corrected, const MatchRecord* card)
{
    const std::int64_t odi = stored.odi;
    sql::Connection& db = session.connection();
    OpenTable& matches = session.matches();
    matches.clearFilter();
    if (!matches.goToId(odi)) {
        matches.moveFirst();
        return CorrectionOutcome::NotFound;
    }
    const MatchColumns columns(matches);
    // Read anew from the table and not taken from the stored scorecard, so that the fields to
    // write are found against what the table holds now.
    const MatchRecord storedCard = columns.read(matches);
    matches.moveFirst();
    // Three cards are in play: storedCard from the table, given with the operator's own changes to
    // the card, and made, which adds what the scorecard brings. Without a card from the caller,
    // given is the stored one.
    const MatchRecord given = card != nullptr ? *card : storedCard;
    const MatchRecord made = CardOfCorrectedScorecard(given, stored, corrected);

    std::vector<RowChange> rows;
    for (const CorrectableInnings& now : corrected.innings) {
        const CorrectableInnings* was = inningsNumbered(stored, now.number);
        if (was == nullptr) {
            continue;
        }
        for (std::size_t r = 0; r < now.batters.size() && r < was->batters.size(); ++r) {
            batterChanges(rows, now.number, was->batters[r], now.batters[r]);
        }
        for (std::size_t r = 0; r < now.bowlers.size() && r < was->bowlers.size(); ++r) {
            bowlerChanges(rows, db, odi, now.number, was->bowlers[r], now.bowlers[r]);
        }
        extrasChanges(rows, db, odi, now.number, was->extras, now.extras);
    }
    if (corrected.award != stored.award) {
        awardChanges(rows, db, odi, corrected.award);
    }
    placeChanges(rows, db, odi, stored, corrected);
    if (!rows.empty()) {
        // The match counts as changed by hand from now on, as a card corrected does,
        // so that a later revision of its file does not undo the correction unasked.
        sql::Statement hash(db, "SELECT CardHash FROM CricsheetMatches WHERE Odi = ?1");
        hash.bindInt(1, odi);
        // A match that already has the mark gets no second change for it.
        if (hash.step() && hash.columnQString(0) != kCorrectedMark) {
            const auto of = [](const QString& value) {
                return HistoryValues { { QStringLiteral("CardHash"), value.toStdString() } };
            };
            rows.push_back({ QStringLiteral("CricsheetMatches"), of(hash.columnQString(0)),
                of(kCorrectedMark) });
        }
    }
    std::vector<std::pair<Column, FieldValue>> fields;
    // Compares the stored card with made, so the operator's changes and those from the scorecard
    // reach the match in one update.
    for (const MatchField field : CorrectedFields(storedCard, made)) {
        fields.emplace_back(columns.of(field), FieldText(made, field));
    }
    // Leaves before anything is written, so saving without a real change makes no entry in the
    // history.
    if (rows.empty() && fields.empty()) {
        return CorrectionOutcome::Unchanged;
    }
    // The rows, the card and what is derived from them are written within one call. storedCard and
    // given go to CarryCardToScorecard, not made: with made, the changes that came from the
    // scorecard would be carried back to it.
    session.writeTogether([&] {
        // Needs a name to live to the end of the block; as a temporary it would be gone before the
        // first row is written.
        const HistoryLog::Change change(session.history(), QStringLiteral("corrected"));
        if (!fields.empty()) {
            // The table was moved back to its first row after the card was read, so it must return
            // to the match or the update would go to another row.
            matches.goToId(odi);
            matches.update(fields);
        }
        for (const RowChange& row : rows) {
            WriteScorecardRow(db, &session.history(), row.table, odi, row.before, row.after);
        }
        // What the operator changed on the card beside the scorecard reaches the
        // scorecard as a correction of the card alone does.
        CarryCardToScorecard(db, &session.history(), odi, storedCard, given);
        NotePlayersOfMatch(db, odi);
        DerivePendingCareers(session);
    });
    matches.moveFirst();
    return CorrectionOutcome::Corrected;
}

} // namespace zorek
