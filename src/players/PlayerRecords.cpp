#include "PlayerRecords.h"

#include "PlayerRules.h"
#include "store/OpenTable.h"
#include "store/SortedList.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QLocale>

#include <utility>
#include <vector>

namespace zorek {

namespace {

using namespace players;

constexpr qsizetype kLongestText = 255;

using Changes = std::vector<std::pair<Column, FieldValue>>;

QString invalid(const char* what)
{
    return QStringLiteral("Invalid ") + QString::fromLatin1(what) + u'.';
}

// Collects the row's values box by box and remembers the first failure, so the
// checks read in the order of the window.
class RowBuilder
{
public:
    explicit RowBuilder(OpenTable& table)
        : m_table(table)
    { }

    const std::optional<QString>& failure() const { return m_failure; }
    const Changes& changes() const { return m_changes; }

    void fail(const QString& message)
    {
        if (!m_failure) {
            m_failure = message;
        }
    }
    void set(const char16_t* column, FieldValue value)
    {
        m_changes.emplace_back(m_table.column(column), std::move(value));
    }
    void setNumber(const char16_t* column, double value) { set(column, text::NumberText(value)); }
    // A text stored as typed; a name must not be blank.
    void text(const char16_t* column, const QString& typed, const char* label, bool required)
    {
        if (typed.size() > kLongestText || (required && typed.trimmed().isEmpty())) {
            fail(invalid(label));
            return;
        }
        set(column, typed);
    }
    std::optional<double> count(const QString& typed, const char* label, bool emptyIsZero = false)
    {
        const auto value = CountFromText(typed, emptyIsZero);
        if (!value) {
            fail(invalid(label));
        }
        return value;
    }
    void countColumn(
        const char16_t* column, const QString& typed, const char* label, bool emptyIsZero = false)
    {
        if (const auto value = count(typed, label, emptyIsZero)) {
            setNumber(column, *value);
        }
    }

private:
    OpenTable& m_table;
    Changes m_changes;
    std::optional<QString> m_failure;
};

bool isBestBowlingText(const QString& best)
{
    if (best.isEmpty()) {
        return true;
    }
    const qsizetype slash = best.indexOf(u'/');
    return slash > 0 && CountFromText(best.left(slash), false)
        && CountFromText(best.mid(slash + 1), false);
}

// A number the player's row holds; nothing when it is missing.
std::optional<double> storedNumber(const OpenTable& players, const char16_t* column)
{
    const FieldValue value = players.field(players.column(column));
    if (!value) {
        return std::nullopt;
    }
    return text::StrictNumber(*value, QLocale::c());
}

QString shown(const OpenTable& players, const char16_t* column)
{
    const QString value = players.text(players.column(column));
    return value.isEmpty() ? QStringLiteral("-") : value;
}

QString missing(const char* what)
{
    return QStringLiteral("The player's record has no ") + QString::fromLatin1(what) + u'.';
}

} // namespace

bool FindPlayer(OpenTable& players, const QString& name)
{
    players.moveFirst();
    return players.find(players.column(u"Name"), name);
}

QStringList FillPlayerNames(OpenTable& players, SortedList& nameList)
{
    nameList.clear();
    const Column name = players.column(u"Name");
    std::string previous;
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        const std::string_view current = players.rawField(name).value_or(std::string_view());
        if (!current.empty() && current != previous) {
            nameList.addUtf8(current);
        }
        previous = std::string(current);
    }
    players.moveFirst();
    return UniqueEntries(nameList);
}

std::optional<QString> AddPlayer(
    OpenTable& players, const NewPlayerEntry& entry, const QDate& today)
{
    RowBuilder row(players);
    row.text(u"Name", entry.name, "Name", true);
    row.text(u"Nation", entry.nation, "Nation", true);
    if (const auto age = AgeFromText(entry.dobOrAge, today)) {
        row.setNumber(u"Birth", *age);
    } else {
        row.fail(QStringLiteral("Invalid Date of Birth."));
    }
    row.countColumn(u"Match", entry.matches, "Total Matches");
    row.countColumn(u"Man", entry.manOfMatch, "Man of the Match", true);
    row.text(u"Bathand", entry.batHand, "Batting Hand", false);
    row.countColumn(u"Inng", entry.innings, "Total Inngs");
    row.countColumn(u"Notout", entry.notOuts, "Not Outs");
    const auto runs = row.count(entry.runs, "Total Runs");
    if (runs) {
        row.setNumber(u"Runs", *runs);
    }
    row.text(u"Avg", entry.average, "Average", false);
    const auto rate = text::StrictNumber(entry.strikeRate, QLocale::c());
    if (!rate || *rate < 0) {
        row.fail(QStringLiteral("Invalid Strike Rate."));
    } else if (runs) {
        // A player who has scored no runs has faced no balls to speak of.
        const auto balls = *runs == 0 ? std::optional(0.0) : BallsFaced(*runs, *rate);
        if (balls) {
            row.setNumber(u"Balls", *balls);
        } else {
            row.fail(QStringLiteral("Strike Rate must not be 0."));
        }
    }
    row.countColumn(u"Fifty", entry.fifties, "50 's");
    row.countColumn(u"Hundred", entry.hundreds, "100 's");
    row.text(u"Highest", entry.highest, "Highest Score", false);
    row.text(u"BowlHand", entry.bowlHand, "Bowling Hand", false);
    row.countColumn(u"Wkts", entry.wickets, "Total Wkts");
    row.text(u"BowlAvg", entry.bowlAverage, "Bowling Average", false);
    if (const auto balls = OversTextToBalls(entry.overs)) {
        row.setNumber(u"Overs", BallsToOvers(*balls));
    } else {
        row.fail(QStringLiteral("Invalid Overs."));
    }
    row.countColumn(u"Md", entry.maidens, "Maidens");
    row.countColumn(u"BowlRuns", entry.bowlRuns, "Runs");
    row.text(u"Economy", entry.economy, "Economy", false);
    row.countColumn(u"Five", entry.fives, "5 's Wkts");
    if (entry.best.size() <= kLongestText && isBestBowlingText(entry.best.trimmed())) {
        row.set(u"Best", entry.best.trimmed());
    } else {
        row.fail(QStringLiteral("Invalid Best Bowling."));
    }
    row.countColumn(u"Catch", entry.catches, "Catches");
    if (row.failure()) {
        return row.failure();
    }

    OpenTable::NewRow newRow = players.addNew();
    for (const auto& [column, value] : row.changes()) {
        newRow.set(column, value);
    }
    try {
        players.append(newRow);
    } catch (const StoreError&) {
        return QStringLiteral("The player could not be stored.");
    }
    return std::nullopt;
}

namespace {

// The update itself: the failure message, or nothing when the row was stored.
// The labels' texts go into the result.
std::optional<QString> applyUpdate(
    OpenTable& players, const MatchUpdateEntry& entry, MatchUpdateResult& result)
{
    if (!FindPlayer(players, entry.name)) {
        return QStringLiteral("Player not found.");
    }
    const auto matches = storedNumber(players, u"Match");
    if (!matches) {
        return missing("Total Matches");
    }
    RowBuilder row(players);
    row.setNumber(u"Match", *matches + 1);
    if (entry.onlyPlayed) {
        players.update(row.changes());
        return std::nullopt;
    }

    // The match's figures; an empty box is a figure of 0.
    const bool batted = !entry.runsScored.trimmed().isEmpty();
    const auto runs = row.count(entry.runsScored, "Runs Scored", true);
    const auto balls = row.count(entry.ballsFaced, "Balls Faced", true);
    const auto overBalls
        = entry.overs.trimmed().isEmpty() ? std::optional(0LL) : OversTextToBalls(entry.overs);
    if (!overBalls) {
        row.fail(QStringLiteral("Invalid Overs."));
    }
    const auto maidens = row.count(entry.maidens, "Maidens", true);
    const auto conceded = row.count(entry.runsConceded, "Runs", true);
    const auto wickets = row.count(entry.wickets, "Wickets", true);
    const auto catches = row.count(entry.catches, "Catches", true);
    if (entry.date.size() > kLongestText) {
        row.fail(invalid("Date"));
    }
    if (entry.against.size() > kLongestText) {
        row.fail(invalid("Against"));
    }
    if (row.failure()) {
        return row.failure();
    }

    if (batted) {
        const auto inng = storedNumber(players, u"Inng");
        const auto notout = storedNumber(players, u"Notout");
        const auto totalRuns = storedNumber(players, u"Runs");
        const auto totalBalls = storedNumber(players, u"Balls");
        const auto fifty = storedNumber(players, u"Fifty");
        const auto hundred = storedNumber(players, u"Hundred");
        if (!inng || !notout || !totalRuns || !totalBalls || !fifty || !hundred) {
            return missing("batting figures");
        }
        const double newInng = *inng + 1;
        const double newNotout = *notout + (entry.notOut ? 1 : 0);
        const double newRuns = *totalRuns + *runs;
        row.setNumber(u"Inng", newInng);
        row.setNumber(u"Notout", newNotout);
        row.setNumber(u"Runs", newRuns);
        row.setNumber(u"Balls", *totalBalls + *balls);
        if (*runs >= 100) {
            row.setNumber(u"Hundred", *hundred + 1);
        } else if (*runs >= 50) {
            row.setNumber(u"Fifty", *fifty + 1);
        }
        // A not-out score beats an equal score that was out.
        const QString highest = players.text(players.column(u"Highest"));
        const double best = text::LeadingNumber(highest);
        const bool bestNotOut = highest.trimmed().endsWith(u'*');
        if (*runs > best || (*runs == best && entry.notOut && !bestNotOut) || highest.isEmpty()) {
            row.set(u"Highest",
                text::NumberText(*runs) + (entry.notOut ? QStringLiteral("*") : QString()));
        }
        row.set(u"Avg", AverageText(newRuns, newInng - newNotout));
    }
    if (entry.manOfMatch) {
        // Man was never written by older versions: no value counts as none won.
        row.setNumber(u"Man", storedNumber(players, u"Man").value_or(0) + 1);
    }

    const auto overs = storedNumber(players, u"Overs");
    const auto md = storedNumber(players, u"Md");
    const auto wkts = storedNumber(players, u"Wkts");
    const auto bowlRuns = storedNumber(players, u"BowlRuns");
    const auto five = storedNumber(players, u"Five");
    const auto catch_ = players.field(players.column(u"Catch"));
    if (!overs || !md || !wkts || !bowlRuns || !five || !catch_) {
        return missing("bowling or fielding figures");
    }
    const long long totalBalls = StoredOversToBalls(*overs) + *overBalls;
    const double totalWickets = *wkts + *wickets;
    const double totalConceded = *bowlRuns + *conceded;
    result.bowlAverage = AverageText(totalConceded, totalWickets);
    result.economy = EconomyText(totalConceded, totalBalls);
    row.setNumber(u"Overs", BallsToOvers(totalBalls));
    row.setNumber(u"Md", *md + *maidens);
    row.setNumber(u"Wkts", totalWickets);
    row.setNumber(u"BowlRuns", totalConceded);
    row.set(u"BowlAvg", result.bowlAverage);
    row.set(u"Economy", result.economy);
    if (*wickets >= 5) {
        row.setNumber(u"Five", *five + 1);
    }
    if (*overBalls > 0) {
        const auto best = BestBowling(players.text(players.column(u"Best")),
            text::NumberText(*wickets), text::NumberText(*conceded));
        if (!best) {
            return QStringLiteral("The player's Best Bowling is not a figure like 5/23.");
        }
        row.set(u"Best", best->best);
        result.bestRuns = best->comparedRuns;
    }
    row.setNumber(u"Catch", text::LeadingNumber(*catch_) + *catches);
    const auto date = text::ParseDate(entry.date);
    row.set(u"Date", date ? text::DateText(*date) : entry.date);
    row.set(u"Last", entry.against);

    try {
        players.update(row.changes());
    } catch (const StoreError&) {
        return QStringLiteral("The player could not be updated.");
    }
    return std::nullopt;
}

} // namespace

MatchUpdateResult UpdatePlayer(OpenTable& players, const MatchUpdateEntry& entry)
{
    MatchUpdateResult result;
    result.failure = applyUpdate(players, entry, result);
    players.moveFirst();
    return result;
}

std::optional<PlayerCard> ShowPlayerCard(OpenTable& players, const QString& typedName)
{
    if (!FindPlayer(players, typedName)) {
        players.moveFirst();
        return std::nullopt;
    }
    PlayerCard card;
    card.nameLine = players.text(players.column(u"Name")) + QStringLiteral(" - ")
        + players.text(players.column(u"Nation"));
    const auto runs = storedNumber(players, u"Runs");
    const auto balls = storedNumber(players, u"Balls");
    card.strike = runs && balls ? StrikeRateText(*runs, *balls) : QStringLiteral("-");
    card.man = shown(players, u"Man");
    card.match = shown(players, u"Match");
    card.inng = shown(players, u"Inng");
    card.notout = shown(players, u"Notout");
    card.runs = shown(players, u"Runs");
    card.balls = shown(players, u"Balls");
    card.avg = shown(players, u"Avg");
    card.fifty = shown(players, u"Fifty");
    card.hundred = shown(players, u"Hundred");
    card.highest = shown(players, u"Highest");
    card.overs = shown(players, u"Overs");
    card.maidens = shown(players, u"Md");
    card.bowlRuns = shown(players, u"BowlRuns");
    card.wickets = shown(players, u"Wkts");
    card.bowlAvg = shown(players, u"BowlAvg");
    card.economy = shown(players, u"Economy");
    card.five = shown(players, u"Five");
    card.best = shown(players, u"Best");
    card.catches = shown(players, u"Catch");
    card.infoUpto
        = { players.text(players.column(u"Date")), players.text(players.column(u"Last")) };
    players.moveFirst();
    return card;
}

} // namespace zorek
