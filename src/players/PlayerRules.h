#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// The rules by which a player's career figures are read, derived and grown.
namespace zorek::players {

// The age from the "DOB or Age:" text: a text shorter than 4 characters is an
// age (its leading number, rounded halves to even); a text of exactly 10
// characters with "/" or "-" is a date of birth, day, month, year, and gives the
// whole years (days / 365.25, halves to even) up to today; any other text gives
// 0. Nothing for a date of birth that is no real date, lies after today, or an
// age below 0.
std::optional<double> AgeFromText(QStringView text, const QDate& today);

// The balls faced from the runs and the strike rate: runs / rate x 100, written
// as a two-decimal text and that rounded to a whole number (halves to even).
// Nothing for a strike rate of 0.
std::optional<double> BallsFaced(double runs, double strikeRate);

// 100 x runs / balls as "##.00"; "-" when there are no balls.
QString StrikeRateText(double runs, double balls);

// Overs are counted as a bowler bowls them: "10.3" is 10 overs and 3 balls.
// The balls of an overs text typed by the operator; nothing when it is no
// number, negative, has more than one digit after the point, a ball digit above
// 5, or is too large to be a career.
std::optional<long long> OversTextToBalls(QStringView text);
// The balls of an overs figure as the table holds it (a number such as 16.1).
long long StoredOversToBalls(double overs);
// The overs figure for a count of balls: 97 balls are 16.1 overs.
double BallsToOvers(long long balls);

// A two-decimal average, or the empty text when there is nothing to divide by.
QString AverageText(double total, double divisor);
// Runs per six balls as a two-decimal text; empty without balls.
QString EconomyText(double runs, long long balls);

// The best bowling after a match of the given wickets and runs (as typed): more
// wickets win; at equal wickets fewer runs win; ties keep the older figure. An
// empty stored figure is no figure yet. Nothing when the wickets tie and the
// stored figure's runs part is no number.
struct BestBowlingOutcome
{
    QString best;
    QString comparedRuns; // the stored runs part read at a tie, for the window's label
};
std::optional<BestBowlingOutcome> BestBowling(
    const QString& stored, const QString& wickets, const QString& runs);

// A count typed in a box: a whole number from 0 up to a billion. An empty text
// reads as 0 where the box may be left empty.
std::optional<double> CountFromText(QStringView text, bool emptyIsZero);

} // namespace zorek::players
