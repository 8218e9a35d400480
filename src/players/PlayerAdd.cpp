#include "PlayerRecords.h"
#include "PlayerRowBuilder.h"
#include "PlayerRules.h"
#include "store/OpenTable.h"
#include "store/StoreError.h"
#include "store/TextConversions.h"

#include <QLocale>

namespace zorek {

using namespace players;
using F = PlayerField;

namespace {

// Is there a player of that name already, letter case and blanks at either end
// not counting? Lookups go to the first row of a name: a second one could never
// be updated or shown.
bool nameTaken(OpenTable& players, const QString& name)
{
    const QString wanted = name.trimmed();
    const Column column = PlayerColumns(players).of(PlayerField::Name);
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
    row.text(F::Name, entry.name, "Name", true);
    if (!row.failure() && nameTaken(players, entry.name)) {
        row.fail(QStringLiteral("Player already exists."));
    }
    row.text(F::Nation, entry.nation, "Nation", true);
    if (const auto age = AgeFromText(entry.dobOrAge, today)) {
        row.setNumber(F::Age, *age);
    } else {
        row.fail(QStringLiteral("Invalid Date of Birth."));
    }
    row.countColumn(F::Matches, entry.matches, "Total Matches");
    row.countColumn(F::ManOfMatch, entry.manOfMatch, "Man of the Match", true);
    row.text(F::BatHand, entry.batHand, "Batting Hand", false);
    row.countColumn(F::Innings, entry.innings, "Total Inngs");
    row.countColumn(F::NotOuts, entry.notOuts, "Not Outs");
    const auto runs = row.count(entry.runs, "Total Runs");
    if (runs) {
        row.setNumber(F::Runs, *runs);
    }
    row.text(F::Average, entry.average, "Average", false);
    const auto rate = text::StrictNumber(entry.strikeRate, QLocale::c());
    if (!rate || *rate < 0) {
        row.fail(QStringLiteral("Invalid Strike Rate."));
    } else if (runs) {
        // A player who has scored no runs has faced no balls to speak of.
        const auto balls = *runs == 0 ? std::optional(0.0) : BallsFaced(*runs, *rate);
        if (balls) {
            row.setNumber(F::BallsFaced, *balls);
        } else {
            row.fail(QStringLiteral("Strike Rate must not be 0."));
        }
    }
    row.countColumn(F::Fifties, entry.fifties, "50 's");
    row.countColumn(F::Hundreds, entry.hundreds, "100 's");
    row.text(F::Highest, entry.highest, "Highest Score", false);
    row.text(F::BowlHand, entry.bowlHand, "Bowling Hand", false);
    row.countColumn(F::Wickets, entry.wickets, "Total Wkts");
    row.text(F::BowlAverage, entry.bowlAverage, "Bowling Average", false);
    if (const auto balls = OversTextToBalls(entry.overs)) {
        row.setNumber(F::Overs, BallsToOvers(*balls));
    } else {
        row.fail(QStringLiteral("Invalid Overs."));
    }
    row.countColumn(F::Maidens, entry.maidens, "Maidens");
    row.countColumn(F::RunsConceded, entry.bowlRuns, "Runs");
    row.text(F::Economy, entry.economy, "Economy", false);
    row.countColumn(F::Fives, entry.fives, "5 's Wkts");
    if (entry.best.size() <= kLongestPlayerText && IsBestBowlingText(entry.best.trimmed())) {
        row.set(F::Best, entry.best.trimmed());
    } else {
        row.fail(QStringLiteral("Invalid Best Bowling."));
    }
    row.countColumn(F::Catches, entry.catches, "Catches");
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
