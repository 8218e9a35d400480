#include "PlayerRecords.h"
#include "PlayerRowBuilder.h"
#include "PlayerRules.h"
#include "store/FailureReason.h"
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

std::optional<AddFailure> AddPlayer(
    OpenTable& players, const NewPlayerEntry& entry, const QDate& today)
{
    using E = NewPlayerEntry;
    PlayerRowBuilder row(players);
    // The box whose checks run now, and the one whose check failed first.
    QString E::*box = &E::name;
    QString E::*failedBox = nullptr;
    const auto next = [&](QString E::*following) {
        if (row.failure() && failedBox == nullptr) {
            failedBox = box;
        }
        box = following;
    };

    row.text(F::Name, entry.name, "Name", true);
    if (!row.failure() && nameTaken(players, entry.name)) {
        row.fail(QStringLiteral("Player already exists."));
    }
    // The nation is stored as typed, empty too: the add has no rule for it.
    next(&E::nation);
    row.text(F::Nation, entry.nation, "Nation", false);
    next(&E::dobOrAge);
    if (const auto age = AgeFromText(entry.dobOrAge, today)) {
        row.setNumber(F::Age, *age);
    } else {
        row.fail(QStringLiteral("Invalid Date of Birth."));
    }
    next(&E::matches);
    row.countColumn(F::Matches, entry.matches, "Total Matches");
    next(&E::manOfMatch);
    row.countColumn(F::ManOfMatch, entry.manOfMatch, "Man of the Match", true);
    next(&E::batHand);
    row.text(F::BatHand, entry.batHand, "Batting Hand", false);
    next(&E::innings);
    row.countColumn(F::Innings, entry.innings, "Total Inngs");
    next(&E::notOuts);
    row.countColumn(F::NotOuts, entry.notOuts, "Not Outs");
    next(&E::runs);
    const auto runs = row.count(entry.runs, "Total Runs");
    if (runs) {
        row.setNumber(F::Runs, *runs);
    }
    next(&E::average);
    row.text(F::Average, entry.average, "Average", false);
    next(&E::strikeRate);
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
    next(&E::fifties);
    row.countColumn(F::Fifties, entry.fifties, "50 's");
    next(&E::hundreds);
    row.countColumn(F::Hundreds, entry.hundreds, "100 's");
    next(&E::highest);
    row.text(F::Highest, entry.highest, "Highest Score", false);
    next(&E::bowlHand);
    row.text(F::BowlHand, entry.bowlHand, "Bowling Hand", false);
    next(&E::wickets);
    row.countColumn(F::Wickets, entry.wickets, "Total Wkts");
    next(&E::bowlAverage);
    row.text(F::BowlAverage, entry.bowlAverage, "Bowling Average", false);
    next(&E::overs);
    if (const auto balls = OversTextToBalls(entry.overs)) {
        row.setNumber(F::Overs, BallsToOvers(*balls));
    } else {
        row.fail(QStringLiteral("Invalid Overs."));
    }
    next(&E::maidens);
    row.countColumn(F::Maidens, entry.maidens, "Maidens");
    next(&E::bowlRuns);
    row.countColumn(F::RunsConceded, entry.bowlRuns, "Runs");
    next(&E::economy);
    row.text(F::Economy, entry.economy, "Economy", false);
    next(&E::fives);
    row.countColumn(F::Fives, entry.fives, "5 's Wkts");
    next(&E::best);
    if (entry.best.size() <= kLongestPlayerText && IsBestBowlingText(entry.best.trimmed())) {
        row.set(F::Best, entry.best.trimmed());
    } else {
        row.fail(QStringLiteral("Invalid Best Bowling."));
    }
    next(&E::catches);
    row.countColumn(F::Catches, entry.catches, "Catches");
    next(nullptr);
    if (row.failure()) {
        return AddFailure { *row.failure(), failedBox };
    }

    OpenTable::NewRow newRow = players.addNew();
    for (const auto& [column, value] : row.changes()) {
        newRow.set(column, value);
    }
    try {
        players.append(newRow);
    } catch (const StoreError& error) {
        return AddFailure { QStringLiteral("The player could not be stored: ")
            + FailureReason(error) + QStringLiteral(". Nothing was stored.") };
    }
    return std::nullopt;
}

} // namespace zorek
