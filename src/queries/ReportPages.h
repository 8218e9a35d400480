#pragma once

#include "store/MatchRecord.h"

#include <QString>

#include <vector>

namespace zorek {

// The texts of one match card, each as its match table column holds it.
// The text values of one match card, as the searches read them from the table.
using MatchCard = MatchRecord;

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
// Why it could not be written goes into failure when one is given.
QString WriteReportFile(const QString& folder, const QString& page, QString* failure = nullptr);
// The same for any page file of the folder.
QString WritePageFile(const QString& folder, const QString& fileName, const QString& page,
    QString* failure = nullptr);

} // namespace zorek
