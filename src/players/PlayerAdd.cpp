#include "PlayerRecords.h"
#include "PlayerRowBuilder.h"
#include "PlayerRules.h"
#include "store/OpenTable.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QLocale>

namespace zorek {

using namespace players;

namespace {

// Is there a player of that name already, letter case and blanks at either end
// not counting? Lookups go to the first row of a name: a second one could never
// be updated or shown.
bool nameTaken(OpenTable& players, const QString& name)
{
    const QString wanted = name.trimmed();
    const Column column = players.column(u"Name");
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        if (players.text(column).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            players.moveFirst();
            return true;
        }
    }
    players.moveFirst();
    return false;
}

} // namespace

std::optional<QString> AddPlayer(
    OpenTable& players, const NewPlayerEntry& entry, const QDate& today)
{
    PlayerRowBuilder row(players);
    row.text(u"Name", entry.name, "Name", true);
    if (!row.failure() && nameTaken(players, entry.name)) {
        row.fail(QStringLiteral("Player already exists."));
    }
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
    if (entry.best.size() <= kLongestPlayerText && IsBestBowlingText(entry.best.trimmed())) {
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

} // namespace zorek
