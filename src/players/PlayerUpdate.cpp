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

// The update itself: the failure message, or nothing when the row was stored.
// The labels' texts go into the result.
std::optional<QString> applyUpdate(
    OpenTable& players, const MatchUpdateEntry& entry, MatchUpdateResult& result)
{
    // An empty names box names nobody, whatever rows without a name may hold.
    if (entry.name.trimmed().isEmpty() || !FindPlayer(players, entry.name)) {
        return QStringLiteral("Player not found.");
    }
    const PlayerRecord stored = PlayerColumns(players).read(players);
    const auto matches = StoredNumber(stored.matches);
    if (!matches) {
        return MissingMessage("Total Matches");
    }
    PlayerRowBuilder row(players);
    row.setNumber(F::Matches, *matches + 1);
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
    if (entry.date.size() > kLongestPlayerText) {
        row.fail(InvalidMessage("Date"));
    }
    if (entry.against.size() > kLongestPlayerText) {
        row.fail(InvalidMessage("Against"));
    }
    if (row.failure()) {
        return row.failure();
    }

    if (batted) {
        const auto inng = StoredNumber(stored.innings);
        const auto notout = StoredNumber(stored.notOuts);
        const auto totalRuns = StoredNumber(stored.runs);
        const auto totalBalls = StoredNumber(stored.ballsFaced);
        const auto fifty = StoredNumber(stored.fifties);
        const auto hundred = StoredNumber(stored.hundreds);
        if (!inng || !notout || !totalRuns || !totalBalls || !fifty || !hundred) {
            return MissingMessage("batting figures");
        }
        const double newInng = *inng + 1;
        const double newNotout = *notout + (entry.notOut ? 1 : 0);
        const double newRuns = *totalRuns + *runs;
        row.setNumber(F::Innings, newInng);
        row.setNumber(F::NotOuts, newNotout);
        row.setNumber(F::Runs, newRuns);
        row.setNumber(F::BallsFaced, *totalBalls + *balls);
        if (*runs >= 100) {
            row.setNumber(F::Hundreds, *hundred + 1);
        } else if (*runs >= 50) {
            row.setNumber(F::Fifties, *fifty + 1);
        }
        // A not-out score beats an equal score that was out.
        const QString highest = stored.highest.value_or(QString());
        const double best = text::LeadingNumber(highest);
        const bool bestNotOut = highest.trimmed().endsWith(u'*');
        if (*runs > best || (*runs == best && entry.notOut && !bestNotOut) || highest.isEmpty()) {
            row.set(F::Highest,
                text::NumberText(*runs) + (entry.notOut ? QStringLiteral("*") : QString()));
        }
        row.set(F::Average, AverageText(newRuns, newInng - newNotout));
    }
    if (entry.manOfMatch) {
        // Man was never written by older versions: no value counts as none won.
        row.setNumber(F::ManOfMatch, StoredNumber(stored.manOfMatch).value_or(0) + 1);
    }

    const auto overs = StoredNumber(stored.overs);
    const auto md = StoredNumber(stored.maidens);
    const auto wkts = StoredNumber(stored.wickets);
    const auto bowlRuns = StoredNumber(stored.runsConceded);
    const auto five = StoredNumber(stored.fives);
    const auto catch_ = stored.catches;
    if (!overs || !md || !wkts || !bowlRuns || !five || !catch_) {
        return MissingMessage("bowling or fielding figures");
    }
    const long long totalBalls = StoredOversToBalls(*overs) + *overBalls;
    const double totalWickets = *wkts + *wickets;
    const double totalConceded = *bowlRuns + *conceded;
    result.bowlAverage = AverageText(totalConceded, totalWickets);
    result.economy = EconomyText(totalConceded, totalBalls);
    row.setNumber(F::Overs, BallsToOvers(totalBalls));
    row.setNumber(F::Maidens, *md + *maidens);
    row.setNumber(F::Wickets, totalWickets);
    row.setNumber(F::RunsConceded, totalConceded);
    row.set(F::BowlAverage, result.bowlAverage);
    row.set(F::Economy, result.economy);
    if (*wickets >= 5) {
        row.setNumber(F::Fives, *five + 1);
    }
    // Any bowling figure of the match counts: 7 wickets for 10 runs with the overs
    // left empty is still a bowling performance.
    if (*overBalls > 0 || *wickets > 0 || *conceded > 0) {
        const auto best = BestBowling(stored.best.value_or(QString()), text::NumberText(*wickets),
            text::NumberText(*conceded));
        if (!best) {
            return QStringLiteral("The player's Best Bowling is not a figure like 5/23.");
        }
        row.set(F::Best, best->best);
        result.bestRuns = best->comparedRuns;
    }
    row.setNumber(F::Catches, text::LeadingNumber(*catch_) + *catches);
    const auto date = text::ParseDate(entry.date);
    row.set(F::LastDate, date ? text::DateText(*date) : entry.date);
    row.set(F::LastOpponent, entry.against);

    try {
        players.update(row.changes());
    } catch (const StoreError& error) {
        return QStringLiteral("The player could not be updated: ") + FailureReason(error) + u'.';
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

} // namespace zorek
