#include "ScorecardPage.h"

#include "RecordPage.h"
#include "ReportPages.h"

#include <algorithm>

namespace zorek {

namespace {

QString cell(const QString& value, bool right = false)
{
    return (right ? QStringLiteral("<td align=right>") : QStringLiteral("<td>")) + HtmlText(value)
        + QStringLiteral("</td>");
}

QString number(int value)
{
    return QString::number(value);
}

QString row(const QStringList& cells, const QList<bool>& right = {})
{
    QString line = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        line += cell(cells[i], right.value(i, false));
    }
    return line + QStringLiteral("</tr>");
}

QString headRow(const QStringList& cells)
{
    QString line = QStringLiteral("<tr class=head>");
    for (const QString& value : cells) {
        line += cell(value);
    }
    return line + QStringLiteral("</tr>");
}

const QString kTable = QStringLiteral("<table class=record cellspacing=0 width=700>");

QString inningsPart(const FullScorecard& card, const ScorecardInnings& innings)
{
    QString part = QStringLiteral("<h3>") + HtmlText(innings.team) + QStringLiteral(" innings</h3>")
        + kTable
        + headRow({ QStringLiteral("Batter"), QString(), QStringLiteral("R"), QStringLiteral("B"),
            QStringLiteral("4s"), QStringLiteral("6s"), QStringLiteral("SR") });
    const QList<bool> figures { false, false, true, true, true, true, true };
    for (const ScorecardBatter& batter : innings.batters) {
        part += row({ batter.name, batter.howOut, number(batter.runs), number(batter.balls),
                        number(batter.fours), number(batter.sixes), batter.strikeRate },
            figures);
    }
    if (innings.hasBalls) {
        part += row({ QStringLiteral("Extras"),
                        QStringLiteral("b %1, lb %2, w %3, nb %4, pen %5")
                            .arg(innings.byes)
                            .arg(innings.legByes)
                            .arg(innings.wides)
                            .arg(innings.noBalls)
                            .arg(innings.penalty),
                        number(innings.byes + innings.legByes + innings.wides + innings.noBalls
                            + innings.penalty) },
            figures);
    }
    part += row({ QStringLiteral("Total"), innings.total });
    if (!innings.didNotBat.isEmpty()) {
        part
            += row({ QStringLiteral("Did not bat"), innings.didNotBat.join(QStringLiteral(", ")) });
    }
    part += QStringLiteral("</table>");
    if (!innings.story.fall.empty()) {
        QStringList fall;
        for (const FallOfWicket& wicket : innings.story.fall) {
            fall.append(QStringLiteral("%1-%2 (%3, %4 ov)")
                            .arg(wicket.wicket)
                            .arg(wicket.score)
                            .arg(card.batterName(innings.number, wicket.batter), wicket.over));
        }
        part += QStringLiteral("<p><b>Fall of wickets:</b> ")
            + HtmlText(fall.join(QStringLiteral(", "))) + QStringLiteral("</p>");
    }
    if (!innings.story.partnerships.empty()) {
        part += kTable
            + headRow({ QStringLiteral("Partnership"), QStringLiteral("Runs"),
                QStringLiteral("Balls"), QStringLiteral("Shares") });
        for (const Partnership& pair : innings.story.partnerships) {
            const QString first = card.batterName(innings.number, pair.first);
            const QString second = card.batterName(innings.number, pair.second);
            part += row(
                { first + QStringLiteral(", ") + second, number(pair.runs), number(pair.balls),
                    QStringLiteral("%1 %2, %3 %4")
                        .arg(first)
                        .arg(pair.firstRuns)
                        .arg(second)
                        .arg(pair.secondRuns) },
                { false, true, true, false });
        }
        part += QStringLiteral("</table>");
    }
    part += kTable
        + headRow({ QStringLiteral("Bowler"), QStringLiteral("O"), QStringLiteral("M"),
            QStringLiteral("R"), QStringLiteral("W"), QStringLiteral("Econ"), QStringLiteral("WD"),
            QStringLiteral("NB") });
    for (const ScorecardBowler& bowler : innings.bowlers) {
        part += row({ bowler.name, bowler.overs, number(bowler.maidens), number(bowler.runs),
                        number(bowler.wickets), bowler.economy, number(bowler.wides),
                        number(bowler.noBalls) },
            { false, true, true, true, true, true, true, true });
    }
    return part + QStringLiteral("</table>");
}

} // namespace

std::vector<BarChart> ScorecardCharts(const FullScorecard& card)
{
    std::size_t overs = 0;
    for (const ScorecardInnings& innings : card.innings) {
        overs = std::max(overs, innings.story.runsPerOver.size());
    }
    if (overs == 0) {
        return {};
    }
    BarChart perOver { QStringLiteral("Runs per over"), {}, {}, false, {}, QStringLiteral("Over"),
        QStringLiteral("Runs"), {} };
    BarChart worm { QStringLiteral("The worm: the score after each over"), {}, {}, false,
        QStringLiteral("wicket"), QStringLiteral("Over"), QStringLiteral("Score"), {} };
    for (std::size_t over = 1; over <= overs; ++over) {
        perOver.categories.append(QString::number(over));
    }
    worm.categories = perOver.categories;
    for (const ScorecardInnings& innings : card.innings) {
        const std::vector<int>& runs = innings.story.runsPerOver;
        BarSeries each { innings.team, std::vector<int>(overs, 0), {} };
        BarSeries score { innings.team, std::vector<int>(overs, 0), innings.story.wicketsPerOver };
        int total = 0;
        for (std::size_t over = 0; over < runs.size(); ++over) {
            each.values[over] = runs[over];
            total += runs[over];
            score.values[over] = total;
        }
        perOver.series.push_back(std::move(each));
        worm.series.push_back(std::move(score));
    }
    return { perOver, worm };
}

QString ScorecardTitle(const FullScorecard& card)
{
    return card.card.first.team + QStringLiteral(" v ") + card.card.second.team;
}

QString ScorecardBody(const FullScorecard& card)
{
    const MatchRecord& match = card.card;
    QString page = QStringLiteral("<p>")
        + HtmlText(
            match.date + QStringLiteral(", ") + card.ground + QStringLiteral(", ") + match.series)
        + QStringLiteral("<br>")
        + HtmlText(QStringLiteral("Toss: ") + match.toss + QStringLiteral(", ") + match.decision)
        + QStringLiteral("<br>") + HtmlText(match.result) + QStringLiteral("<br>")
        + HtmlText(QStringLiteral("Player of the match: ") + match.manOfMatch)
        + QStringLiteral("</p>");
    for (const ScorecardInnings& innings : card.innings) {
        page += inningsPart(card, innings);
    }
    page += QStringLiteral("<h3>Playing XIs</h3>");
    for (const auto& [team, names] : card.teamSheets) {
        page += QStringLiteral("<p><b>") + HtmlText(team) + QStringLiteral(":</b> ")
            + HtmlText(names.join(QStringLiteral(", "))) + QStringLiteral("</p>");
    }
    if (!card.officials.empty()) {
        QStringList officials;
        for (const auto& [role, name] : card.officials) {
            officials.append(name + QStringLiteral(" (") + role + u')');
        }
        page += QStringLiteral("<p><b>Officials:</b> ")
            + HtmlText(officials.join(QStringLiteral(", "))) + QStringLiteral("</p>");
    }
    return page;
}

QString ScorecardPage(const FullScorecard& card)
{
    QString page = RecordPageStart(ScorecardTitle(card)) + ScorecardBody(card);
    for (const BarChart& chart : ScorecardCharts(card)) {
        page += QStringLiteral("<div class=chart>") + SvgBarChart(chart) + QStringLiteral("</div>");
    }
    return page + RecordPageEnd();
}

} // namespace zorek
