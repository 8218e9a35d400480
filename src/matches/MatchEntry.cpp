#include "MatchEntry.h"

#include "store/OpenTable.h"
#include "store/TextConversions.h"

#include <array>

namespace zorek {

namespace {

using text::Equal;
using text::IsNumeric;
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

// An optional top scorer place: runs without a name, then a name without runs.
std::optional<EntryFailure> checkOptionalPlace(
    const QString& name, const QString& runs, const char* nameBox, const char* runsBox)
{
    if (isEmpty(name) && !isEmpty(runs)) {
        if (!IsNumeric(runs)) {
            return failure("Invalid Runs.", runsBox);
        }
        return failure("You Entered Runs with out Name.", nameBox);
    }
    if (!isEmpty(name) && isEmpty(runs)) {
        return failure("You Entered Name with out Runs.", runsBox);
    }
    return std::nullopt;
}

void fillNil(QString& text)
{
    if (isEmpty(text)) {
        text = kNil;
    }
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
    if (Equal(e.Text1, e.Text2)) {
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
    if (!IsNumeric(e.Text4)) {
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

    struct Rule
    {
        const QString& text;
        bool numeric; // false: must not be empty
        const char* message;
        const char* focus;
    };
    const auto runRules = [](std::initializer_list<Rule> rules) -> std::optional<EntryFailure> {
        for (const Rule& rule : rules) {
            const bool fails = rule.numeric ? !IsNumeric(rule.text) : isEmpty(rule.text);
            if (fails) {
                return failure(rule.message, rule.focus);
            }
        }
        return std::nullopt;
    };

    if (auto failed = runRules({ { e.Text5, false, "Empty Box", "Text5" },
            { e.Text6, true, "Invalid Runs.", "Text6" }, { e.Text7, false, "Empty Box", "Text7" },
            { e.Text8, true, "Invalid Runs.", "Text8" } })) {
        return failed;
    }
    fillNil(e.Text9);
    fillNil(e.Text10);
    if (auto failed = runRules({ { e.Text11, false, "Empty Box", "Text11" },
            { e.Text12, true, "Invalid Runs", "Text12" },
            { e.Text13, false, "Empty Box", "Text13" },
            { e.Text14, true, "Invalid Runs.", "Text14" } })) {
        return failed;
    }
    fillNil(e.Text15);
    fillNil(e.Text16);
    if (auto failed = runRules({ { e.Text17, true, "Invalid Wickets.", "Text17" },
            { e.Text18, true, "Invalid Runs.", "Text18" },
            { e.Text19, true, "Invalid Wickets.", "Text19" } })) {
        return failed;
    }
    if (isEmpty(e.Series)) {
        return failure("You must enter series name", "Series");
    }
    fillNil(e.Text20);
    fillNil(e.Text21);
    fillNil(e.Text22);
    fillNil(e.Text23);
    if (auto failed = runRules({ { e.Text24, false, "Empty Box", "Text24" },
            { e.Text25, true, "Invalid Runs", "Text25" },
            { e.Text26, true, "Invalid Wickets.", "Text26" },
            { e.Text27, false, "Empty Box", "Text27" },
            { e.Text28, true, "Invalid Runs", "Text28" },
            { e.Text29, true, "Invalid Wickets.", "Text29" },
            { e.Text30, false, "Empty Box", "Text30" },
            { e.Text31, true, "Invalid Runs", "Text31" },
            { e.Text32, true, "Invalid Wickets", "Text32" },
            { e.Text33, false, "Empty Box", "Text33" },
            { e.Text34, true, "Invalid Runs", "Text34" },
            { e.Text35, true, "Invalid Wickets", "Text35" },
            { e.Text38, true, "Invalid Overs.", "Text38" },
            { e.Text39, true, "Invalid Overs.", "Text39" } })) {
        return failed;
    }
    if (isEmpty(e.TossWinner) && isEmpty(e.TossLoser)) {
        return failure("Incomplete data", "");
    }
    return std::nullopt;
}

void StoreMatchEntry(MatchEntry& e, OpenTable& matches)
{
    OpenTable::NewRow row = matches.addNew();
    const auto set = [&](const char16_t* column, const QString& value) {
        row.set(matches.column(column), value);
    };
    set(u"Date", e.DTPicker1);
    e.TossWinner = UpperCase(e.TossWinner);
    e.TossLoser = UpperCase(e.TossLoser);
    const bool winnerBattedFirst = Equal(e.Combo2, BatFirstDecision());
    set(u"Team1", winnerBattedFirst ? e.TossWinner : e.TossLoser);
    set(u"Team2", winnerBattedFirst ? e.TossLoser : e.TossWinner);
    set(u"Venue", e.Text3);
    set(u"Toss", e.Combo3);
    set(u"Decision", e.Combo2);
    set(u"TRuns1", e.Text4);
    set(u"TRuns2", e.Text18);
    set(u"Wkt1", e.Text17);
    set(u"Wkt2", e.Text19);

    struct Player
    {
        QString& name;
        const char16_t* nameColumn;
        const QString& runs;
        const char16_t* runsColumn;
        const QString* wickets;
        const char16_t* wicketsColumn;
    };
    const std::array players = {
        Player { e.Text5, u"AP1", e.Text6, u"APR1", nullptr, nullptr },
        Player { e.Text7, u"AP2", e.Text8, u"APR2", nullptr, nullptr },
        Player { e.Text9, u"AP3", e.Text10, u"APR3", nullptr, nullptr },
        Player { e.Text20, u"AP4", e.Text21, u"APR4", nullptr, nullptr },
        Player { e.Text11, u"BP1", e.Text12, u"BPR1", nullptr, nullptr },
        Player { e.Text13, u"BP2", e.Text14, u"BPR2", nullptr, nullptr },
        Player { e.Text15, u"BP3", e.Text16, u"BPR3", nullptr, nullptr },
        Player { e.Text22, u"BP4", e.Text23, u"BPR4", nullptr, nullptr },
        Player { e.Text24, u"AB1", e.Text25, u"ABR1", &e.Text26, u"ABW1" },
        Player { e.Text27, u"AB2", e.Text28, u"ABR2", &e.Text29, u"ABW2" },
        Player { e.Text30, u"BB1", e.Text31, u"BBR1", &e.Text32, u"BBW1" },
        Player { e.Text33, u"BB2", e.Text34, u"BBR2", &e.Text35, u"BBW2" },
    };
    for (const Player& player : players) {
        player.name = UpperCase(player.name);
        set(player.nameColumn, player.name);
        set(player.runsColumn, player.runs);
        if (player.wickets != nullptr) {
            set(player.wicketsColumn, *player.wickets);
        }
    }
    set(u"RESULT", e.Text36);
    e.Text37 = UpperCase(e.Text37);
    set(u"MAN", e.Text37);
    set(u"Ovr1", e.Text38);
    set(u"Ovr2", e.Text39);
    e.Series = UpperCase(e.Series);
    set(u"Series", e.Series);
    matches.append(row);
}

} // namespace zorek
