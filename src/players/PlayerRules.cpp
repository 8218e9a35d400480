/*
 * Turns figures typed in boxes or held in the player table into numbers, and derives averages,
 * rates and best bowling from them. The functions share no state and can be called in any order;
 * input that is refused comes back as nothing, and the caller picks the message. Typed overs and
 * stored overs both become balls, are added in that unit, and only then go back to an overs
 * figure.
 */
#include "PlayerRules.h"

#include "store/TextConversions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zorek::players {

namespace {

constexpr double kLargestCount = 1e9;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "dd/mm/yyyy" or "dd-mm-yyyy", ten characters.
std::optional<QDate> dateOfBirth(QStringView text)
{
    // The positions are read directly, so the caller must already have made sure of ten
    // characters.
    const QChar separator = text[2];
    if ((separator != u'/' && separator != u'-') || text[5] != separator) {
        return std::nullopt;
    }
    // Each place is checked for a digit because toInt alone would also take a sign, as in
    // "+1/02/1990".
    for (const int i : { 0, 1, 3, 4, 6, 7, 8, 9 }) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
    }
    const QDate date(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

std::optional<double> AgeFromText(QStringView text, const QDate& today)
{
    if (text.size() < 4) {
        const double age = text::RoundHalfEven(text::LeadingNumber(text));
        return age < 0 ? std::nullopt : std::optional(age);
    }
    if (text.size() == 10 && (text.contains(u'/') || text.contains(u'-'))) {
        const auto born = dateOfBirth(text);
        if (!born || *born > today) {
            return std::nullopt;
        }
        // This is the nearest whole year, not the last birthday: born 01/01/2000 and read on 1
        // August 2020, 7518 days / 365.25 is 20.58, which gives 21.
        return text::RoundHalfEven(static_cast<double>(born->daysTo(today)) / 365.25);
    }
    return 0.0;
}

std::optional<double> BallsFaced(double runs, double strikeRate)
{
    if (strikeRate == 0) {
        return std::nullopt;
    }
    // Writing and reading both use the C locale, so the decimal point matches on any machine. 50
    // runs at a rate of 80 give 62.5, and the half goes to the even 62.
    const QString twoDecimals = text::TwoDecimalText(runs / strikeRate * 100, QLocale::c());
    const auto value = text::StrictNumber(twoDecimals, QLocale::c());
    if (!value) {
        return std::nullopt;
    }
    return text::RoundHalfEven(*value);
}

QString StrikeRateText(double runs, double balls)
{
    if (balls == 0) {
        return QStringLiteral("-");
    }
    const QString text = text::TwoDecimalText(100 * runs / balls);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

std::optional<long long> OversTextToBalls(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const auto value = text::StrictNumber(trimmed, QLocale::c());
    if (!value || *value < 0 || *value > kLargestCount) {
        return std::nullopt;
    }
    const qsizetype point = trimmed.indexOf(u'.');
    long long ballDigit = 0;
    if (point >= 0) {
        const QStringView after = trimmed.mid(point + 1);
        if (after.size() > 1 || (after.size() == 1 && !isDigit(after[0]))) {
            return std::nullopt;
        }
        ballDigit = after.isEmpty() ? 0 : after[0].unicode() - u'0';
    } else if (trimmed.contains(u'e') || trimmed.contains(u'E')) {
        // Refuses an exponent without a point, such as "1e2"; one with a point, such as "1.5e1",
        // has already failed the one-digit check.
        return std::nullopt;
    }
    if (ballDigit > 5) {
        return std::nullopt;
    }
    return static_cast<long long>(std::floor(*value)) * 6 + ballDigit;
}

long long StoredOversToBalls(double overs)
{
    if (!std::isfinite(overs) || overs <= 0) {
        return 0;
    }
    overs = std::min(overs, kLargestCount); // the conversion below stays defined
    const double whole = std::floor(overs);
    // Rounded, not cut off: 4.1 - 4 is slightly below 0.1 in binary, so times 10 a plain cast
    // would give 0 balls instead of 1.
    const auto ballDigit = static_cast<long long>(std::llround((overs - whole) * 10));
    return static_cast<long long>(whole) * 6 + ballDigit;
}

double BallsToOvers(long long balls)
{
    // The remainder, 0 to 5, becomes the digit after the point: 65 balls are 10.5 and 66 are 11.0.
    return static_cast<double>(balls / 6) + static_cast<double>(balls % 6) / 10.0;
}

QString AverageText(double total, double divisor)
{
    if (divisor == 0) {
        return {};
    }
    return text::TwoDecimalText(total / divisor);
}

QString EconomyText(double runs, long long balls)
{
    if (balls == 0) {
        return {};
    }
    return text::TwoDecimalText(runs / static_cast<double>(balls) * 6);
}

std::optional<BestBowlingOutcome> BestBowling(
    const QString& stored, const QString& wickets, const QString& runs)
{
    const QString match = wickets + u'/' + runs;
    if (stored.trimmed().isEmpty()) {
        return BestBowlingOutcome { match, {} };
    }
    const double w = text::LeadingNumber(wickets);
    const double r = text::LeadingNumber(runs);
    const double b = text::LeadingNumber(stored);
    if (b < w) {
        return BestBowlingOutcome { match, {} };
    }
    if (b == w) {
        const qsizetype slash = stored.indexOf(u'/');
        // A stored figure without a slash serves as wickets and as runs: "5" against a match of
        // 5/3 ties on wickets, then loses because 5 runs are more than 3.
        const QString runsPart = slash >= 0 ? stored.mid(slash + 1) : stored;
        const auto storedRuns = text::StrictNumber(runsPart);
        if (!storedRuns) {
            return std::nullopt;
        }
        return BestBowlingOutcome { *storedRuns > r ? match : stored, runsPart };
    }
    return BestBowlingOutcome { stored, {} };
}

std::optional<double> CountFromText(QStringView text, bool emptyIsZero)
{
    if (emptyIsZero && text.trimmed().isEmpty()) {
        return 0.0;
    }
    const auto value = text::StrictNumber(text, QLocale::c());
    if (!value || *value < 0 || *value > kLargestCount || *value != std::floor(*value)) {
        return std::nullopt;
    }
    return *value;
}

} // namespace zorek::players
