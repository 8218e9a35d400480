#include "InningsListPage.h"

#include "queries/ReportPages.h"

#include <QStringList>

#include <vector>

namespace zorek {

namespace {

QString heading(const QString& text)
{
    return QStringLiteral("<tr height=17 width=100%><td colspan=5 align=center><b "
                          "style=letter-spacing:5><u>")
        + HtmlText(text) + QStringLiteral("</u></b></td></tr>");
}

QString cells(const QStringList& values, bool head)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& value : values) {
        row += QStringLiteral("<td style='padding:1px 6px'><b>")
            + (head ? QStringLiteral("<u>") + HtmlText(value) + QStringLiteral("</u>")
                    : HtmlText(value))
            + QStringLiteral("</b></td>");
    }
    return row + QStringLiteral("</tr>");
}

QString table(const QString& rows)
{
    return QStringLiteral("<tr><td colspan=5><table cellspacing=0 cellpadding=0>") + rows
        + QStringLiteral("</table></td></tr>");
}

const QString kRule
    = QStringLiteral("<tr height=3 bgcolor=#999fff><td colspan=3></td><td colspan=2></td></tr>");

// A section: its heading, its column headings and lines, a rule and its total.
QString section(const QString& title, const QStringList& columns,
    const std::vector<QStringList>& lines, const QString& total)
{
    QString rows = cells(columns, true);
    for (const QStringList& line : lines) {
        rows += cells(line, false);
    }
    return heading(title) + table(rows) + kRule + table(cells({ total }, false));
}

} // namespace

QString InningsListRows(const PersonInningsList& list)
{
    QString rows;
    if (!list.innings.empty()) {
        std::vector<QStringList> lines;
        for (const InningsLine& line : list.innings) {
            lines.push_back(
                { line.date, line.opposition, line.ground, line.runs, QString::number(line.balls),
                    QString::number(line.fours), QString::number(line.sixes), line.howOut });
        }
        rows += section(QStringLiteral("Innings from the Scorecards"),
            { QStringLiteral("Date"), QStringLiteral("Against"), QStringLiteral("Ground"),
                QStringLiteral("Runs"), QStringLiteral("Balls"), QStringLiteral("4s"),
                QStringLiteral("6s"), QStringLiteral("How out") },
            lines,
            QStringLiteral("Total Runs: %1 in %2 innings, %3 not out")
                .arg(list.runs)
                .arg(list.innings.size())
                .arg(list.notOuts));
    }
    if (!list.spells.empty()) {
        std::vector<QStringList> lines;
        for (const SpellLine& line : list.spells) {
            lines.push_back({ line.date, line.opposition, line.ground, line.overs,
                QString::number(line.maidens), QString::number(line.runs),
                QString::number(line.wickets), line.economy });
        }
        rows += section(QStringLiteral("Spells from the Scorecards"),
            { QStringLiteral("Date"), QStringLiteral("Against"), QStringLiteral("Ground"),
                QStringLiteral("Overs"), QStringLiteral("Maidens"), QStringLiteral("Runs"),
                QStringLiteral("Wickets"), QStringLiteral("Economy") },
            lines,
            QStringLiteral("Total Wickets: %1 for %2 runs in %3 spells")
                .arg(list.wickets)
                .arg(list.runsConceded)
                .arg(list.spells.size()));
    }
    return rows;
}

QString TypedCardsHeading()
{
    return heading(QStringLiteral("Matches Typed by Hand"));
}

} // namespace zorek
