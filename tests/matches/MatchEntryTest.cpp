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
    e.DTPicker1 = QStringLiteral("01/02/2004");
    e.Text1 = QStringLiteral("India");
    e.Text2 = QStringLiteral("Pakistan");
    e.Text3 = QStringLiteral("Gaddafi Stadium, Lahore");
    e.Combo3 = QStringLiteral("India");
    e.TossEntry1 = QStringLiteral("India");
    e.TossEntry2 = QStringLiteral("Pakistan");
    e.Combo2 = QStringLiteral("Elected to Bowl first");
    e.Series = QStringLiteral("Samsung Cup");
    e.Text4 = QStringLiteral("292");
    e.Text17 = QStringLiteral("9");
    e.Text38 = QStringLiteral("50");
    e.Text18 = QStringLiteral("293");
    e.Text19 = QStringLiteral("5");
    e.Text39 = QStringLiteral("47.2");
    e.Text5 = QStringLiteral("Inzamam-ul-Haq");
    e.Text6 = QStringLiteral("123");
    e.Text7 = QStringLiteral("Yousuf Youhana");
    e.Text8 = QStringLiteral("73");
    e.Text11 = QStringLiteral("Rahul Dravid");
    e.Text12 = QStringLiteral("76");
    e.Text13 = QStringLiteral("Mohammad Kaif");
    e.Text14 = QStringLiteral("71");
    e.Text24 = QStringLiteral("Zaheer Khan");
    e.Text25 = QStringLiteral("62");
    e.Text26 = QStringLiteral("2");
    e.Text27 = QStringLiteral("Irfan Pathan");
    e.Text28 = QStringLiteral("48");
    e.Text29 = QStringLiteral("2");
    e.Text30 = QStringLiteral("Shoaib Akhtar");
    e.Text31 = QStringLiteral("54");
    e.Text32 = QStringLiteral("2");
    e.Text33 = QStringLiteral("Abdul Razzaq");
    e.Text34 = QStringLiteral("61");
    e.Text35 = QStringLiteral("1");
    e.Text36 = QStringLiteral("India won by 5 wickets");
    e.Text37 = QStringLiteral("Rahul Dravid");
    e.TossWinner = QStringLiteral("India");
    e.TossLoser = QStringLiteral("Pakistan");
    return e;
}

struct RuleCase
{
    const char* rule;
    std::function<void(MatchEntry&)> change;
    const char* message;
    const char* focus;
};

const QString kAbc = QStringLiteral("abc");

TEST(CheckMatchEntry, EveryRuleFailsWithItsMessageAndFocus)
{
    const std::vector<RuleCase> cases = {
        { "1", [](MatchEntry& e) { e.DTPicker1 = QStringLiteral("31/02/2004"); },
            "Invalid Format\rForamt: dd/mm/yyyy", "DTPicker1" },
        { "2", [](MatchEntry& e) { e.Text37.clear(); }, "Empty Man of the Match", "Text37" },
        { "3", [](MatchEntry& e) { e.Text36.clear(); }, "Empty Match Result", "Text36" },
        { "4", [](MatchEntry& e) { e.Text2 = e.Text1; }, "The Name of the Two Teams is same.",
            "Text2" },
        { "5 bad runs", [](MatchEntry& e) { e.Text10 = kAbc; }, "Invalid Runs.", "Text10" },
        { "5 no name", [](MatchEntry& e) { e.Text10 = QStringLiteral("12"); },
            "You Entered Runs with out Name.", "Text9" },
        { "6", [](MatchEntry& e) { e.Text9 = QStringLiteral("X"); },
            "You Entered Name with out Runs.", "Text10" },
        { "7 bad runs", [](MatchEntry& e) { e.Text16 = kAbc; }, "Invalid Runs.", "Text16" },
        { "7 no name", [](MatchEntry& e) { e.Text16 = QStringLiteral("1"); },
            "You Entered Runs with out Name.", "Text15" },
        { "8", [](MatchEntry& e) { e.Text15 = QStringLiteral("X"); },
            "You Entered Name with out Runs.", "Text16" },
        { "9 bad runs", [](MatchEntry& e) { e.Text21 = kAbc; }, "Invalid Runs.", "Text21" },
        { "9 no name", [](MatchEntry& e) { e.Text21 = QStringLiteral("5"); },
            "You Entered Runs with out Name.", "Text20" },
        { "10", [](MatchEntry& e) { e.Text20 = QStringLiteral("X"); },
            "You Entered Name with out Runs.", "Text21" },
        { "11 bad runs", [](MatchEntry& e) { e.Text23 = kAbc; }, "Invalid Runs.", "Text23" },
        { "11 no name", [](MatchEntry& e) { e.Text23 = QStringLiteral("3*"); },
            "You Entered Runs with out Name.", "Text22" },
        { "12", [](MatchEntry& e) { e.Text22 = QStringLiteral("X"); },
            "You Entered Name with out Runs.", "Text23" },
        { "13", [](MatchEntry& e) { e.Text1.clear(); }, "You must enter in Team Box", "Text1" },
        { "14", [](MatchEntry& e) { e.Text2.clear(); }, "You must enter in Team Box", "Text2" },
        { "16", [](MatchEntry& e) { e.Text4.clear(); }, "Invalid Runs.", "Text4" },
        { "17", [](MatchEntry& e) { e.Combo3 = QStringLiteral("Select a Team"); }, "Invalid Team",
            "Combo3" },
        { "18", [](MatchEntry& e) { e.Combo2 = QStringLiteral("Select a Decision"); },
            "Invalid Decision.", "Combo2" },
        { "18 team changed after the toss",
            [](MatchEntry& e) { e.Text2 = QStringLiteral("Kenya"); }, "Invalid Team", "Combo3" },
        { "19", [](MatchEntry& e) { e.Text5.clear(); }, "Empty Box", "Text5" },
        { "20", [](MatchEntry& e) { e.Text6 = QStringLiteral("45*"); }, "Invalid Runs.", "Text6" },
        { "21", [](MatchEntry& e) { e.Text7.clear(); }, "Empty Box", "Text7" },
        { "22", [](MatchEntry& e) { e.Text8.clear(); }, "Invalid Runs.", "Text8" },
        { "24", [](MatchEntry& e) { e.Text11.clear(); }, "Empty Box", "Text11" },
        { "25", [](MatchEntry& e) { e.Text12 = kAbc; }, "Invalid Runs", "Text12" },
        { "26", [](MatchEntry& e) { e.Text13.clear(); }, "Empty Box", "Text13" },
        { "27", [](MatchEntry& e) { e.Text14 = kAbc; }, "Invalid Runs.", "Text14" },
        { "29", [](MatchEntry& e) { e.Text17 = kAbc; }, "Invalid Wickets.", "Text17" },
        { "30", [](MatchEntry& e) { e.Text18 = kAbc; }, "Invalid Runs.", "Text18" },
        { "31", [](MatchEntry& e) { e.Text19 = kAbc; }, "Invalid Wickets.", "Text19" },
        { "32", [](MatchEntry& e) { e.Series.clear(); }, "You must enter series name", "Series" },
        { "34", [](MatchEntry& e) { e.Text24.clear(); }, "Empty Box", "Text24" },
        { "35", [](MatchEntry& e) { e.Text25 = kAbc; }, "Invalid Runs", "Text25" },
        { "36", [](MatchEntry& e) { e.Text26 = kAbc; }, "Invalid Wickets.", "Text26" },
        { "37", [](MatchEntry& e) { e.Text27.clear(); }, "Empty Box", "Text27" },
        { "38", [](MatchEntry& e) { e.Text28 = kAbc; }, "Invalid Runs", "Text28" },
        { "39", [](MatchEntry& e) { e.Text29 = kAbc; }, "Invalid Wickets.", "Text29" },
        { "40", [](MatchEntry& e) { e.Text30.clear(); }, "Empty Box", "Text30" },
        { "41", [](MatchEntry& e) { e.Text31 = kAbc; }, "Invalid Runs", "Text31" },
        { "42", [](MatchEntry& e) { e.Text32 = kAbc; }, "Invalid Wickets", "Text32" },
        { "43", [](MatchEntry& e) { e.Text33.clear(); }, "Empty Box", "Text33" },
        { "44", [](MatchEntry& e) { e.Text34 = kAbc; }, "Invalid Runs", "Text34" },
        { "45", [](MatchEntry& e) { e.Text35 = kAbc; }, "Invalid Wickets", "Text35" },
        { "46", [](MatchEntry& e) { e.Text38.clear(); }, "Invalid Overs.", "Text38" },
        { "47", [](MatchEntry& e) { e.Text39 = QStringLiteral("fifty"); }, "Invalid Overs.",
            "Text39" },
        { "48",
            [](MatchEntry& e) {
                e.TossWinner.clear();
                e.TossLoser.clear();
            },
            "Incomplete data", "" },
    };
    MatchEntry valid = validEntry();
    ASSERT_EQ(CheckMatchEntry(valid), std::nullopt);
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string("rule ") + c.rule);
        MatchEntry entry = validEntry();
        c.change(entry);
        const auto failure = CheckMatchEntry(entry);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, QString::fromUtf8(c.message));
        EXPECT_EQ(failure->focus, QString::fromLatin1(c.focus));
    }
}

TEST(CheckMatchEntry, EdgesOfTheRules)
{
    // A single blank counts as filled.
    MatchEntry blank = validEntry();
    blank.Text36 = QStringLiteral(" ");
    EXPECT_EQ(CheckMatchEntry(blank), std::nullopt);

    // Two empty team boxes fail as "the same" before the empty-team rules.
    MatchEntry noTeams = validEntry();
    noTeams.Text1.clear();
    noTeams.Text2.clear();
    EXPECT_EQ(
        CheckMatchEntry(noTeams)->message, QStringLiteral("The Name of the Two Teams is same."));

    // Teams differing only in letter case are the same team: both are stored
    // upper-cased.
    MatchEntry cases = validEntry();
    cases.Text2 = QStringLiteral("INDIA");
    EXPECT_EQ(CheckMatchEntry(cases),
        (EntryFailure {
            QStringLiteral("The Name of the Two Teams is same."), QStringLiteral("Text2") }));

    // Fills and tool tips made before a later failure stand.
    MatchEntry later = validEntry();
    later.Text3.clear();
    later.Text6 = kAbc;
    EXPECT_EQ(CheckMatchEntry(later)->focus, QStringLiteral("Text6"));
    EXPECT_EQ(later.Text3, QStringLiteral("Nil"));
    EXPECT_EQ(later.Combo3ToolTip, QStringLiteral("Select A Team"));
    EXPECT_EQ(later.Text4ToolTip, QStringLiteral("For Total Runs Scored."));
    EXPECT_EQ(later.Text9, QString()) << "fills after the failing rule are not made";

    // A toss list never filled has empty entries: an empty toss passes.
    MatchEntry unfilled = validEntry();
    unfilled.Combo3.clear();
    unfilled.TossEntry1.clear();
    unfilled.TossEntry2.clear();
    EXPECT_EQ(CheckMatchEntry(unfilled), std::nullopt);

    // A second check of the same entry, its empty places already filled with the
    // "Nil" marks, passes again.
    MatchEntry twice = validEntry();
    ASSERT_EQ(CheckMatchEntry(twice), std::nullopt);
    EXPECT_EQ(twice.Text10, QStringLiteral("Nil"));
    EXPECT_EQ(CheckMatchEntry(twice), std::nullopt);
    twice.Text9 = QStringLiteral("NIL"); // as a refused store leaves the boxes
    EXPECT_EQ(CheckMatchEntry(twice), std::nullopt);

    // Texts of any length and characters end in a rule or pass; never worse.
    MatchEntry wild = validEntry();
    wild.Text5 = QStringLiteral("<script>alert('x')</script> \"é\"");
    wild.Text36 = QString(10000, u'\'');
    EXPECT_EQ(CheckMatchEntry(wild), std::nullopt);
    wild.Text4 = QString(10000, u'9'); // beyond any number a double holds
    EXPECT_EQ(CheckMatchEntry(wild),
        (EntryFailure { QStringLiteral("Invalid Runs."), QStringLiteral("Text4") }));
}

// Each figure box within the game's bounds; a refusal keeps the message and the
// focus of the rule that tests the box.
TEST(CheckMatchEntry, FiguresWithinTheGamesBounds)
{
    struct Case
    {
        QString MatchEntry::*box;
        const char* typed;
        const char* message; // nullptr: accepted
        const char* focus;
    };
    const Case cases[] = {
        { &MatchEntry::Text4, "0", nullptr, "" },
        { &MatchEntry::Text4, "-1", "Invalid Runs.", "Text4" },
        { &MatchEntry::Text4, "250.5", "Invalid Runs.", "Text4" },
        { &MatchEntry::Text4, "1e3", "Invalid Runs.", "Text4" },
        { &MatchEntry::Text6, "103*", "Invalid Runs.", "Text6" },
        { &MatchEntry::Text17, "10", nullptr, "" },
        { &MatchEntry::Text17, "11", "Invalid Wickets.", "Text17" },
        { &MatchEntry::Text19, "-1", "Invalid Wickets.", "Text19" },
        { &MatchEntry::Text19, "2.5", "Invalid Wickets.", "Text19" },
        { &MatchEntry::Text26, "0", nullptr, "" },
        { &MatchEntry::Text26, "11", "Invalid Wickets.", "Text26" },
        { &MatchEntry::Text35, "12", "Invalid Wickets", "Text35" },
        { &MatchEntry::Text31, "-7", "Invalid Runs", "Text31" },
        { &MatchEntry::Text38, "0", nullptr, "" },
        { &MatchEntry::Text38, "48.2", nullptr, "" },
        { &MatchEntry::Text38, "49.5", nullptr, "" },
        { &MatchEntry::Text38, "50", nullptr, "" },
        { &MatchEntry::Text38, "48.6", "Invalid Overs.", "Text38" },
        { &MatchEntry::Text38, "50.1", "Invalid Overs.", "Text38" },
        { &MatchEntry::Text39, "51", "Invalid Overs.", "Text39" },
        { &MatchEntry::Text39, "48.", "Invalid Overs.", "Text39" },
        { &MatchEntry::Text39, ".5", "Invalid Overs.", "Text39" },
        { &MatchEntry::Text39, "-3", "Invalid Overs.", "Text39" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MatchEntry entry = validEntry();
        entry.*c.box = QString::fromLatin1(c.typed);
        const auto failure = CheckMatchEntry(entry);
        if (c.message == nullptr) {
            EXPECT_EQ(failure, std::nullopt);
        } else {
            EXPECT_EQ(failure,
                (EntryFailure { QString::fromLatin1(c.message), QString::fromLatin1(c.focus) }));
        }
    }

    // The optional third and fourth scorers' runs: a whole number, "*" for not
    // out, or nothing at all.
    for (const auto& [typed, accepted] :
        { std::pair { "45", true }, std::pair { "45*", true }, std::pair { "abc", false },
            std::pair { "4*5", false }, std::pair { "*", false }, std::pair { "-2", false } }) {
        SCOPED_TRACE(typed);
        MatchEntry entry = validEntry();
        entry.Text20 = QStringLiteral("MS Dhoni");
        entry.Text21 = QString::fromLatin1(typed);
        EXPECT_EQ(CheckMatchEntry(entry),
            accepted ? std::nullopt
                     : std::optional(EntryFailure {
                         QStringLiteral("Invalid Runs."), QStringLiteral("Text21") }));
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
        entry.Combo2 = QString::fromLatin1(decision);
        entry.Text3.clear();
        ASSERT_EQ(CheckMatchEntry(entry), std::nullopt);
        StoreMatchEntry(entry, session->matches());
        EXPECT_EQ(entry.Text5, QStringLiteral("INZAMAM-UL-HAQ"))
            << "names are upper-cased in place";
        EXPECT_EQ(entry.TossWinner, QStringLiteral("INDIA"));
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
    for (const auto& [field, length] : { std::pair { &MatchEntry::Text5, 256 },
             std::pair { &MatchEntry::Series, 10000 }, std::pair { &MatchEntry::Text37, 300 } }) {
        MatchEntry entry = validEntry();
        entry.*field = QString(length, u'é');
        ASSERT_EQ(CheckMatchEntry(entry), std::nullopt);
        EXPECT_THROW(StoreMatchEntry(entry, session->matches()), StoreError);
        EXPECT_EQ(session->matches().recordCount(), 0);
    }
    CloseDataBase(session);
    session = OpenDataBase(folder.databasePath(), kTestPassword);
    EXPECT_EQ(session->matches().recordCount(), 0);
}

} // namespace
