#include "matches/MatchEntry.h"

#include "TestDatabase.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zorek;
using namespace zorek::testing;

namespace {

MatchEntry validEntry()
{
    MatchEntry e;
    e.card.date = QStringLiteral("01/02/2004");
    e.card.first.team = QStringLiteral("India");
    e.card.second.team = QStringLiteral("Pakistan");
    e.card.venue = QStringLiteral("Gaddafi Stadium, Lahore");
    e.card.toss = QStringLiteral("India");
    e.tossEntry1 = QStringLiteral("India");
    e.tossEntry2 = QStringLiteral("Pakistan");
    e.card.decision = QStringLiteral("Elected to Bowl first");
    e.card.series = QStringLiteral("Samsung Cup");
    e.card.first.runs = QStringLiteral("292");
    e.card.first.wickets = QStringLiteral("9");
    e.card.first.overs = QStringLiteral("50");
    e.card.second.runs = QStringLiteral("293");
    e.card.second.wickets = QStringLiteral("5");
    e.card.second.overs = QStringLiteral("47.2");
    e.card.first.scorers[0].name = QStringLiteral("Inzamam-ul-Haq");
    e.card.first.scorers[0].runs = QStringLiteral("123");
    e.card.first.scorers[1].name = QStringLiteral("Yousuf Youhana");
    e.card.first.scorers[1].runs = QStringLiteral("73");
    e.card.second.scorers[0].name = QStringLiteral("Rahul Dravid");
    e.card.second.scorers[0].runs = QStringLiteral("76");
    e.card.second.scorers[1].name = QStringLiteral("Mohammad Kaif");
    e.card.second.scorers[1].runs = QStringLiteral("71");
    e.card.first.bowlers[0].name = QStringLiteral("Zaheer Khan");
    e.card.first.bowlers[0].runs = QStringLiteral("62");
    e.card.first.bowlers[0].wickets = QStringLiteral("2");
    e.card.first.bowlers[1].name = QStringLiteral("Irfan Pathan");
    e.card.first.bowlers[1].runs = QStringLiteral("48");
    e.card.first.bowlers[1].wickets = QStringLiteral("2");
    e.card.second.bowlers[0].name = QStringLiteral("Shoaib Akhtar");
    e.card.second.bowlers[0].runs = QStringLiteral("54");
    e.card.second.bowlers[0].wickets = QStringLiteral("2");
    e.card.second.bowlers[1].name = QStringLiteral("Abdul Razzaq");
    e.card.second.bowlers[1].runs = QStringLiteral("61");
    e.card.second.bowlers[1].wickets = QStringLiteral("1");
    e.card.result = QStringLiteral("India won by 5 wickets");
    e.card.manOfMatch = QStringLiteral("Rahul Dravid");
    e.tossWinner = QStringLiteral("India");
    e.tossLoser = QStringLiteral("Pakistan");
    return e;
}

struct RuleCase
{
    const char* rule;
    std::function<void(MatchEntry&)> change;
    const char* message;
    EntryBox focus;
};

const QString kAbc = QStringLiteral("abc");

// The rules in their order: each case breaks one.
const std::vector<RuleCase>& ruleCases()
{
    static const std::vector<RuleCase> cases = {
        { "1", [](MatchEntry& e) { e.card.date = QStringLiteral("31/02/2004"); },
            "Invalid Format\rForamt: dd/mm/yyyy", EntryBox::Date },
        { "2", [](MatchEntry& e) { e.card.manOfMatch.clear(); }, "Empty Man of the Match",
            EntryBox::ManOfMatch },
        { "3", [](MatchEntry& e) { e.card.result.clear(); }, "Empty Match Result",
            EntryBox::Result },
        { "4", [](MatchEntry& e) { e.card.second.team = e.card.first.team; },
            "The Name of the Two Teams is same.", EntryBox::Team2 },
        { "5 bad runs", [](MatchEntry& e) { e.card.first.scorers[2].runs = kAbc; }, "Invalid Runs.",
            EntryBox::FirstScorerRuns3 },
        { "5 no name", [](MatchEntry& e) { e.card.first.scorers[2].runs = QStringLiteral("12"); },
            "You Entered Runs with out Name.", EntryBox::FirstScorerName3 },
        { "6", [](MatchEntry& e) { e.card.first.scorers[2].name = QStringLiteral("X"); },
            "You Entered Name with out Runs.", EntryBox::FirstScorerRuns3 },
        { "7 bad runs", [](MatchEntry& e) { e.card.second.scorers[2].runs = kAbc; },
            "Invalid Runs.", EntryBox::SecondScorerRuns3 },
        { "7 no name", [](MatchEntry& e) { e.card.second.scorers[2].runs = QStringLiteral("1"); },
            "You Entered Runs with out Name.", EntryBox::SecondScorerName3 },
        { "8", [](MatchEntry& e) { e.card.second.scorers[2].name = QStringLiteral("X"); },
            "You Entered Name with out Runs.", EntryBox::SecondScorerRuns3 },
        { "9 bad runs", [](MatchEntry& e) { e.card.first.scorers[3].runs = kAbc; }, "Invalid Runs.",
            EntryBox::FirstScorerRuns4 },
        { "9 no name", [](MatchEntry& e) { e.card.first.scorers[3].runs = QStringLiteral("5"); },
            "You Entered Runs with out Name.", EntryBox::FirstScorerName4 },
        { "10", [](MatchEntry& e) { e.card.first.scorers[3].name = QStringLiteral("X"); },
            "You Entered Name with out Runs.", EntryBox::FirstScorerRuns4 },
        { "11 bad runs", [](MatchEntry& e) { e.card.second.scorers[3].runs = kAbc; },
            "Invalid Runs.", EntryBox::SecondScorerRuns4 },
        { "11 no name", [](MatchEntry& e) { e.card.second.scorers[3].runs = QStringLiteral("3*"); },
            "You Entered Runs with out Name.", EntryBox::SecondScorerName4 },
        { "12", [](MatchEntry& e) { e.card.second.scorers[3].name = QStringLiteral("X"); },
            "You Entered Name with out Runs.", EntryBox::SecondScorerRuns4 },
        { "13", [](MatchEntry& e) { e.card.first.team.clear(); }, "You must enter in Team Box",
            EntryBox::Team1 },
        { "14", [](MatchEntry& e) { e.card.second.team.clear(); }, "You must enter in Team Box",
            EntryBox::Team2 },
        { "16", [](MatchEntry& e) { e.card.first.runs.clear(); }, "Invalid Runs.",
            EntryBox::FirstRuns },
        { "17", [](MatchEntry& e) { e.card.toss = QStringLiteral("Select a Team"); },
            "Invalid Team", EntryBox::Toss },
        { "18", [](MatchEntry& e) { e.card.decision = QStringLiteral("Select a Decision"); },
            "Invalid Decision.", EntryBox::Decision },
        { "18 team changed after the toss",
            [](MatchEntry& e) { e.card.second.team = QStringLiteral("Kenya"); }, "Invalid Team",
            EntryBox::Toss },
        { "18 toss changed after the decision",
            [](MatchEntry& e) {
                e.card.toss = QStringLiteral("Pakistan"); // still one of the list's teams
            },
            "Invalid Team", EntryBox::Toss },
        { "19", [](MatchEntry& e) { e.card.first.scorers[0].name.clear(); }, "Empty Box",
            EntryBox::FirstScorerName1 },
        { "20", [](MatchEntry& e) { e.card.first.scorers[0].runs = QStringLiteral("45*"); },
            "Invalid Runs.", EntryBox::FirstScorerRuns1 },
        { "21", [](MatchEntry& e) { e.card.first.scorers[1].name.clear(); }, "Empty Box",
            EntryBox::FirstScorerName2 },
        { "22", [](MatchEntry& e) { e.card.first.scorers[1].runs.clear(); }, "Invalid Runs.",
            EntryBox::FirstScorerRuns2 },
        { "24", [](MatchEntry& e) { e.card.second.scorers[0].name.clear(); }, "Empty Box",
            EntryBox::SecondScorerName1 },
        { "25", [](MatchEntry& e) { e.card.second.scorers[0].runs = kAbc; }, "Invalid Runs",
            EntryBox::SecondScorerRuns1 },
        { "26", [](MatchEntry& e) { e.card.second.scorers[1].name.clear(); }, "Empty Box",
            EntryBox::SecondScorerName2 },
        { "27", [](MatchEntry& e) { e.card.second.scorers[1].runs = kAbc; }, "Invalid Runs.",
            EntryBox::SecondScorerRuns2 },
        { "29", [](MatchEntry& e) { e.card.first.wickets = kAbc; }, "Invalid Wickets.",
            EntryBox::FirstWickets },
        { "30", [](MatchEntry& e) { e.card.second.runs = kAbc; }, "Invalid Runs.",
            EntryBox::SecondRuns },
        { "31", [](MatchEntry& e) { e.card.second.wickets = kAbc; }, "Invalid Wickets.",
            EntryBox::SecondWickets },
        { "32", [](MatchEntry& e) { e.card.series.clear(); }, "You must enter series name",
            EntryBox::Series },
        { "34", [](MatchEntry& e) { e.card.first.bowlers[0].name.clear(); }, "Empty Box",
            EntryBox::FirstBowlerName1 },
        { "35", [](MatchEntry& e) { e.card.first.bowlers[0].runs = kAbc; }, "Invalid Runs",
            EntryBox::FirstBowlerRuns1 },
        { "36", [](MatchEntry& e) { e.card.first.bowlers[0].wickets = kAbc; }, "Invalid Wickets.",
            EntryBox::FirstBowlerWickets1 },
        { "37", [](MatchEntry& e) { e.card.first.bowlers[1].name.clear(); }, "Empty Box",
            EntryBox::FirstBowlerName2 },
        { "38", [](MatchEntry& e) { e.card.first.bowlers[1].runs = kAbc; }, "Invalid Runs",
            EntryBox::FirstBowlerRuns2 },
        { "39", [](MatchEntry& e) { e.card.first.bowlers[1].wickets = kAbc; }, "Invalid Wickets.",
            EntryBox::FirstBowlerWickets2 },
        { "40", [](MatchEntry& e) { e.card.second.bowlers[0].name.clear(); }, "Empty Box",
            EntryBox::SecondBowlerName1 },
        { "41", [](MatchEntry& e) { e.card.second.bowlers[0].runs = kAbc; }, "Invalid Runs",
            EntryBox::SecondBowlerRuns1 },
        { "42", [](MatchEntry& e) { e.card.second.bowlers[0].wickets = kAbc; }, "Invalid Wickets",
            EntryBox::SecondBowlerWickets1 },
        { "43", [](MatchEntry& e) { e.card.second.bowlers[1].name.clear(); }, "Empty Box",
            EntryBox::SecondBowlerName2 },
        { "44", [](MatchEntry& e) { e.card.second.bowlers[1].runs = kAbc; }, "Invalid Runs",
            EntryBox::SecondBowlerRuns2 },
        { "45", [](MatchEntry& e) { e.card.second.bowlers[1].wickets = kAbc; }, "Invalid Wickets",
            EntryBox::SecondBowlerWickets2 },
        { "46", [](MatchEntry& e) { e.card.first.overs.clear(); }, "Invalid Overs.",
            EntryBox::FirstOvers },
        { "47", [](MatchEntry& e) { e.card.second.overs = QStringLiteral("fifty"); },
            "Invalid Overs.", EntryBox::SecondOvers },
        { "48",
            [](MatchEntry& e) {
                e.tossWinner.clear();
                e.tossLoser.clear();
            },
            "Incomplete data", EntryBox::Decision },
    };
    return cases;
}

TEST(CheckMatchEntry, EveryRuleFailsWithItsMessageAndFocus)
{
    const std::vector<RuleCase>& cases = ruleCases();
    MatchEntry valid = validEntry();
    ASSERT_EQ(CheckMatchEntry(valid), std::nullopt);
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string("rule ") + c.rule);
        MatchEntry entry = validEntry();
        c.change(entry);
        const auto failure = CheckMatchEntry(entry);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, QString::fromUtf8(c.message));
        EXPECT_EQ(failure->focus, c.focus);
    }
}

TEST(CheckMatchEntry, OfTwoFailingRulesTheEarlierSpeaks)
{
    // Each neighbouring pair of the rules above, broken together: the earlier rule
    // gives the message. Pairs that cannot fail together (a box that two rules
    // test, the optional place whose name and runs are one rule) are left out.
    const std::vector<RuleCase>& cases = ruleCases();
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < cases.size(); ++i) {
        MatchEntry both = validEntry();
        cases[i + 1].change(both);
        cases[i].change(both);
        MatchEntry first = validEntry();
        cases[i].change(first);
        const auto alone = CheckMatchEntry(first);
        MatchEntry second = validEntry();
        cases[i + 1].change(second);
        const auto later = CheckMatchEntry(second);
        if (!alone || !later || alone == later) {
            continue;
        }
        SCOPED_TRACE(std::string("rules ") + cases[i].rule + " and " + cases[i + 1].rule);
        const auto together = CheckMatchEntry(both);
        if (together == later) {
            ADD_FAILURE() << "the later rule spoke first";
        }
        if (together == alone) {
            ++pairs;
        }
    }
    EXPECT_GE(pairs, 35) << "most neighbouring pairs can fail together";
}

TEST(CheckMatchEntry, EdgesOfTheRules)
{
    // A single blank counts as filled.
    MatchEntry blank = validEntry();
    blank.card.result = QStringLiteral(" ");
    EXPECT_EQ(CheckMatchEntry(blank), std::nullopt);

    // Two empty team boxes fail as "the same" before the empty-team rules.
    MatchEntry noTeams = validEntry();
    noTeams.card.first.team.clear();
    noTeams.card.second.team.clear();
    EXPECT_EQ(
        CheckMatchEntry(noTeams)->message, QStringLiteral("The Name of the Two Teams is same."));

    // Teams differing only in letter case are the same team: both are stored
    // upper-cased.
    MatchEntry cases = validEntry();
    cases.card.second.team = QStringLiteral("INDIA");
    EXPECT_EQ(CheckMatchEntry(cases),
        (EntryFailure { QStringLiteral("The Name of the Two Teams is same."), EntryBox::Team2 }));

    // Fills and tool tips made before a later failure stand.
    MatchEntry later = validEntry();
    later.card.venue.clear();
    later.card.first.scorers[0].runs = kAbc;
    EXPECT_EQ(CheckMatchEntry(later)->focus, EntryBox::FirstScorerRuns1);
    EXPECT_EQ(later.card.venue, QStringLiteral("Nil"));
    EXPECT_EQ(later.tossToolTip, QStringLiteral("Select A Team"));
    EXPECT_EQ(later.firstRunsToolTip, QStringLiteral("For Total Runs Scored."));
    EXPECT_EQ(later.card.first.scorers[2].name, QString())
        << "fills after the failing rule are not made";

    // A toss list never filled has empty entries: an empty toss matches them, but
    // it is not the toss winner that made the batting order.
    MatchEntry unfilled = validEntry();
    unfilled.card.toss.clear();
    unfilled.tossEntry1.clear();
    unfilled.tossEntry2.clear();
    EXPECT_EQ(CheckMatchEntry(unfilled),
        (EntryFailure { QStringLiteral("Invalid Team"), EntryBox::Toss }));

    // A second check of the same entry, its empty places already filled with the
    // "Nil" marks, passes again.
    MatchEntry twice = validEntry();
    ASSERT_EQ(CheckMatchEntry(twice), std::nullopt);
    EXPECT_EQ(twice.card.first.scorers[2].runs, QStringLiteral("Nil"));
    EXPECT_EQ(CheckMatchEntry(twice), std::nullopt);
    twice.card.first.scorers[2].name = QStringLiteral("NIL"); // as a refused store leaves the boxes
    EXPECT_EQ(CheckMatchEntry(twice), std::nullopt);

    // Texts of any length and characters end in a rule or pass; never worse.
    MatchEntry wild = validEntry();
    wild.card.first.scorers[0].name = QStringLiteral("<script>alert('x')</script> \"é\"");
    wild.card.result = QString(10000, u'\'');
    EXPECT_EQ(CheckMatchEntry(wild), std::nullopt);
    wild.card.first.runs = QString(10000, u'9'); // beyond any number a double holds
    EXPECT_EQ(CheckMatchEntry(wild),
        (EntryFailure { QStringLiteral("Invalid Runs."), EntryBox::FirstRuns }));
}

#define ENTRY_FIELD(path) [](MatchEntry& e) -> QString& { return e.card.path; }

// Each figure box within the game's bounds; a refusal keeps the message and the
// focus of the rule that tests the box.
TEST(CheckMatchEntry, FiguresWithinTheGamesBounds)
{
    struct Case
    {
        QString& (*box)(MatchEntry&);
        const char* typed;
        const char* message; // nullptr: accepted
        EntryBox focus;
    };
    const Case cases[] = {
        { ENTRY_FIELD(first.runs), "0", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.runs), "-1", "Invalid Runs.", EntryBox::FirstRuns },
        { ENTRY_FIELD(first.runs), "250.5", "Invalid Runs.", EntryBox::FirstRuns },
        { ENTRY_FIELD(first.runs), "1e3", "Invalid Runs.", EntryBox::FirstRuns },
        { ENTRY_FIELD(first.scorers[0].runs), "103*", "Invalid Runs.", EntryBox::FirstScorerRuns1 },
        { ENTRY_FIELD(first.wickets), "10", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.wickets), "11", "Invalid Wickets.", EntryBox::FirstWickets },
        { ENTRY_FIELD(second.wickets), "-1", "Invalid Wickets.", EntryBox::SecondWickets },
        { ENTRY_FIELD(second.wickets), "2.5", "Invalid Wickets.", EntryBox::SecondWickets },
        { ENTRY_FIELD(first.bowlers[0].wickets), "0", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.bowlers[0].wickets), "11", "Invalid Wickets.",
            EntryBox::FirstBowlerWickets1 },
        { ENTRY_FIELD(second.bowlers[1].wickets), "12", "Invalid Wickets",
            EntryBox::SecondBowlerWickets2 },
        { ENTRY_FIELD(second.bowlers[0].runs), "-7", "Invalid Runs", EntryBox::SecondBowlerRuns1 },
        { ENTRY_FIELD(first.overs), "0", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.overs), "48.2", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.overs), "49.5", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.overs), "50", nullptr, EntryBox::None },
        { ENTRY_FIELD(first.overs), "48.6", "Invalid Overs.", EntryBox::FirstOvers },
        { ENTRY_FIELD(first.overs), "50.1", "Invalid Overs.", EntryBox::FirstOvers },
        { ENTRY_FIELD(second.overs), "51", "Invalid Overs.", EntryBox::SecondOvers },
        { ENTRY_FIELD(second.overs), "48.", "Invalid Overs.", EntryBox::SecondOvers },
        { ENTRY_FIELD(second.overs), ".5", "Invalid Overs.", EntryBox::SecondOvers },
        { ENTRY_FIELD(second.overs), "-3", "Invalid Overs.", EntryBox::SecondOvers },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MatchEntry entry = validEntry();
        c.box(entry) = QString::fromLatin1(c.typed);
        const auto failure = CheckMatchEntry(entry);
        if (c.message == nullptr) {
            EXPECT_EQ(failure, std::nullopt);
        } else {
            EXPECT_EQ(failure, (EntryFailure { QString::fromLatin1(c.message), c.focus }));
        }
    }

    // The optional third and fourth scorers' runs: a whole number, "*" for not
    // out, or nothing at all.
    for (const auto& [typed, accepted] :
        { std::pair { "45", true }, std::pair { "45*", true }, std::pair { "abc", false },
            std::pair { "4*5", false }, std::pair { "*", false }, std::pair { "-2", false } }) {
        SCOPED_TRACE(typed);
        MatchEntry entry = validEntry();
        entry.card.first.scorers[3].name = QStringLiteral("MS Dhoni");
        entry.card.first.scorers[3].runs = QString::fromLatin1(typed);
        EXPECT_EQ(CheckMatchEntry(entry),
            accepted ? std::nullopt
                     : std::optional(EntryFailure {
                         QStringLiteral("Invalid Runs."), EntryBox::FirstScorerRuns4 }));
    }
}

class StoreMatchEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.createDatabase();
        session = OpenDataBase(folder.databasePath(), kTestPassword);
    }
    TestFolder folder;
    std::unique_ptr<Session> session;
};

TEST_F(StoreMatchEntryTest, TheSideThatBattedFirstIsTeam1ForBothDecisions)
{
    for (const char* decision : { "Elected to Bowl first", "Elected to Bat first" }) {
        SCOPED_TRACE(decision);
        MatchEntry entry = validEntry();
        entry.card.decision = QString::fromLatin1(decision);
        entry.card.venue.clear();
        ASSERT_EQ(CheckMatchEntry(entry), std::nullopt);
        StoreMatchEntry(entry, session->matches());
        EXPECT_EQ(entry.card.first.scorers[0].name, QStringLiteral("INZAMAM-UL-HAQ"))
            << "names are upper-cased in place";
        EXPECT_EQ(entry.tossWinner, QStringLiteral("INDIA"));
    }
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    OpenTable& matches = session->matches();
    ASSERT_EQ(matches.recordCount(), 2);

    const std::map<QString, QString> common = {
        { QStringLiteral("Date"), QStringLiteral("01/02/2004") },
        { QStringLiteral("Venue"), QStringLiteral("Nil") },
        { QStringLiteral("Toss"), QStringLiteral("India") },
        { QStringLiteral("TRuns1"), QStringLiteral("292") },
        { QStringLiteral("TRuns2"), QStringLiteral("293") },
        { QStringLiteral("Wkt1"), QStringLiteral("9") },
        { QStringLiteral("Wkt2"), QStringLiteral("5") },
        { QStringLiteral("Ovr1"), QStringLiteral("50") },
        { QStringLiteral("Ovr2"), QStringLiteral("47.2") },
        { QStringLiteral("AP1"), QStringLiteral("INZAMAM-UL-HAQ") },
        { QStringLiteral("APR1"), QStringLiteral("123") },
        { QStringLiteral("AP2"), QStringLiteral("YOUSUF YOUHANA") },
        { QStringLiteral("AP3"), QStringLiteral("NIL") },
        { QStringLiteral("APR3"), QStringLiteral("Nil") },
        { QStringLiteral("AP4"), QStringLiteral("NIL") },
        { QStringLiteral("APR4"), QStringLiteral("Nil") },
        { QStringLiteral("BP1"), QStringLiteral("RAHUL DRAVID") },
        { QStringLiteral("BPR2"), QStringLiteral("71") },
        { QStringLiteral("BP3"), QStringLiteral("NIL") },
        { QStringLiteral("BPR4"), QStringLiteral("Nil") },
        { QStringLiteral("AB1"), QStringLiteral("ZAHEER KHAN") },
        { QStringLiteral("ABR1"), QStringLiteral("62") },
        { QStringLiteral("ABW2"), QStringLiteral("2") },
        { QStringLiteral("BB2"), QStringLiteral("ABDUL RAZZAQ") },
        { QStringLiteral("BBR2"), QStringLiteral("61") },
        { QStringLiteral("BBW2"), QStringLiteral("1") },
        { QStringLiteral("RESULT"), QStringLiteral("India won by 5 wickets") },
        { QStringLiteral("MAN"), QStringLiteral("RAHUL DRAVID") },
        { QStringLiteral("Series"), QStringLiteral("SAMSUNG CUP") },
    };
    matches.moveFirst();
    for (const auto& [column, value] : common) {
        EXPECT_EQ(matches.text(column), value) << column.toStdString();
    }
    // India won the toss and bowled first: Pakistan batted first.
    EXPECT_EQ(matches.text(u"Team1"), QStringLiteral("PAKISTAN"));
    EXPECT_EQ(matches.text(u"Team2"), QStringLiteral("INDIA"));
    EXPECT_EQ(matches.text(u"Decision"), QStringLiteral("Elected to Bowl first"));
    EXPECT_EQ(matches.field(u"Player"), std::nullopt);
    EXPECT_EQ(matches.field(u"Final"), std::nullopt);
    matches.moveNext();
    EXPECT_EQ(matches.text(u"Team1"), QStringLiteral("INDIA"));
    EXPECT_EQ(matches.text(u"Team2"), QStringLiteral("PAKISTAN"));
}

TEST_F(StoreMatchEntryTest, ARefusedRowLeavesNothingBehind)
{
    using Field = QString& (*)(MatchEntry&);
    for (const auto& [field, length] :
        { std::pair<Field, int> { ENTRY_FIELD(first.scorers[0].name), 256 },
            std::pair<Field, int> { ENTRY_FIELD(series), 10000 },
            std::pair<Field, int> { ENTRY_FIELD(manOfMatch), 300 } }) {
        MatchEntry entry = validEntry();
        field(entry) = QString(length, u'é');
        ASSERT_EQ(CheckMatchEntry(entry), std::nullopt);
        EXPECT_THROW(StoreMatchEntry(entry, session->matches()), StoreError);
        EXPECT_EQ(session->matches().recordCount(), 0);
    }
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->matches().recordCount(), 0);
}

} // namespace
