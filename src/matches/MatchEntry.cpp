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

const QString kNil = QStringLiteral("Nil");

bool isEmpty(const QString& text)
{
    return text.isEmpty();
}

EntryFailure failure(const char* message, const char* focus)
{
    return { QString::fromUtf8(message), QString::fromLatin1(focus) };
}

void fillNil(QString& text)
{
    if (isEmpty(text)) {
        text = kNil;
    }
}

// The figures of a card, within the game's bounds.
bool isDigits(QStringView text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Runs, of a side or a player: a whole number from 0, of at most nine digits.
bool isRuns(const QString& text)
{
    return isDigits(text) && text.size() <= 9;
}

bool isWickets(const QString& text)
{
    return isDigits(text) && text.size() <= 2 && text.toInt() <= 10;
}

// Completed overs from 0 to 50 and, after a point, the balls of the over begun
// (0 to 5): "48.2", never "48.6" nor "50.1".
bool isOvers(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView overs = point < 0 ? QStringView(text) : QStringView(text).left(point);
    if (!isDigits(overs) || overs.size() > 2 || overs.toInt() > 50) {
        return false;
    }
    if (point < 0) {
        return true;
    }
    const QStringView balls = QStringView(text).mid(point + 1);
    return balls.size() == 1 && balls[0] >= u'0' && balls[0] <= u'5'
        && (overs.toInt() < 50 || balls[0] == u'0');
}

// An optional top scorer's runs: a whole number, with "*" for not out.
bool isScorerRuns(const QString& text)
{
    return isRuns(text.endsWith(u'*') ? text.chopped(1) : text);
}

// The toss pair names exactly the two teams of the boxes, one each.
bool tossPairIsTheTeams(const MatchEntry& e)
{
    return (e.TossWinner == e.Text1 && e.TossLoser == e.Text2)
        || (e.TossWinner == e.Text2 && e.TossLoser == e.Text1);
}

// An optional top scorer place: runs without a name, then a name without runs.
std::optional<EntryFailure> checkOptionalPlace(
    const QString& name, const QString& runs, const char* nameBox, const char* runsBox)
{
    // "Nil" (and "NIL" once upper-cased for the store) is the mark an earlier
    // check left in a place not given.
    const bool noName = isEmpty(name) || name == kNil || name == kNil.toUpper();
    const bool noRuns = isEmpty(runs) || runs == kNil;
    if (noName && !noRuns) {
        if (!isScorerRuns(runs)) {
            return failure("Invalid Runs.", runsBox);
        }
        return failure("You Entered Runs with out Name.", nameBox);
    }
    if (!noName && noRuns) {
        return failure("You Entered Name with out Runs.", runsBox);
    }
    if (!noRuns && !isScorerRuns(runs)) {
        return failure("Invalid Runs.", runsBox);
    }
    return std::nullopt;
}

} // namespace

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
    if (!text::IsDate(e.DTPicker1)) {
        return failure("Invalid Format\rForamt: dd/mm/yyyy", "DTPicker1");
    }
    if (isEmpty(e.Text37)) {
        return failure("Empty Man of the Match", "Text37");
    }
    if (isEmpty(e.Text36)) {
        return failure("Empty Match Result", "Text36");
    }
    // Both are stored upper-cased: "India" and "INDIA" are the same team.
    if (UpperCase(e.Text1) == UpperCase(e.Text2)) {
        return failure("The Name of the Two Teams is same.", "Text2");
    }
    struct OptionalPlace
    {
        const QString& name;
        const QString& runs;
        const char* nameBox;
        const char* runsBox;
    };
    for (const OptionalPlace& place : { OptionalPlace { e.Text9, e.Text10, "Text9", "Text10" },
             OptionalPlace { e.Text15, e.Text16, "Text15", "Text16" },
             OptionalPlace { e.Text20, e.Text21, "Text20", "Text21" },
             OptionalPlace { e.Text22, e.Text23, "Text22", "Text23" } }) {
        if (auto failed
            = checkOptionalPlace(place.name, place.runs, place.nameBox, place.runsBox)) {
            return failed;
        }
    }
    if (isEmpty(e.Text1)) {
        return failure("You must enter in Team Box", "Text1");
    }
    if (isEmpty(e.Text2)) {
        return failure("You must enter in Team Box", "Text2");
    }
    fillNil(e.Text3);
    if (!isRuns(e.Text4)) {
        return failure("Invalid Runs.", "Text4");
    }
    if (!Equal(e.Combo3, e.TossEntry1) && !Equal(e.Combo3, e.TossEntry2)) {
        return failure("Invalid Team", "Combo3");
    }
    e.Combo3ToolTip = QStringLiteral("Select A Team");
    if (!Equal(e.Combo2, BatFirstDecision()) && !Equal(e.Combo2, BowlFirstDecision())) {
        return failure("Invalid Decision.", "Combo2");
    }
    e.Text4ToolTip = QStringLiteral("For Total Runs Scored.");
    // The row stores the teams the boxes show: a team box changed after the toss
    // and decision were chosen must be chosen again.
    if (!(isEmpty(e.TossWinner) && isEmpty(e.TossLoser)) && !tossPairIsTheTeams(e)) {
        return failure("Invalid Team", "Combo3");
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
        const char* focus;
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

    if (auto failed = runRules({ { e.Text5, name, "Empty Box", "Text5" },
            { e.Text6, runs, "Invalid Runs.", "Text6" }, { e.Text7, name, "Empty Box", "Text7" },
            { e.Text8, runs, "Invalid Runs.", "Text8" } })) {
        return failed;
    }
    fillNil(e.Text9);
    fillNil(e.Text10);
    if (auto failed = runRules({ { e.Text11, name, "Empty Box", "Text11" },
            { e.Text12, runs, "Invalid Runs", "Text12" }, { e.Text13, name, "Empty Box", "Text13" },
            { e.Text14, runs, "Invalid Runs.", "Text14" } })) {
        return failed;
    }
    fillNil(e.Text15);
    fillNil(e.Text16);
    if (auto failed = runRules({ { e.Text17, wickets, "Invalid Wickets.", "Text17" },
            { e.Text18, runs, "Invalid Runs.", "Text18" },
            { e.Text19, wickets, "Invalid Wickets.", "Text19" } })) {
        return failed;
    }
    if (isEmpty(e.Series)) {
        return failure("You must enter series name", "Series");
    }
    fillNil(e.Text20);
    fillNil(e.Text21);
    fillNil(e.Text22);
    fillNil(e.Text23);
    if (auto failed = runRules({ { e.Text24, name, "Empty Box", "Text24" },
            { e.Text25, runs, "Invalid Runs", "Text25" },
            { e.Text26, wickets, "Invalid Wickets.", "Text26" },
            { e.Text27, name, "Empty Box", "Text27" }, { e.Text28, runs, "Invalid Runs", "Text28" },
            { e.Text29, wickets, "Invalid Wickets.", "Text29" },
            { e.Text30, name, "Empty Box", "Text30" }, { e.Text31, runs, "Invalid Runs", "Text31" },
            { e.Text32, wickets, "Invalid Wickets", "Text32" },
            { e.Text33, name, "Empty Box", "Text33" }, { e.Text34, runs, "Invalid Runs", "Text34" },
            { e.Text35, wickets, "Invalid Wickets", "Text35" },
            { e.Text38, overs, "Invalid Overs.", "Text38" },
            { e.Text39, overs, "Invalid Overs.", "Text39" } })) {
        return failed;
    }
    if (isEmpty(e.TossWinner) && isEmpty(e.TossLoser)) {
        return failure("Incomplete data", "");
    }
    return std::nullopt;
}

void StoreMatchEntry(MatchEntry& e, OpenTable& matches)
{
    MatchRecord match;
    match.date = e.DTPicker1;
    e.TossWinner = UpperCase(e.TossWinner);
    e.TossLoser = UpperCase(e.TossLoser);
    const bool winnerBattedFirst = Equal(e.Combo2, BatFirstDecision());
    match.first.team = winnerBattedFirst ? e.TossWinner : e.TossLoser;
    match.second.team = winnerBattedFirst ? e.TossLoser : e.TossWinner;
    match.venue = e.Text3;
    match.toss = e.Combo3;
    match.decision = e.Combo2;

    // The boxes of each side: the innings, the scorers, the bowlers.
    struct SideBoxes
    {
        QString *runs, *wickets, *overs;
        std::array<std::pair<QString*, QString*>, 4> scorers;
        std::array<std::array<QString*, 3>, 2> bowlers;
    };
    const SideBoxes first { &e.Text4, &e.Text17, &e.Text38,
        { { { &e.Text5, &e.Text6 }, { &e.Text7, &e.Text8 }, { &e.Text9, &e.Text10 },
            { &e.Text20, &e.Text21 } } },
        { { { &e.Text24, &e.Text25, &e.Text26 }, { &e.Text27, &e.Text28, &e.Text29 } } } };
    const SideBoxes second { &e.Text18, &e.Text19, &e.Text39,
        { { { &e.Text11, &e.Text12 }, { &e.Text13, &e.Text14 }, { &e.Text15, &e.Text16 },
            { &e.Text22, &e.Text23 } } },
        { { { &e.Text30, &e.Text31, &e.Text32 }, { &e.Text33, &e.Text34, &e.Text35 } } } };
    for (const auto& [boxes, side] :
        { std::pair { &first, &match.first }, std::pair { &second, &match.second } }) {
        side->runs = *boxes->runs;
        side->wickets = *boxes->wickets;
        side->overs = *boxes->overs;
        for (std::size_t place = 0; place < 4; ++place) {
            QString& name = *boxes->scorers[place].first;
            name = UpperCase(name);
            side->scorers[place] = { name, *boxes->scorers[place].second };
        }
        for (std::size_t place = 0; place < 2; ++place) {
            QString& name = *boxes->bowlers[place][0];
            name = UpperCase(name);
            side->bowlers[place] = { name, *boxes->bowlers[place][1], *boxes->bowlers[place][2] };
        }
    }
    match.result = e.Text36;
    e.Text37 = UpperCase(e.Text37);
    match.manOfMatch = e.Text37;
    e.Series = UpperCase(e.Series);
    match.series = e.Series;

    OpenTable::NewRow row = matches.addNew();
    MatchColumns(matches).write(match, row);
    matches.append(row);
}

} // namespace zorek
