#include "MatchEntry.h"

#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/TextConversions.h"

#include <algorithm>
#include <array>

namespace zorek {

namespace {

using text::Equal;
using text::UpperCase;

// The mark for something not given. In a scorer's name StoredRecordOf turns it into "NIL"; in the
// scorer's runs and in the venue it keeps this spelling.
const QString kNil = QStringLiteral("Nil");

bool isEmpty(const QString& text)
{
    return text.isEmpty();
}

EntryFailure failure(const char* message, EntryBox focus)
{
    return { QString::fromUtf8(message), focus };
}

// Only a text of no characters counts as a gap: blanks stay as typed, and a "Nil" from an earlier
// check is left alone.
void fillNil(QString& text)
{
    if (isEmpty(text)) {
        text = kNil;
    }
}

// The figures of a card, within the game's bounds.
bool isDigits(QStringView text)
{
    // The empty test is needed because all_of holds for an empty range. Comparing with '0' to '9'
    // also keeps out signs and the digits of other scripts.
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Runs, of a side or a player: a whole number from 0, of at most nine digits.
bool isRuns(const QString& text)
{
    // Nine digits reach 999999999, which still fits a 32-bit int; some ten-digit numbers do not.
    return isDigits(text) && text.size() <= 9;
}

bool isWickets(const QString& text)
{
    // "10" passes, "11" fails by its value and "010" by its length.
    return isDigits(text) && text.size() <= 2 && text.toInt() <= 10;
}

// Completed overs from 0 to 50 and, after a point, the balls of the over begun
// (0 to 5): "48.2", never "48.6" nor "50.1".
bool isOvers(const QString& text)
{
    // Without a point the whole text is the overs. A text such as ".3" has an empty part before
    // the point and is refused as not being digits.
    const qsizetype point = text.indexOf(u'.');
    const QStringView overs = point < 0 ? QStringView(text) : QStringView(text).left(point);
    if (!isDigits(overs) || overs.size() > 2 || overs.toInt() > 50) {
        return false;
    }
    if (point < 0) {
        return true;
    }
    const QStringView balls = QStringView(text).mid(point + 1);
    // The size test comes first, so balls[0] is not read for "48.", which has nothing after the
    // point. "49.5" passes because 49 is below 50; after 50 only a 0 may follow, so "50.0" passes.
    return balls.size() == 1 && balls[0] >= u'0' && balls[0] <= u'5'
        && (overs.toInt() < 50 || balls[0] == u'0');
}

// An optional top scorer's runs: a whole number, with "*" for not out.
bool isScorerRuns(const QString& text)
{
    // One star at most is taken off: "45*" is tested as "45", while "45**" leaves "45*" and a lone
    // "*" leaves an empty text, and both are refused.
    return isRuns(text.endsWith(u'*') ? text.chopped(1) : text);
}

// The toss pair names exactly the two teams of the boxes, one each.
bool tossPairIsTheTeams(const MatchEntry& e)
{
    // The comparison is exact, case included: a pair holding "India" no longer fits a box retyped
    // as "INDIA".
    const QString& team1 = e.card.first.team;
    const QString& team2 = e.card.second.team;
    return (e.tossWinner == team1 && e.tossLoser == team2)
        || (e.tossWinner == team2 && e.tossLoser == team1);
}

// An optional top scorer place: runs without a name, then a name without runs.
std::optional<EntryFailure> checkOptionalPlace(
    const QString& name, const QString& runs, EntryBox nameBox, EntryBox runsBox)
{
    // "Nil" (and "NIL" once upper-cased for the store) is the mark an earlier
    // check left in a place not given.
    const bool noName = isEmpty(name) || name == kNil || name == kNil.toUpper();
    // One spelling is enough here, since the runs are not upper-cased for the store as the names
    // are.
    const bool noRuns = isEmpty(runs) || runs == kNil;
    // Unreadable runs are reported before the missing name: "abc" without a name sends the focus
    // to the runs box, "45" without a name to the name box.
    if (noName && !noRuns) {
        if (!isScorerRuns(runs)) {
            return failure("Invalid Runs.", runsBox);
        }
        return failure("You Entered Runs with out Name.", nameBox);
    }
    if (!noName && noRuns) {
        return failure("You Entered Name with out Runs.", runsBox);
    }
    // By now name and runs are both given or both absent, and an absent pair passes.
    if (!noRuns && !isScorerRuns(runs)) {
        return failure("Invalid Runs.", runsBox);
    }
    return std::nullopt;
}

} // namespace

// StoredRecordOf compares the decision with this text to find the batting order; a decision that
// does not match it counts as the toss winner bowling first.
QString BatFirstDecision()
{
    return QStringLiteral("Elected to Bat first");
}

QString BowlFirstDecision()
{
    return QStringLiteral("Elected to Bowl first");
}

std::optional<EntryFailure> CheckMatchEntry(MatchEntry& e)
{
    MatchRecord& c = e.card;
    if (!text::IsDate(c.date)) {
        return failure("Invalid Format\rForamt: dd/mm/yyyy", EntryBox::Date);
    }
    if (isEmpty(c.manOfMatch)) {
        return failure("Empty Man of the Match", EntryBox::ManOfMatch);
    }
    if (isEmpty(c.result)) {
        return failure("Empty Match Result", EntryBox::Result);
    }
    // Both are stored upper-cased: "India" and "INDIA" are the same team.
    if (UpperCase(c.first.team) == UpperCase(c.second.team)) {
        return failure("The Name of the Two Teams is same.", EntryBox::Team2);
    }
    struct OptionalPlace
    {
        const QString& name;
        const QString& runs;
        EntryBox nameBox;
        EntryBox runsBox;
    };
    for (const OptionalPlace& place :
        { OptionalPlace { c.first.scorers[2].name, c.first.scorers[2].runs,
              EntryBox::FirstScorerName3, EntryBox::FirstScorerRuns3 },
            OptionalPlace { c.second.scorers[2].name, c.second.scorers[2].runs,
                EntryBox::SecondScorerName3, EntryBox::SecondScorerRuns3 },
            OptionalPlace { c.first.scorers[3].name, c.first.scorers[3].runs,
                EntryBox::FirstScorerName4, EntryBox::FirstScorerRuns4 },
            OptionalPlace { c.second.scorers[3].name, c.second.scorers[3].runs,
                EntryBox::SecondScorerName4, EntryBox::SecondScorerRuns4 } }) {
        if (auto failed
            = checkOptionalPlace(place.name, place.runs, place.nameBox, place.runsBox)) {
            return failed;
        }
    }
    if (isEmpty(c.first.team)) {
        return failure("You must enter in Team Box", EntryBox::Team1);
    }
    if (isEmpty(c.second.team)) {
        return failure("You must enter in Team Box", EntryBox::Team2);
    }
    fillNil(c.venue);
    if (!isRuns(c.first.runs)) {
        return failure("Invalid Runs.", EntryBox::FirstRuns);
    }
    if (!Equal(c.toss, e.tossEntry1) && !Equal(c.toss, e.tossEntry2)) {
        return failure("Invalid Team", EntryBox::Toss);
    }
    e.tossToolTip = QStringLiteral("Select A Team");
    if (!Equal(c.decision, BatFirstDecision()) && !Equal(c.decision, BowlFirstDecision())) {
        return failure("Invalid Decision.", EntryBox::Decision);
    }
    e.firstRunsToolTip = QStringLiteral("For Total Runs Scored.");
    // The row stores the teams the boxes show: a team box changed after the toss
    // and decision were chosen must be chosen again.
    // So must a toss box changed after the decision: the batting order was made
    // from the toss winner it held then.
    if (!(isEmpty(e.tossWinner) && isEmpty(e.tossLoser))
        && (!tossPairIsTheTeams(e) || c.toss != e.tossWinner)) {
        return failure("Invalid Team", EntryBox::Toss);
    }

    // What a box must hold: a name (not empty), runs, wickets or overs.
    enum class Must
    {
        NotBeEmpty,
        BeRuns,
        BeWickets,
        BeOvers
    };
    struct Rule
    {
        const QString& text;
        Must must;
        const char* message;
        EntryBox focus;
    };
    const auto holds = [](const Rule& rule) {
        switch (rule.must) {
        case Must::NotBeEmpty:
            return !isEmpty(rule.text);
        case Must::BeRuns:
            return isRuns(rule.text);
        case Must::BeWickets:
            return isWickets(rule.text);
        case Must::BeOvers:
            return isOvers(rule.text);
        }
        return false;
    };
    const auto runRules
        = [&holds](std::initializer_list<Rule> rules) -> std::optional<EntryFailure> {
        for (const Rule& rule : rules) {
            if (!holds(rule)) {
                return failure(rule.message, rule.focus);
            }
        }
        return std::nullopt;
    };
    constexpr Must name = Must::NotBeEmpty;
    constexpr Must runs = Must::BeRuns;
    constexpr Must wickets = Must::BeWickets;
    constexpr Must overs = Must::BeOvers;

    if (auto failed
        = runRules({ { c.first.scorers[0].name, name, "Empty Box", EntryBox::FirstScorerName1 },
            { c.first.scorers[0].runs, runs, "Invalid Runs.", EntryBox::FirstScorerRuns1 },
            { c.first.scorers[1].name, name, "Empty Box", EntryBox::FirstScorerName2 },
            { c.first.scorers[1].runs, runs, "Invalid Runs.", EntryBox::FirstScorerRuns2 } })) {
        return failed;
    }
    fillNil(c.first.scorers[2].name);
    fillNil(c.first.scorers[2].runs);
    if (auto failed
        = runRules({ { c.second.scorers[0].name, name, "Empty Box", EntryBox::SecondScorerName1 },
            { c.second.scorers[0].runs, runs, "Invalid Runs", EntryBox::SecondScorerRuns1 },
            { c.second.scorers[1].name, name, "Empty Box", EntryBox::SecondScorerName2 },
            { c.second.scorers[1].runs, runs, "Invalid Runs.", EntryBox::SecondScorerRuns2 } })) {
        return failed;
    }
    fillNil(c.second.scorers[2].name);
    fillNil(c.second.scorers[2].runs);
    if (auto failed
        = runRules({ { c.first.wickets, wickets, "Invalid Wickets.", EntryBox::FirstWickets },
            { c.second.runs, runs, "Invalid Runs.", EntryBox::SecondRuns },
            { c.second.wickets, wickets, "Invalid Wickets.", EntryBox::SecondWickets } })) {
        return failed;
    }
    if (isEmpty(c.series)) {
        return failure("You must enter series name", EntryBox::Series);
    }
    fillNil(c.first.scorers[3].name);
    fillNil(c.first.scorers[3].runs);
    fillNil(c.second.scorers[3].name);
    fillNil(c.second.scorers[3].runs);
    if (auto failed
        = runRules({ { c.first.bowlers[0].name, name, "Empty Box", EntryBox::FirstBowlerName1 },
            { c.first.bowlers[0].runs, runs, "Invalid Runs", EntryBox::FirstBowlerRuns1 },
            { c.first.bowlers[0].wickets, wickets, "Invalid Wickets.",
                EntryBox::FirstBowlerWickets1 },
            { c.first.bowlers[1].name, name, "Empty Box", EntryBox::FirstBowlerName2 },
            { c.first.bowlers[1].runs, runs, "Invalid Runs", EntryBox::FirstBowlerRuns2 },
            { c.first.bowlers[1].wickets, wickets, "Invalid Wickets.",
                EntryBox::FirstBowlerWickets2 },
            { c.second.bowlers[0].name, name, "Empty Box", EntryBox::SecondBowlerName1 },
            { c.second.bowlers[0].runs, runs, "Invalid Runs", EntryBox::SecondBowlerRuns1 },
            { c.second.bowlers[0].wickets, wickets, "Invalid Wickets",
                EntryBox::SecondBowlerWickets1 },
            { c.second.bowlers[1].name, name, "Empty Box", EntryBox::SecondBowlerName2 },
            { c.second.bowlers[1].runs, runs, "Invalid Runs", EntryBox::SecondBowlerRuns2 },
            { c.second.bowlers[1].wickets, wickets, "Invalid Wickets",
                EntryBox::SecondBowlerWickets2 },
            { c.first.overs, overs, "Invalid Overs.", EntryBox::FirstOvers },
            { c.second.overs, overs, "Invalid Overs.", EntryBox::SecondOvers } })) {
        return failed;
    }
    // The toss pair comes from the decision: the operator is taken there.
    if (isEmpty(e.tossWinner) && isEmpty(e.tossLoser)) {
        return failure("Incomplete data", EntryBox::Decision);
    }
    return std::nullopt;
}

// The names are upper-cased while the row is built, before the append, so they stay so in the
// entry when the append throws.
void StoreMatchEntry(MatchEntry& entry, OpenTable& matches)
{
    matches.append(MatchRowOf(entry, matches));
}

MatchRecord StoredRecordOf(MatchEntry& e)
{
    // Names are stored upper-cased, and the boxes show them so after a refused
    // store; the team boxes keep what was typed.
    MatchRecord& typed = e.card;
    for (SideRecord* side : { &typed.first, &typed.second }) {
        for (ScorerPlace& scorer : side->scorers) {
            scorer.name = UpperCase(scorer.name);
        }
        for (BowlerPlace& bowler : side->bowlers) {
            bowler.name = UpperCase(bowler.name);
        }
    }
    // The venue, result, toss and decision are not converted and keep the case they were typed in.
    typed.manOfMatch = UpperCase(typed.manOfMatch);
    typed.series = UpperCase(typed.series);
    // Needed before the record is made: its team names come from this pair, not from the team
    // boxes.
    e.tossWinner = UpperCase(e.tossWinner);
    e.tossLoser = UpperCase(e.tossLoser);

    // A copy, so that setting the batting order below leaves the entry's team boxes alone.
    MatchRecord match = typed;
    const bool winnerBattedFirst = Equal(typed.decision, BatFirstDecision());
    // If Kenya wins the toss against India and bowls, the loser goes first: first is INDIA and
    // second is KENYA. Only the team names are set; the figures stay on the side they were typed
    // under.
    match.first.team = winnerBattedFirst ? e.tossWinner : e.tossLoser;
    match.second.team = winnerBattedFirst ? e.tossLoser : e.tossWinner;
    return match;
}

OpenTable::NewRow MatchRowOf(MatchEntry& e, const OpenTable& matches)
{
    // The table is const here: the row is made to fit it, and adding it is left to the caller.
    OpenTable::NewRow row = matches.addNew();
    MatchColumns(matches).write(StoredRecordOf(e), row);
    return row;
}

} // namespace zorek
