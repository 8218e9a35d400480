#include "RecordPage.h"

#include "ReportPages.h"
#include "store/TextConversions.h"

namespace zorek {

namespace {

// The head and banner of the other pages, so that this one prints alike.
const QString kStyle = QStringLiteral(
    "table.record td{padding:1px 6px}tr.head td{font-weight:bold;text-decoration:underline}"
    "div.chart{page-break-inside:avoid;break-inside:avoid;margin-top:12px}");
const QString kPageHead
    = QStringLiteral("<html><head><title>(Save As) to Save  (CTRL + P) to Print</title><style>")
    + kStyle + QStringLiteral("</style></head><body leftmargin=0>");
const QString kBanner = QStringLiteral(
    "<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 bgcolor=black "
    "colspan=5><td align=center><font color=white size=4>One Day International</font></td></tr>"
    "</table>");
const QString kTitleStart = QStringLiteral(
    "<table cellspacing=0 cellpadding=0 width=700><tr height=17 width=100% bgcolor=#999fff><td "
    "align=center><b style=letter-spacing:5>");
const QString kTitleEnd = QStringLiteral("</b></td></tr></table>");
const QString kPageEnd = QStringLiteral("</body></html>");

QString cell(const QString& value, bool right = false)
{
    return (right ? QStringLiteral("<td align=right>") : QStringLiteral("<td>")) + HtmlText(value)
        + QStringLiteral("</td>");
}

} // namespace

QString RecordFilterText(const RecordFilter& filter)
{
    QStringList parts;
    parts.append(
        filter.women ? QStringLiteral("Women's matches") : QStringLiteral("Men's matches"));
    if (!filter.team.trimmed().isEmpty()) {
        parts.append(QStringLiteral("team ") + filter.team.trimmed().toUpper());
    }
    if (!filter.opposition.trimmed().isEmpty()) {
        parts.append(QStringLiteral("against ") + filter.opposition.trimmed().toUpper());
    }
    if (!filter.ground.trimmed().isEmpty()) {
        parts.append(QStringLiteral("at ") + filter.ground.trimmed());
    }
    // A day given stands for its year's bound.
    const QString from = !filter.fromDate.trimmed().isEmpty() ? filter.fromDate.trimmed()
        : filter.fromYear > 0                                 ? QString::number(filter.fromYear)
                                                              : QString();
    const QString to = !filter.toDate.trimmed().isEmpty() ? filter.toDate.trimmed()
        : filter.toYear > 0                               ? QString::number(filter.toYear)
                                                          : QString();
    if (!from.isEmpty() && !to.isEmpty()) {
        parts.append(from == to ? from : from + QStringLiteral(" to ") + to);
    } else if (!from.isEmpty()) {
        parts.append(QStringLiteral("from ") + from);
    } else if (!to.isEmpty()) {
        parts.append(QStringLiteral("up to ") + to);
    }
    if (!filter.result.isEmpty()) {
        parts.append(filter.result);
    }
    if (filter.innings == 1 || filter.innings == 2) {
        parts.append(filter.innings == 1 ? QStringLiteral("batting first")
                                         : QStringLiteral("batting second"));
    }
    if (!filter.series.trimmed().isEmpty()) {
        parts.append(QStringLiteral("in ") + filter.series.trimmed());
    }
    if (filter.position > 0) {
        parts.append(QStringLiteral("batting at ") + QString::number(filter.position));
    }
    if (filter.wicket > 0) {
        parts.append(QStringLiteral("for the ")
            + text::OrdinalText(static_cast<std::size_t>(filter.wicket))
            + QStringLiteral(" wicket"));
    }
    if (filter.view != RecordView::Overall) {
        // A player's view names him; a team's is of the team named above.
        const QString whose = filter.player.trimmed().toUpper();
        const QString how = filter.view == RecordView::Innings
            ? QStringLiteral("innings by innings")
            : QStringLiteral("by ") + RecordViewName(filter.view);
        parts.append(whose.isEmpty() ? how : whose + u' ' + how);
    }
    if (filter.minimum > 0) {
        parts.append(QStringLiteral("at least ") + QString::number(filter.minimum));
    }
    return parts.join(QStringLiteral(", "));
}

QString RecordPageStart(const QString& title)
{
    return kPageHead + kBanner + kTitleStart + HtmlText(title) + kTitleEnd;
}

QString RecordPageEnd()
{
    return kPageEnd;
}

QString RecordPageStyle()
{
    return kStyle;
}

QString RecordPage(const RecordChoice& choice, const RecordFilter& filter,
    const std::vector<RecordRow>& rows, const std::vector<BarChart>& charts)
{
    QString page = RecordPageStart(RecordTitle(choice));
    page += QStringLiteral("<p>") + HtmlText(RecordFilterText(filter)) + QStringLiteral("</p>");
    if (rows.empty()) {
        page += QStringLiteral("<p><b>No Match Found....</b></p>");
    } else {
        // A record of one-match rows names each row's match; a sum, its matches.
        const bool oneMatch = IsOneMatchRecord(choice);
        page += QStringLiteral("<table class=record cellspacing=0 width=700><tr class=head>")
            + cell(QStringLiteral("Rank"))
            + cell(choice.players ? QStringLiteral("Player") : QStringLiteral("Team"))
            + cell(QStringLiteral("Figure"))
            + (oneMatch ? QString(cell(QStringLiteral("Against")) + cell(QStringLiteral("Ground"))
                   + cell(QStringLiteral("Date")))
                        : QString(cell(QStringLiteral("Matches")) + cell(QStringLiteral("Span"))))
            + QStringLiteral("</tr>");
        for (const RecordRow& row : rows) {
            page += QStringLiteral("<tr>") + cell(QString::number(row.rank), true)
                + cell(row.person) + cell(row.figure, true)
                + (oneMatch ? QString(
                       cell(row.about.opposition) + cell(row.about.ground) + cell(row.about.date))
                            : QString(cell(QString::number(row.matches), true) + cell(row.span)))
                + QStringLiteral("</tr>");
        }
        page += QStringLiteral("</table>");
    }
    for (const BarChart& chart : charts) {
        page += QStringLiteral("<div class=chart>") + SvgBarChart(chart) + QStringLiteral("</div>");
    }
    return page + kPageEnd;
}

} // namespace zorek
