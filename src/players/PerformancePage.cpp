#include "PerformancePage.h"

#include "InningsListPage.h"
#include "PlayersPerformance.h"
#include "queries/ReportPages.h"

namespace zorek {

namespace {

// The page's fixed pieces, exactly as printed ("boreder", the unclosed <b> and
// all); the values go between them.
const QString kPageTitle = QStringLiteral("<html><head><title>(Save As) to Save");
const QString kPageTitleEnd
    = QStringLiteral("  (CTRL + P) to Print</title></head><body leftmargin=0>");
const QString kBanner = QStringLiteral(
    "<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 bgcolor=black "
    "colspan=5><td align=center><font color=white size=4>One Day International</font></td></tr>"
    "</table>");
const QString kTableStart = QStringLiteral("<table cellspacing=0 cellpadding=0 width=700>");
const QString kNameStart = QStringLiteral("<tr height=17 width=100% bgcolor=#999fff><td "
                                          "colspan=5 align=center><b style=letter-spacing:5>");
const QString kNameEnd = QStringLiteral("</b></td></tr>");
const QString kPageEnd = QStringLiteral("</table></body></html>");

// The entry line: L1 date L2 match L3 value L4.
const QString kLineStart = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>");
const QString kLineMatch = QStringLiteral("</b></td><td width=290><b>");
const QString kLineValue = QStringLiteral(
    "</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td "
    "width=20><b>&nbsp;<b></td><td width=180><b>");
const QString kLineEnd
    = QStringLiteral("</b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>");
// A man-of-the-series line starts with an empty date cell before the series name.
const QString kSeriesLineStart = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>&nbsp;</b></td><td width=290><b>");

const QString kBattingHeading
    = QStringLiteral("<tr height=17 width=100%><td colspan=5 align=center><b "
                     "style=letter-spacing:5><u>Batting Performance</u></b></td></tr>");
const QString kBattingColumns = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b><u>Date</u></b></td><td width=290><b><u>Match</u></b></td></tr></table></"
    "td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td "
    "width=180><b><u>Runs</u></b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>");
// Only the batting section's thin rule spans five columns.
const QString kBattingRule
    = QStringLiteral("<tr height=3 bgcolor=#999fff><td colspan=5></td><td colspan=2></td></tr>");
const QString kTotalRunsStart = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>&nbsp;</b></td><td width=290><b>Total Runs:</b></td></tr></table></td><td "
    "colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td "
    "width=180><b>");

const QString kBowlingHeading
    = QStringLiteral("<tr height=17 width=100%><td colspan=5 align=center><b "
                     "style=letter-spacing:5><u>Bowling Performance</u></b></td></tr>");
const QString kBowlingColumns = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b><u>Date</u></b></td><td width=290><b><u>Match</u></b></td></tr></table></"
    "td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td "
    "width=180><b><u>Wickets</u></b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>");
const QString kTotalWicketsStart = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>&nbsp;</b></td><td width=290><b>Total Wickets:</b></td></tr></table></td><td "
    "colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td "
    "width=180><b>");

const QString kMatchAwardsHeading
    = QStringLiteral("<tr height=17 width=100%><td colspan=5 align=center><b "
                     "style=letter-spacing:5><u>Man of The Matches</u></b></td></tr>");
const QString kMatchAwardsColumns = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b><u>Date</u></b></td><td width=290><b><u>Match</u></b></td></tr></table></"
    "td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td "
    "width=180><b><u>Number</u></b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>");
const QString kTotalMatchAwardsStart = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>&nbsp;</b></td><td width=290><b>Total Man of the Matches:</b></td></tr></"
    "table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></"
    "td><td width=180><b>");

const QString kSeriesAwardsHeading
    = QStringLiteral("<tr height=17 width=100%><td colspan=5 align=center><b "
                     "style=letter-spacing:5><u>Man of The Series</u></b></td></tr>");
const QString kSeriesAwardsColumns = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>&nbsp;</b></td><td width=290><b><u>Series</u></b></td></tr></table></td><td "
    "colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></td><td "
    "width=180><b><u>Number</u></b></td><td width=50><b>&nbsp;</b></td></tr></table></td></tr>");
const QString kTotalSeriesAwardsStart = QStringLiteral(
    "<tr><td colspan=3><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=100><b>&nbsp;</b></td><td width=290><b>Total Man of the Series:</b></td></tr></"
    "table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=20><b>&nbsp;<b></"
    "td><td width=180><b>");

const QString kSectionRule
    = QStringLiteral("<tr height=3 bgcolor=#999fff><td colspan=3></td><td colspan=2></td></tr>");
const QString kSectionEnd
    = QStringLiteral("<tr height=6 bgcolor=#999fff><td colspan=3></td><td colspan=2></td></tr>");

void appendLine(QString& page, const QString& date, const QString& match, const QString& value)
{
    page += kLineStart;
    page += HtmlText(date);
    page += kLineMatch;
    page += HtmlText(match);
    page += kLineValue;
    page += value;
    page += kLineEnd;
}

void appendTotal(QString& page, const QString& rule, const QString& totalStart, qint64 total)
{
    page += rule;
    page += totalStart;
    page += QString::number(total);
    page += kLineEnd;
    page += kSectionEnd;
}

} // namespace

QString RenderPerformancePage(
    const QString& name, const PerformanceRecord& record, const PersonInningsList* scorecards)
{
    QString page;
    // A line is about 500 characters; reserving spares the many regrowths of a
    // long career.
    const std::size_t lines = record.batting.size() + record.bowling.size()
        + record.matchAwards.size() + record.seriesAwards.size();
    page.reserve(static_cast<qsizetype>(3000 + lines * 520));

    page += kPageTitle;
    page += kPageTitleEnd;
    page += kBanner;
    page += kTableStart;
    page += kNameStart;
    page += HtmlText(name);
    page += kNameEnd;
    if (scorecards != nullptr && (!scorecards->innings.empty() || !scorecards->spells.empty())) {
        page += InningsListRows(*scorecards);
        if (!record.batting.empty() || !record.bowling.empty()) {
            page += TypedCardsHeading();
        }
    }

    if (!record.batting.empty()) {
        page += kBattingHeading;
        page += kBattingColumns;
        for (const BattingEntry& entry : record.batting) {
            appendLine(page, entry.date, entry.match, HtmlText(entry.runs));
        }
        appendTotal(page, kBattingRule, kTotalRunsStart, record.totalRuns);
    }
    if (!record.bowling.empty()) {
        page += kBowlingHeading;
        page += kBowlingColumns;
        for (const BowlingEntry& entry : record.bowling) {
            appendLine(page, entry.date, entry.match, HtmlText(entry.wickets));
        }
        appendTotal(page, kSectionRule, kTotalWicketsStart, record.totalWickets);
    }
    if (!record.matchAwards.empty()) {
        page += kMatchAwardsHeading;
        page += kMatchAwardsColumns;
        qint64 number = 0;
        for (const MatchAward& award : record.matchAwards) {
            appendLine(page, award.date, award.match, QString::number(++number));
        }
        appendTotal(page, kSectionRule, kTotalMatchAwardsStart, number);
    }
    if (!record.seriesAwards.empty()) {
        page += kSeriesAwardsHeading;
        page += kSeriesAwardsColumns;
        qint64 number = 0;
        for (const SeriesAward& award : record.seriesAwards) {
            page += kSeriesLineStart;
            page += HtmlText(award.series);
            page += kLineValue;
            page += QString::number(++number);
            page += kLineEnd;
        }
        appendTotal(page, kSectionRule, kTotalSeriesAwardsStart, number);
    }
    page += kPageEnd;
    return page;
}

} // namespace zorek
