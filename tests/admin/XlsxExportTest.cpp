// The spreadsheet export read back: texts stay texts, counts are numbers.
#include "admin/XlsxExport.h"

#include "TestDatabase.h"
#include "store/OpenTable.h"
#include "store/Session.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zorek;
using namespace zorek::testing;

namespace {

// One member of the workbook (a zip file), as unzip prints it.
QString member(const QString& workbook, const QString& name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), workbook, name });
    EXPECT_TRUE(unzip.waitForFinished(20000));
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The spreadsheet's name of a column: A, B, ..., Z, AA, ...
QString columnLetters(int index)
{
    QString letters;
    for (++index; index > 0; index = (index - 1) / 26) {
        letters.prepend(QChar(u'A' + (index - 1) % 26));
    }
    return letters;
}

// Whether a cell (as cell() gives it) is a text cell holding the text: in the
// shared strings or, as a workbook written in constant memory has it, in place.
bool isTextCell(const QString& cell, const QString& strings, const QString& text)
{
    // Element text escapes only these.
    QString escaped = text;
    escaped.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
    const QString content = u'>' + escaped + u'<';
    if (cell.startsWith(QStringLiteral(" t=\"s\""))) {
        return strings.contains(content);
    }
    return cell.startsWith(QStringLiteral(" t=\"inlineStr\"")) && cell.contains(content);
}

// The cell of the second row in the column: its attributes and its content.
QString cell(const QString& sheet, const OpenTable& table, QStringView column)
{
    const QString reference = columnLetters(table.column(column).index) + QStringLiteral("2");
    const QRegularExpression pattern(QStringLiteral("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(reference));
    const QRegularExpressionMatch match = pattern.match(sheet);
    return match.hasMatch() ? match.captured(1) + u'|' + match.captured(2) : QString();
}

TEST(XlsxExport, StoredTextsStayTextsAndCountsAreNumbers)
{
    if (QProcess::execute(QStringLiteral("unzip"), { QStringLiteral("-v") }) != 0) {
        GTEST_SKIP() << "unzip is not installed";
    }
    TestFolder folder;
    folder.createDatabase();
    auto session = OpenDataBase(folder.databasePath(), kTestPassword);
    AppendMatch(session->matches(),
        SampleMatch(QStringLiteral("INDIA"), QStringLiteral("PAKISTAN"), QStringLiteral("CUP")));
    OpenTable& players = session->players();
    AppendColumns(players,
        { { QStringLiteral("Name"), QStringLiteral("=HYPERLINK(\"x\")") },
            { QStringLiteral("Runs"), QStringLiteral("1258") },
            { QStringLiteral("Best"), QStringLiteral("7/30") },
            { QStringLiteral("Overs"), QStringLiteral("48.2") } });

    const QString workbook = folder.file(QStringLiteral("records.xlsx"));
    ExportXlsx(*session, workbook);
    const QString strings = member(workbook, QStringLiteral("xl/sharedStrings.xml"));
    const QString odi = member(workbook, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString sheet = member(workbook, QStringLiteral("xl/worksheets/sheet2.xml"));
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(odi.contains(QStringLiteral("<pane ySplit=\"1\""))) << "the header row is frozen";
    EXPECT_TRUE(
        isTextCell(cell(odi, session->matches(), u"Date"), strings, QStringLiteral("01/02/2004")))
        << "a date stays the text typed";

    EXPECT_EQ(cell(sheet, players, u"Runs"), QStringLiteral("|<v>1258</v>")) << "a number";
    EXPECT_TRUE(isTextCell(cell(sheet, players, u"Overs"), strings, QStringLiteral("48.2")))
        << "overs and balls are no decimal";
    // The match table's runs and wickets are counts a SUM adds up; its overs,
    // date and "Nil" places stay the texts stored.
    OpenTable& matches = session->matches();
    const auto number = [&](const char16_t* column) -> QString {
        matches.moveFirst();
        return QStringLiteral("|<v>") + matches.text(QStringView(column)) + QStringLiteral("</v>");
    };
    for (const char16_t* column : { u"TRuns1", u"Wkt2", u"APR1", u"ABW1", u"BBR2" }) {
        EXPECT_EQ(cell(odi, matches, column), number(column))
            << QStringView(column).toString().toStdString();
    }
    matches.moveFirst();
    EXPECT_TRUE(isTextCell(cell(odi, matches, u"Ovr1"), strings, matches.text(u"Ovr1")));
    EXPECT_TRUE(isTextCell(cell(sheet, players, u"Best"), strings, QStringLiteral("7/30")));
    EXPECT_TRUE(
        isTextCell(cell(sheet, players, u"Name"), strings, QStringLiteral("=HYPERLINK(\"x\")")))
        << "a formula-like name is a text cell, never a formula";
    EXPECT_FALSE(sheet.contains(QStringLiteral("<f>")));
}

} // namespace
