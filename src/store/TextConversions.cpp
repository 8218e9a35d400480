#include "TextConversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zorek::text {

QString OversText(long long balls)
{
    return balls % 6 == 0 ? QString::number(balls / 6)
                          : QString::number(balls / 6) + u'.' + QString::number(balls % 6);
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ') {
        ++from;
    }
    while (to > from && text[to - 1] == u' ') {
        --to;
    }
    return text.mid(from, to - from);
}

// Reads a plain ASCII number ("-12.5e3") with from_chars; nothing when it does not
// consume the whole text or lies outside the range of a double.
std::optional<double> parseAscii(const std::string& ascii)
{
    double value = 0.0;
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way; a tiny number is just zero.
        const std::string_view rest(first, static_cast<std::size_t>(last - first));
        const auto e = rest.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < rest.size() && rest[e + 1] == '-') {
            return 0.0;
        }
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value + 0.0; // folds -0 into 0
}

// The grammar shared by IsNumeric and StrictNumber, rewritten as ASCII with a full
// stop for the decimal point.
std::optional<std::string> canonicalNumber(QStringView text, const QLocale& locale)
{
    const QStringView body = trimBlanks(text);
    const QString localePoint = locale.decimalPoint();
    const QChar altPoint = localePoint.size() == 1 ? localePoint[0] : QChar(u'.');
    std::string ascii;
    qsizetype i = 0;
    if (i < body.size() && (body[i] == u'+' || body[i] == u'-')) {
        ascii += static_cast<char>(body[i].unicode());
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < body.size(); ++i) {
        const QChar c = body[i];
        if (isDigit(c)) {
            ascii += static_cast<char>(c.unicode());
            ++digits;
        } else if (!point && (c == u'.' || c == altPoint)) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < body.size() && (body[i] == u'e' || body[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < body.size() && (body[i] == u'+' || body[i] == u'-')) {
            ascii += static_cast<char>(body[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < body.size() && isDigit(body[i]); ++i) {
            ascii += static_cast<char>(body[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != body.size()) {
        return std::nullopt;
    }
    return ascii;
}

double leadingWholeNumber(const std::u16string& compact, std::size_t from, unsigned base)
{
    std::uint64_t value = 0;
    bool any = false;
    for (std::size_t i = from; i < compact.size(); ++i) {
        const char16_t c = compact[i];
        unsigned digit = 0;
        if (c >= u'0' && c <= u'9') {
            digit = static_cast<unsigned>(c - u'0');
        } else if (base == 16 && c >= u'a' && c <= u'f') {
            digit = static_cast<unsigned>(c - u'a') + 10;
        } else if (base == 16 && c >= u'A' && c <= u'F') {
            digit = static_cast<unsigned>(c - u'A') + 10;
        } else {
            break;
        }
        if (digit >= base) {
            break;
        }
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / base) {
            return 0.0; // too large to be a number we can hold
        }
        value = value * base + digit;
        any = true;
    }
    return any ? static_cast<double>(value) : 0.0;
}

// The shortest decimal form of a finite number in plain (non-exponent) notation.
std::string fixedDigits(double value)
{
    // The longest fixed form of a double (a denormal) needs about 1,080 characters.
    std::array<char, 1200> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return { buffer.data(), result.ptr };
}

// Adds one to the last digit of a string of decimal digits, carrying leftwards.
std::string incremented(std::string digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return digits;
        }
    }
    return "1" + digits;
}

} // namespace

bool Equal(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseSensitive) == 0;
}

QString UpperCase(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const char32_t upper = QChar::toUpper(codePoint);
        if (QChar::requiresSurrogates(upper)) {
            result += QChar(QChar::highSurrogate(upper));
            result += QChar(QChar::lowSurrogate(upper));
        } else {
            result += QChar(static_cast<char16_t>(upper));
        }
    }
    return result;
}

bool IsNumeric(QStringView text, const QLocale& locale)
{
    return StrictNumber(text, locale).has_value();
}

std::optional<double> StrictNumber(QStringView text, const QLocale& locale)
{
    const auto ascii = canonicalNumber(text, locale);
    if (!ascii) {
        return std::nullopt;
    }
    return parseAscii(*ascii);
}

double LeadingNumber(QStringView text)
{
    std::u16string compact;
    compact.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n') {
            compact += c.unicode();
        }
    }
    if (!compact.empty() && compact[0] == u'&') {
        if (compact.size() > 1 && (compact[1] == u'H' || compact[1] == u'h')) {
            return leadingWholeNumber(compact, 2, 16);
        }
        if (compact.size() > 1 && (compact[1] == u'O' || compact[1] == u'o')) {
            return leadingWholeNumber(compact, 2, 8);
        }
        return 0.0;
    }
    std::string ascii;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == u'+' || compact[i] == u'-')) {
        ascii += static_cast<char>(compact[i]);
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const char16_t c = compact[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c);
            ++digits;
        } else if (c == u'.' && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    if (i < compact.size()
        && (compact[i] == u'E' || compact[i] == u'e' || compact[i] == u'D' || compact[i] == u'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < compact.size() && (compact[j] == u'+' || compact[j] == u'-')) {
            exponent += static_cast<char>(compact[j]);
            ++j;
        }
        bool exponentDigits = false;
        for (; j < compact.size() && compact[j] >= u'0' && compact[j] <= u'9'; ++j) {
            exponent += static_cast<char>(compact[j]);
            exponentDigits = true;
        }
        if (exponentDigits) {
            ascii += exponent;
        }
    }
    return parseAscii(ascii).value_or(0.0);
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return rounded + 0.0;
}

QString TwoDecimalText(double value, const QLocale& locale)
{
    if (!std::isfinite(value)) {
        return {};
    }
    std::string digits = fixedDigits(std::fabs(value));
    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
    std::string kept = whole + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
        kept = incremented(kept);
    }
    std::string wholePart = kept.substr(0, kept.size() - 2);
    const std::string decimals = kept.substr(kept.size() - 2);
    wholePart.erase(0, wholePart.find_first_not_of('0'));
    const bool zero = wholePart.empty() && decimals == "00";
    QString result;
    if (value < 0 && !zero) {
        result += u'-';
    }
    result += QString::fromLatin1(wholePart.data(), static_cast<qsizetype>(wholePart.size()));
    result += locale.decimalPoint();
    result += QString::fromLatin1(decimals.data(), 2);
    return result;
}

QString NumberText(double value)
{
    if (!std::isfinite(value)) {
        return {};
    }
    value += 0.0;
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    std::array<char, 1200> buffer {};
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-4 && magnitude < 1e15;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    text.replace(u'e', u'E');
    return text;
}

std::optional<QDate> ParseDate(QStringView text)
{
    const QStringView body = trimBlanks(text);
    // Splits the text into numeric fields at one kind of separator.
    std::array<int, 3> fields {};
    std::array<int, 3> widths {};
    QChar separator;
    int field = 0;
    for (const QChar c : body) {
        if (isDigit(c)) {
            if (widths[static_cast<std::size_t>(field)] >= 4) {
                return std::nullopt;
            }
            auto& f = fields[static_cast<std::size_t>(field)];
            f = f * 10 + (c.unicode() - u'0');
            ++widths[static_cast<std::size_t>(field)];
        } else if (c == u'/' || c == u'-' || c == u'.') {
            if (field == 2 || (field == 1 && c != separator)) {
                return std::nullopt;
            }
            separator = c;
            ++field;
        } else {
            return std::nullopt;
        }
    }
    if (field != 2 || widths[0] == 0 || widths[1] == 0 || widths[2] == 0) {
        return std::nullopt;
    }
    QDate date;
    if (widths[0] <= 2 && widths[1] <= 2 && widths[2] == 4) {
        date = QDate(fields[2], fields[1], fields[0]);
    } else if (widths[0] == 4 && widths[1] <= 2 && widths[2] <= 2 && separator == u'-') {
        date = QDate(fields[0], fields[1], fields[2]);
    }
    if (!date.isValid() || date.year() < 1) {
        return std::nullopt;
    }
    return date;
}

bool IsDate(QStringView text)
{
    return ParseDate(text).has_value();
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ShortDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString LongDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QLocale::LongFormat);
}

QString GeneralDateText(const QDateTime& dateTime, const QLocale& locale)
{
    // The long time form without the time zone, as a desktop clock shows it.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't');
    return locale.toString(dateTime.date(), QLocale::ShortFormat) + u' '
        + locale.toString(dateTime.time(), timeFormat.trimmed());
}

QString PrintableName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
        const bool turning = u == 0x200E || u == 0x200F || (u >= 0x2028 && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069);
        if (control) {
            shown += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, u'0');
        } else if (turning) {
            shown += QStringLiteral("\\u") + QString::number(u, 16);
        } else {
            shown += c;
        }
    }
    return shown;
}

QString OrdinalText(std::size_t n)
{
    const std::size_t tens = n % 100;
    const std::size_t ones = n % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
        : ones == 1                               ? "st"
        : ones == 2                               ? "nd"
        : ones == 3                               ? "rd"
                                                  : "th";
    return QString::number(n) + QLatin1String(suffix);
}

} // namespace zorek::text
