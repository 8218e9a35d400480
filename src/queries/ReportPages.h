#pragma once

#include <QString>

#include <vector>

namespace zorek {

// The texts of one match card, each as its match table column holds it.
struct MatchCard
{
    QString team1, team2, series;
    QString date, venue, toss, decision;
    QString truns1, wkt1, ovr1;
    QString truns2, wkt2, ovr2;
    QString result, man;
    QString ap1, ap2, ap3, ap4, apr1, apr2, apr3, apr4;
    QString bp1, bp2, bp3, bp4, bpr1, bpr2, bpr3, bpr4;
    QString ab1, abr1, abw1, ab2, abr2, abw2;
    QString bb1, bbr1, bbw1, bb2, bbr2, bbw2;
    QString id;
};

// What a series search found for its series.
struct SeriesFacts
{
    QString manOfSeries; // from Player
    QString winner; // from Win
    QString finalId; // id of the match marked final, or empty
};

// A value as it may stand in a page: "&", "<", ">" and '"' escaped, so a name
// shows as typed and can never add markup to the page.
QString HtmlText(const QString& value);

// The rows of one card, from the date row to the second bowler row.
QString MatchCardBody(const MatchCard& card);
// The printable page of one match.
QString MatchCardPage(const MatchCard& card);
// Every match of a series as consecutive cards, the final marked, the series
// facts at the foot. The cards are never empty.
QString SeriesReportPage(const std::vector<MatchCard>& cards, const SeriesFacts& facts);

// Writes the page to empty.htm in the folder (UTF-8 with a byte-order mark, the
// page followed by CR LF), replacing what was there. The file is replaced whole or
// not at all. Returns the file's path, or an empty text when it cannot be written.
QString WriteReportFile(const QString& folder, const QString& page);
// The same for any page file of the folder.
QString WritePageFile(const QString& folder, const QString& fileName, const QString& page);

} // namespace zorek
