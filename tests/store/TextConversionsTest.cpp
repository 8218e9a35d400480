#include "store/TextConversions.h"

#include "store/CsvField.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zorek::text;

namespace {

struct LeadingCase
{
    const char16_t* text;
    double expected;
};

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase>
{ };

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith)
{
    const LeadingCase& c = GetParam();
    const double value = LeadingNumber(QStringView(c.text));
    EXPECT_EQ(value, c.expected) << QString::fromUtf16(c.text).toStdString();
    EXPECT_FALSE(std::signbit(value) && value == 0.0) << "negative zero leaks out";
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumberTest,
    ::testing::Values(LeadingCase { u"12", 12 }, LeadingCase { u" 7", 7 },
        LeadingCase { u"5/23", 5 }, LeadingCase { u"45*", 45 }, LeadingCase { u"12.5", 12.5 },
        LeadingCase { u"1 02", 102 }, LeadingCase { u"1\t0\n2", 102 }, LeadingCase { u"abc", 0 },
        LeadingCase { u"DNB", 0 }, LeadingCase { u"", 0 }, LeadingCase { u"-", 0 },
        LeadingCase { u"+", 0 }, LeadingCase { u"-0", 0 }, LeadingCase { u"-3.5x", -3.5 },
        LeadingCase { u"+4", 4 }, LeadingCase { u"--4", 0 }, LeadingCase { u".5", 0.5 },
        LeadingCase { u".", 0 }, LeadingCase { u"1.2.3", 1.2 }, LeadingCase { u"1e3", 1000 },
        LeadingCase { u"1D3", 1000 }, LeadingCase { u"2E-1", 0.2 }, LeadingCase { u"12e", 12 },
        LeadingCase { u"12e+", 12 }, LeadingCase { u"1 e 2", 100 }, LeadingCase { u"&H1F", 31 },
        LeadingCase { u"&hff", 255 }, LeadingCase { u"&O17", 15 }, LeadingCase { u"&O19", 1 },
        LeadingCase { u"&H", 0 }, LeadingCase { u"&", 0 }, LeadingCase { u"&X12", 0 },
        LeadingCase { u"1e400", 0 }, LeadingCase { u"1e-400", 0 },
        LeadingCase { u"&HFFFFFFFFFFFFFFFFF", 0 }, LeadingCase { u"\r5", 0 },
        LeadingCase { u"99999999999999999999", 1e20 }));

struct NumericCase
{
    const char16_t* text;
    std::optional<double> value; // nothing: not numeric
};

class StrictNumberTest : public ::testing::TestWithParam<NumericCase>
{ };

TEST_P(StrictNumberTest, TakesTheWholeTextOrFails)
{
    const NumericCase& c = GetParam();
    const QStringView text(c.text);
    EXPECT_EQ(StrictNumber(text, QLocale::c()), c.value) << text.toString().toStdString();
    EXPECT_EQ(IsNumeric(text, QLocale::c()), c.value.has_value()) << text.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, StrictNumberTest,
    ::testing::Values(NumericCase { u"-5", -5 }, NumericCase { u"3.5", 3.5 },
        NumericCase { u"400", 400 }, NumericCase { u" 12 ", 12 }, NumericCase { u"+7", 7 },
        NumericCase { u".5", 0.5 }, NumericCase { u"5.", 5 }, NumericCase { u"1e3", 1000 },
        NumericCase { u"1E-2", 0.01 }, NumericCase { u"-0", 0 }, NumericCase { u"abc", {} },
        NumericCase { u"", {} }, NumericCase { u" ", {} }, NumericCase { u"-", {} },
        NumericCase { u".", {} }, NumericCase { u"1.2.3", {} }, NumericCase { u"12abc", {} },
        NumericCase { u"1 2", {} }, NumericCase { u"1e", {} }, NumericCase { u"1e400", {} },
        NumericCase { u"45*", {} }, NumericCase { u"&H10", {} }, NumericCase { u"1,5", {} },
        NumericCase { u"\t5", {} }));

TEST(StrictNumber, AcceptsTheLocaleDecimalSeparatorBesideTheFullStop)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(StrictNumber(u"10,5", german), 10.5);
    EXPECT_EQ(StrictNumber(u"10.5", german), 10.5);
    EXPECT_FALSE(StrictNumber(u"1,000,5", german));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, double> cases[] = { { 2.5, 2 }, { 3.5, 4 }, { -2.5, -2 }, { -3.5, -4 },
        { 0.5, 0 }, { 1.5, 2 }, { 2.4999, 2 }, { 2.5001, 3 }, { -0.4, 0 }, { 1e300, 1e300 },
        { 4503599627370497.0, 4503599627370497.0 } };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
        EXPECT_FALSE(std::signbit(RoundHalfEven(value)) && expected == 0.0) << value;
    }
}

TEST(TwoDecimalText, WritesTwoDecimalsWithoutALeadingZero)
{
    const std::pair<double, const char*> cases[]
        = { { 23.456, "23.46" }, { 3, "3.00" }, { 0.5, ".50" }, { 0, ".00" }, { 75.5, "75.50" },
              { 400.0 / 3.0, "133.33" }, { 12345.6, "12345.60" }, { 1.005, "1.01" },
              { 0.125, ".13" }, { 0.994, ".99" }, { 0.995, "1.00" }, { 9.999, "10.00" },
              { -0.5, "-.50" }, { -0.001, ".00" }, { -23.456, "-23.46" }, { 1324.5033, "1324.50" },
              { 1e-300, ".00" }, { 1e20, "100000000000000000000.00" } };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(TwoDecimalText(value, QLocale::c()), QString::fromLatin1(expected)) << value;
    }
    EXPECT_EQ(TwoDecimalText(std::numeric_limits<double>::infinity(), QLocale::c()), QString());
    EXPECT_EQ(TwoDecimalText(std::nan(""), QLocale::c()), QString());
    EXPECT_EQ(
        TwoDecimalText(0.5, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral(",50"));
}

TEST(NumberText, WritesTheShortestForm)
{
    const std::pair<double, const char*> cases[]
        = { { 12, "12" }, { -5, "-5" }, { 15.7, "15.7" }, { 0.1 + 0.2, "0.30000000000000004" },
              { 100000, "100000" }, { -0.0, "0" }, { 0, "0" }, { 0.5, "0.5" }, { 1e21, "1E+21" },
              { 1.5e-7, "1.5E-07" }, { 123456789012345.0, "123456789012345" } };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberText(value), QString::fromLatin1(expected)) << value;
    }
}

TEST(UpperCase, CapitalisesLettersOnlyAndKeepsTheLength)
{
    EXPECT_EQ(UpperCase(u"India"), QStringLiteral("INDIA"));
    EXPECT_EQ(UpperCase(u"o'brien-smith 12"), QStringLiteral("O'BRIEN-SMITH 12"));
    EXPECT_EQ(UpperCase(u"ßé ǆ"), QStringLiteral("ßÉ Ǆ"));
    EXPECT_EQ(UpperCase(u"\U00010428"), QString::fromUtf16(u"\U00010400")); // Deseret
    EXPECT_EQ(UpperCase(u""), QString());
}

TEST(Equal, CountsLetterCaseAndBlanks)
{
    EXPECT_TRUE(Equal(u"abc", u"abc"));
    EXPECT_FALSE(Equal(u"abc", u"ABC"));
    EXPECT_FALSE(Equal(u"abc", u"abc "));
}

TEST(DateTest, AcceptsRealCalendarDates)
{
    struct Case
    {
        const char16_t* text;
        bool valid;
    };
    const Case cases[] = { { u"1/2/2004", true }, { u"01/02/2004", true }, { u"29/02/2004", true },
        { u"29/02/2003", false }, { u"31/02/2004", false }, { u"31/04/2004", false },
        { u"0/1/2004", false }, { u"1/13/2004", false }, { u"15-08-1980", true },
        { u"15.08.1980", true }, { u"15/08-1980", false }, { u"2004-02-01", true },
        { u" 1/2/2004 ", true }, { u"1/2/04", false }, { u"", false }, { u"abc", false },
        { u"1/2/2004/5", false }, { u"00/00/0000", false }, { u"12345/1/2004", false } };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDate(c.text), c.valid) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(DateText, WritesDayMonthYear)
{
    EXPECT_EQ(DateText(*ParseDate(u"1/2/2004")), QStringLiteral("01/02/2004"));
    EXPECT_EQ(DateText(QDate(2026, 12, 31)), QStringLiteral("31/12/2026"));
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(ShortDateText(QDate(2004, 2, 1), british), QStringLiteral("01/02/2004"));
    EXPECT_EQ(LongDateText(QDate(2004, 2, 1), british), QStringLiteral("Sunday, 1 February 2004"));
    EXPECT_EQ(GeneralDateText(QDateTime(QDate(2004, 2, 1), QTime(13, 5, 9)), british),
        QStringLiteral("01/02/2004 13:05:09"));
}

} // namespace

namespace {

TEST(PrintableName, ControlAndDirectionCharactersBecomeEscapes)
{
    EXPECT_EQ(PrintableName(QStringLiteral("odis.zip/a\nb.json")),
        QStringLiteral("odis.zip/a\\x0ab.json"));
    EXPECT_EQ(PrintableName(QStringLiteral("\u202Elive \u2028x\x7f")),
        QStringLiteral("\\u202elive \\u2028x\\x7f"));
    EXPECT_EQ(
        PrintableName(QString::fromUtf8("Müller ক্রিকেট")), QString::fromUtf8("Müller ক্রিকেট"));
}

} // namespace

namespace {

// A CSV field as a spreadsheet reads it back: plain where it can be, quoted
// where a comma, a quote or any line break would split it, and a text that a
// spreadsheet would run as a formula (or whose leading tab or return it would
// drop) kept a text behind an apostrophe; numbers stay numbers.
TEST(CsvField, QuotedWhereASpreadsheetWouldReadItOtherwise)
{
    const std::pair<const char*, const char*> cases[] = {
        { "INDIA", "INDIA" },
        { "A, B", "\"A, B\"" },
        { "say \"hi\"", "\"say \"\"hi\"\"\"" },
        { "two\nlines", "\"two\nlines\"" },
        { "lone\rreturn", "\"lone\rreturn\"" },
        { "\tleading tab", "\"'\tleading tab\"" },
        { "\rleading return", "\"'\rleading return\"" },
        { "=1+2", "\"'=1+2\"" },
        { "@SUM(A1)", "\"'@SUM(A1)\"" },
        { "+CMD", "\"'+CMD\"" },
        { "-", "\"'-\"" },
        { "-5", "-5" },
        { "+5", "+5" },
        { "12.50", "12.50" },
        { "", "" },
    };
    for (const auto& [value, field] : cases) {
        std::string out;
        zorek::AppendCsvField(out, value);
        EXPECT_EQ(out, field) << value;
    }
    std::string empty;
    zorek::AppendCsvField(empty, "", true);
    EXPECT_EQ(empty, "\"\"") << "an empty text told from a missing value";
}

} // namespace
