#include "PlayerCardPage.h"

#include "queries/RecordPage.h"
#include "queries/ReportPages.h"

namespace zorek {

QString PlayerCardPage(const QString& nameLine,
    const std::vector<std::pair<QString, QString>>& figures, const QString& covers,
    const std::vector<BarChart>& charts)
{
    QString page = RecordPageStart(nameLine);
    if (!covers.isEmpty()) {
        page += QStringLiteral("<p>") + HtmlText(covers) + QStringLiteral("</p>");
    }
    page += QStringLiteral("<table class=record cellspacing=0 width=700>");
    for (const auto& [caption, value] : figures) {
        page += QStringLiteral("<tr><td>") + HtmlText(caption)
            + QStringLiteral("</td><td align=right>") + HtmlText(value)
            + QStringLiteral("</td></tr>");
    }
    page += QStringLiteral("</table>");
    for (const BarChart& chart : charts) {
        page += QStringLiteral("<div class=chart>") + SvgBarChart(chart) + QStringLiteral("</div>");
    }
    return page + RecordPageEnd();
}

} // namespace zorek
