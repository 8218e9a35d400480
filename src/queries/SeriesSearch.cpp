/*
 * Finds the matches of a typed series in the match table, gathers their cards and series facts in
 * one pass, and builds the listing from which a match is picked by number. The numbers printed in
 * the listing are positions in the vector of cards, and ChooseDetailLine checks a typed number
 * against the size of that same vector, so the cards must keep their order between the two.
 */
#include "SeriesSearch.h"

#include "TeamSearch.h"
#include "store/FilterGuard.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/TextConversions.h"

#include <cmath>

namespace zorek {

namespace {

const QString kListingStart = QStringLiteral(
    "<html><body topmargin=0 leftmargin=0><table cellspacing=0 cellpadding=0 width=700>");
const QString kHeadingStart = QStringLiteral("<tr><td colspan=5 bgcolor=999fff align=center><b>");
const QString kHeadingEnd = QStringLiteral("</b></td></tr>");
const QString kColumnHeads = QStringLiteral(
    "<tr><td style=border-bottom:dashed;border-right:solid><b>Id</b></td><td "
    "style=border-bottom:dashed><b>Date:</b></td><td style=border-bottom:dashed><b>Match</b></"
    "td><td style=border-bottom:dashed><b>Result</b></td><td style=border-bottom:dashed><b>Man "
    "of the Match</b></td></tr>");
const QString kLineStart
    = QStringLiteral("<tr><td style=border-bottom:solid;border-right:solid><b>");
const QString kCellBreak = QStringLiteral("</b></td><td><b>");
const QString kLineEnd = QStringLiteral("</b></td></tr>");

} // namespace

std::optional<SeriesSearchResult> SearchSeries(OpenTable& matches, const QString& typedSeries)
{
    // The guard has to exist before the filter is set, so that leaving by any path, the early
    // return included, clears it.
    const MatchColumns columns(matches);
    FilterGuard guard(matches);
    matches.setFilter(columns.series(), text::UpperCase(typedSeries));
    if (matches.recordCount() == 0) {
        return std::nullopt;
    }
    const Column player = columns.manOfSeries();
    const Column win = columns.winner();
    const Column final = columns.final();
    const MatchCardReader reader(matches);
    SeriesSearchResult result;
    result.cards.reserve(static_cast<std::size_t>(matches.recordCount()));
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        const QString manOfSeries = matches.text(player);
        if (!manOfSeries.isEmpty()) {
            // Blank rows never overwrite a fact: rows holding "A", "" and "B" leave "B". Each fact
            // is tracked by itself, so the two may come from different rows.
            result.facts.manOfSeries = manOfSeries;
        }
        const QString winner = matches.text(win);
        if (!winner.isEmpty()) {
            result.facts.winner = winner;
        }
        result.cards.push_back(reader.read(matches));
        if (matches.fieldEquals(final, "TRUE")) {
            // Relies on the card for the current row having just been added, so back() is that
            // row's card.
            result.facts.finalId = result.cards.back().id;
        }
    }
    return result;
}

QString SeriesListingPage(const QString& typedSeries, const std::vector<MatchCard>& cards)
{
    QString page
        = kListingStart + kHeadingStart + HtmlText(typedSeries) + kHeadingEnd + kColumnHeads;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const MatchCard& card = cards[k];
        page += kLineStart + QString::number(k) + kCellBreak + HtmlText(card.date) + kCellBreak
            + HtmlText(card.first.team) + QStringLiteral(" vs ") + HtmlText(card.second.team)
            + kCellBreak + HtmlText(card.result) + kCellBreak + HtmlText(card.manOfMatch)
            + kLineEnd;
    }
    return page;
}

QString SeriesFoundText(std::size_t count)
{
    return QString::number(count) + QStringLiteral("  Matches Found.");
}

DetailLineChoice ChooseDetailLine(const QString& numberBox, std::size_t count)
{
    const std::optional<double> number = text::StrictNumber(numberBox);
    // Written as a negated "less than" so that a value which compares false with everything, NaN,
    // is refused too.
    if (!number || !(*number < static_cast<double>(count))) {
        return { true, std::nullopt };
    }
    const double line = text::RoundHalfEven(*number);
    // With 5 matches, 4.7 passes the test above but rounds to 5, and -3 is also below the count;
    // both give no line. What passes is from 0 to count - 1, so the cast below is in range.
    if (line < 0 || line >= static_cast<double>(count)) {
        return {};
    }
    return { false, static_cast<std::size_t>(line) };
}

} // namespace zorek
