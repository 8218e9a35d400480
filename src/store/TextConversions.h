#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

// The conversions between texts and numbers, dates and names that every stored
// value goes through. All of them are plain functions over texts.
namespace zorek::text {

// Equal when both hold the same characters in the same order, letter case counting.
bool Equal(QStringView a, QStringView b);

// Every lower-case letter becomes its capital, one character for one (so the text
// keeps its length); everything else stays as it is.
QString UpperCase(QStringView text);

// A text is numeric when, apart from blanks around it, it is an optional sign and
// digits with at most one decimal point (the full stop, or the locale's own decimal
// separator), optionally followed by an exponent (E and digits). The empty text, a
// lone sign or point, and numbers beyond the range of a double are not numeric.
bool IsNumeric(QStringView text, const QLocale& locale = QLocale());

// The whole text (apart from blanks around it) as a number, in the form IsNumeric
// accepts; nothing when it is not one. The caller must meet the failure.
[[nodiscard]] std::optional<double> StrictNumber(
    QStringView text, const QLocale& locale = QLocale());

// The number a text begins with. Blanks, tabs and line feeds are skipped wherever
// they stand; an optional sign, digits, one full stop and an exponent (E or D, sign,
// digits) are read up to the first character that cannot continue the number. "&H"
// and "&O" read a hexadecimal or octal whole number. No number gives 0, and so does
// a number too large for a double.
double LeadingNumber(QStringView text);

// Whole-number rounding with a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// The "####.00" and "##.00" texts: two decimals, halves away from zero, the digits
// before the point only as the value needs them (".50" for a half), the locale's
// decimal separator. Rounding works on the number's shortest decimal form, so 1.005
// gives "1.01" as it reads. A value that is not finite gives the empty text.
QString TwoDecimalText(double value, const QLocale& locale = QLocale());

// The shortest decimal form of a number: no trailing zeros, "-" when negative,
// "1E+21" style for very large or very small magnitudes.
QString NumberText(double value);

// Balls as a scorecard writes overs: 59 balls are "9.5", 60 are "10".
QString OversText(long long balls);

// The date test: "d/m/yyyy" with "/", "-" or "." between the parts, day and month of
// one or two digits and a four-digit year, or "yyyy-mm-dd"; blanks around are
// allowed. The day must exist in its month.
std::optional<QDate> ParseDate(QStringView text);
bool IsDate(QStringView text);

// "dd/mm/yyyy".
QString DateText(const QDate& date);

// The locale's own short and long date forms, and the general form (short date
// with the long time).
QString ShortDateText(const QDate& date, const QLocale& locale = QLocale());
QString LongDateText(const QDate& date, const QLocale& locale = QLocale());
QString GeneralDateText(const QDateTime& dateTime, const QLocale& locale = QLocale());

// A name from outside (a file's, a member's of an archive) as a terminal or a
// list may show it: control characters, line separators and the characters that
// turn a text's direction are written as escapes ("a\nb" as "a\x0ab", U+202E as
// "\u202e"), so a name can neither start a line of its own nor read backwards.
QString PrintableName(const QString& name);

// A count as an ordinal: "1st", "2nd", "3rd", "11th", "22nd".
QString OrdinalText(std::size_t n);

} // namespace zorek::text
