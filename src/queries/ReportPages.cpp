/*
 * Builds the printable HTML pages for one-day match cards and series reports by joining fixed
 * markup pieces with escaped card values, and writes a finished page to disk. MatchCardBody turns
 * a card into table rows without opening or closing the table, so the single-match page and the
 * series page can each place those rows in a table of their own. Many pieces stop in mid-element
 * and leave cells open for a later piece to close, so the order of joining matters as much as the
 * text. Writing is kept apart from building: it takes a page as plain text.
 */
#include "ReportPages.h"

#include "store/WholeFile.h"

#include <QDir>

namespace zorek {

namespace {

// The fixed pieces of the pages, kept exactly as the pages have always had them.
const QString H1 = QStringLiteral("<html><head><title>(Save As) to Save");
// Finishes the title that H1 leaves open, so H1 must come directly before this or H2S. A browser
// shows the title outside the page, which makes it a place for the save and print hints.
const QString H2 = QStringLiteral("  (CTRL + P) to Print</title></head><body leftmargin=0>");
// A series report prints each card whole on a page: its rows are one group that
// a page break may not split.
const QString H2S
    = QStringLiteral("  (CTRL + P) to Print</title><style>tbody.card{page-break-inside:avoid;"
                     "break-inside:avoid}</style></head><body leftmargin=0>");
// The class is what the style rule in H2S selects; renaming it in one place only would let page
// breaks split a card again.
const QString CB = QStringLiteral("<tbody class=card>");
const QString CE = QStringLiteral("</tbody>");
const QString H3
    = QStringLiteral("<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 "
                     "bgcolor=black colspan=4><td align=center><font color=white size=4>One Day "
                     "International</font></td></tr></table>");
// A complete table of its own once M2 closes it, for the single-match page. R1, R2 and R3 carry
// the same heading as a row inside the table that is already open in a series report.
const QString M1
    = QStringLiteral("<table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 "
                     "colspan=4><td align=center><font color=red size=3><b>Match Info<br>Match : ");
const QString M2 = QStringLiteral("</font></b></td></tr></table>");
const QString T1 = QStringLiteral("<table boreder=0 cellspacing=0 cellpadding=0 width=700>");
const QString S1 = QStringLiteral("<tr height=17 width=100% bgcolor=#999fff><td colspan=4 "
                                  "align=center><b style=letter-spacing:5>");
// Closes the bold text, cell and row, so it ends both the series heading begun by S1 and the date,
// toss, score, overs and result rows of a card.
const QString E1 = QStringLiteral("</b></td></tr>");
const QString R1 = QStringLiteral(
    "<tr><td colspan=4><table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 "
    "colspan=4><td align=center><font color=red size=3><b>Match Info<br>Match : ");
const QString R2 = QStringLiteral(
    "<tr><td colspan=4><table boreder=0 cellspacing=0 cellpadding=0 width=700><tr width=700 "
    "colspan=4><td align=center><font color=red size=3><b>The Final<br>Match Info<br>Match : ");
const QString R3 = QStringLiteral("</font></b></td></tr></table></td></tr>");
const QString SP
    = QStringLiteral("<tr height=10 bgcolor=#0066ff><td colspan=2></td><td colspan=2></td></tr>");
const QString D1 = QStringLiteral("<tr><td><b>Date:</b></td><td><b>");
const QString D2 = QStringLiteral("</b></td><td><b>Venue:</td><td><b>");
const QString D3 = QStringLiteral("<tr><td><b>Toss:</b></td><td><b>");
const QString D4 = QStringLiteral("</b></td><td><b>Decision:</td><td><b>");
const QString D5 = QStringLiteral("<tr><td><b>");
const QString D6 = QStringLiteral(":</b></td><td><b>");
const QString D7 = QStringLiteral("</b></td><td><b>");
const QString D8 = QStringLiteral("<tr><td><b>Overs:</b></td><td><b>");
const QString D9 = QStringLiteral("</b></td><td><b>Overs:</b></td><td><b>");
const QString D10 = QStringLiteral("<tr><td><b>Result:</b></td><td><b>");
const QString D11 = QStringLiteral("</b></td><td><b>Man of the Match:</b></td><td><b>");
const QString G3
    = QStringLiteral("<tr height=3 bgcolor=#999fff><td colspan=2></td><td colspan=2></td></tr>");
const QString SB = QStringLiteral(
    "<tr><td>&nbsp;</b></td><td align=right><font color=#0066ff "
    "size=4>Score&nbsp;</font></td><td><font color=#0066ff size=4>Borad</font></td><td></td></tr>");
// From here on a row has two halves, one a side, each spanning two of the four columns and holding
// a small table. The cells of a half are 60, 240 and 50 wide, so two halves of 350 fill the 700 of
// the page.
const QString N1 = QStringLiteral("<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td "
                                  "width=60>&nbsp;</td><td width=240><font color=#035999 size=4>");
const QString N2 = QStringLiteral(
    "</font></td><td width=50></td></tr></table></td><td colspan=2><table cellspacing=0 "
    "cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><font color=#035999 size=4>");
const QString N3 = QStringLiteral("</font></td><td width=50><b></b></td></tr></table></td></tr>");
const QString BH = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td "
    "width=240><b>Batting</b></td><td width=50>&nbsp;</td></tr></table></td><td colspan=2><table "
    "cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>Batting</b></td><td "
    "width=50><b>&nbsp;</b></td></tr></table></td></tr>");
const QString BN = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td "
    "width=240><b><u>Name</u></b></td><td width=50><b><u>Runs</u></b></td></tr></table></td><td "
    "colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td "
    "width=240><b><u>Name</u></b></td><td width=50><b><u>Runs</u></b></td></tr></table></td></tr>");
// A scorer row is B1, name, B2, runs, B3, name, B2, runs, B4. B2 and B4 also serve the bowler
// rows, where W1 and W3 take the places of B1 and B3.
const QString B1 = QStringLiteral("<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td "
                                  "width=60><b>&nbsp;</b></td><td width=240><b>");
const QString B2 = QStringLiteral("</b></td><td width=50><b>");
const QString B3
    = QStringLiteral("</b></td></tr></table></td><td colspan=2><table cellspacing=0 "
                     "cellpadding=0><tr><td width=60><b>&nbsp;<b></td><td width=240><b>");
const QString B4 = QStringLiteral("</b></td></tr></table></td></tr>");
// An empty left half, followed by a right half opened as far as its name cell; the caller goes on
// with name, B2, runs and B4.
const QString BL = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;</b></td><td "
    "width=240><b>&nbsp;</b></td><td width=50><b>&nbsp;</b></td></tr></table></td><td "
    "colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60><b>&nbsp;<b></td><td "
    "width=240><b>");
// The counterpart of BL: closes the left half after its runs and adds an empty right half. It ends
// the row itself, so no B4 follows.
const QString BR = QStringLiteral(
    "</b></td></tr></table></td><td colspan=2><table cellspacing=0 cellpadding=0><tr><td "
    "width=60><b>&nbsp;<b></td><td width=240><b>&nbsp;</b></td><td "
    "width=50><b>&nbsp;</b></td></tr></table></td></tr>");
const QString WH = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td "
    "width=240><b>Bowling</b></td><td width=50>&nbsp;</td></tr></table></td><td colspan=2><table "
    "cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>Bowling</b></td><td "
    "width=50><b>&nbsp;</b></td></tr></table></td></tr>");
const QString WN = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td "
    "width=240><b><u>Name</u></b></td><td width=50><b><u>Wkts</u></b></td></tr></table></td><td "
    "colspan=2><table cellspacing=0 cellpadding=0><tr><td width=60>&nbsp;</td><td "
    "width=240><b><u>Name</u></b></td><td width=50><b><u>Wkts</u></b></td></tr></table></td></tr>");
const QString W1 = QStringLiteral("<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td "
                                  "width=60>&nbsp;</td><td width=240><b>");
const QString W3 = QStringLiteral("</b></td></tr></table></td><td colspan=2><table cellspacing=0 "
                                  "cellpadding=0><tr><td width=60>&nbsp;</td><td width=240><b>");
const QString G7
    = QStringLiteral("<tr height=7 bgcolor=#999fff><td colspan=2></td><td colspan=2></td></tr>");
// MS and WS stop inside a red, bold value cell of a nested table. R3 closes exactly those
// elements, which is why the match headings and the closing facts share it.
const QString MS = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=175>&nbsp;</td><td "
    "width=175 align=right>&nbsp;</td></tr></table></td><td colspan=2><table cellspacing=0 "
    "cellpadding=0><tr></td><td width=180 align=right><b><font color=red>Man of The Series "
    ":&nbsp;</b></font></td><td width=170><b><font color=red>");
const QString WS = QStringLiteral(
    "<tr><td colspan=2><table cellspacing=0 cellpadding=0><tr><td width=175>&nbsp;</td><td "
    "width=175 align=right>&nbsp;</td></tr></table></td><td colspan=2><table cellspacing=0 "
    "cellpadding=0><tr></td><td width=180 align=right><b><font color=red>Winner "
    ":&nbsp;</b></font></td><td width=170><b><font color=red>");
const QString Z = QStringLiteral("</table></body></html>");

const QString kVs = QStringLiteral(" vs ");
const QString kFor = QStringLiteral(" for ");
const QString kWkts = QStringLiteral(" wkts ");
const QString kSlash = QStringLiteral(" / ");

// An empty scorer place reads "Nil"; match entry stores its name as "NIL", so the
// test ignores letter case.
bool readsNil(const QString& value)
{
    // Only the word itself counts as empty; a blank text does not, and would be printed as an
    // empty cell.
    return value.compare(QStringLiteral("Nil"), Qt::CaseInsensitive) == 0;
}

// Places 3 and 4: a place empty on one side shows the other side's batsman beside
// an empty half; a place empty on both sides shows nothing; a place only partly
// empty on a side is left out.
QString optionalPlace(const QString& leftName, const QString& leftRuns, const QString& rightName,
    const QString& rightRuns)
{
    // A side is empty only when both its name and its runs read "Nil". With "Nil" and "Nil" on the
    // left and "Rao" and "12" on the right, the row is BL, Rao, B2, 12, B4.
    const bool leftEmpty = readsNil(leftName) && readsNil(leftRuns);
    const bool rightEmpty = readsNil(rightName) && readsNil(rightRuns);
    const auto h = HtmlText;
    if (leftEmpty && rightEmpty) {
        return {};
    }
    if (leftEmpty) {
        return BL + h(rightName) + B2 + h(rightRuns) + B4;
    }
    if (rightEmpty) {
        return B1 + h(leftName) + B2 + h(leftRuns) + BR;
    }
    // Reached only when neither side is wholly empty, so a "Nil" found here belongs to a
    // half-filled place. A left side of "Nil" with runs "12" beside a full right side therefore
    // gives no row.
    if (!readsNil(leftName) && !readsNil(leftRuns) && !readsNil(rightName)
        && !readsNil(rightRuns)) {
        return B1 + h(leftName) + B2 + h(leftRuns) + B3 + h(rightName) + B2 + h(rightRuns) + B4;
    }
    return {};
}

} // namespace

QString HtmlText(const QString& value)
{
    // Escape each value exactly once, as it is joined to the markup: a second pass would turn
    // "&amp;" into "&amp;amp;" and show the entity on the page. Apostrophes are left as they are.
    return value.toHtmlEscaped();
}

QString MatchCardBody(const MatchCard& c)
{
    // A short alias, so that each card value below visibly passes through the escaping while the
    // fixed pieces do not.
    const auto h = HtmlText;
    QString body;
    body += D1 + h(c.date) + D2 + h(c.venue) + E1;
    body += D3 + h(c.toss) + D4 + h(c.decision) + E1;
    // Each side reads like "INDIA: 250 for 7 wkts". The stored texts are printed as they stand; no
    // number is parsed or checked here.
    body += D5 + h(c.first.team) + D6 + h(c.first.runs) + kFor + h(c.first.wickets) + kWkts + D7
        + h(c.second.team) + D6 + h(c.second.runs) + kFor + h(c.second.wickets) + kWkts + E1;
    body += D8 + h(c.first.overs) + D9 + h(c.second.overs) + E1;
    body += D10 + h(c.result) + D11 + h(c.manOfMatch) + E1;
    body += G3 + SB;
    body += N1 + h(c.first.team) + N2 + h(c.second.team) + N3;
    body += G3 + BH + G3 + BN;
    // Places 1 and 2 are printed whatever they hold, even "Nil". Only places 3 and 4 go through
    // optionalPlace, so a card has two to four scorer rows.
    body += B1 + h(c.first.scorers[0].name) + B2 + h(c.first.scorers[0].runs) + B3
        + h(c.second.scorers[0].name) + B2 + h(c.second.scorers[0].runs) + B4;
    body += B1 + h(c.first.scorers[1].name) + B2 + h(c.first.scorers[1].runs) + B3
        + h(c.second.scorers[1].name) + B2 + h(c.second.scorers[1].runs) + B4;
    body += optionalPlace(c.first.scorers[2].name, c.first.scorers[2].runs,
        c.second.scorers[2].name, c.second.scorers[2].runs);
    body += optionalPlace(c.first.scorers[3].name, c.first.scorers[3].runs,
        c.second.scorers[3].name, c.second.scorers[3].runs);
    body += G3 + WH + G3 + WN;
    // The figure is runs first, then wickets, as in "45 / 3", although the column is headed Wkts.
    body += W1 + h(c.first.bowlers[0].name) + B2 + h(c.first.bowlers[0].runs) + kSlash
        + h(c.first.bowlers[0].wickets) + W3 + h(c.second.bowlers[0].name) + B2
        + h(c.second.bowlers[0].runs) + kSlash + h(c.second.bowlers[0].wickets) + B4;
    body += W1 + h(c.first.bowlers[1].name) + B2 + h(c.first.bowlers[1].runs) + kSlash
        + h(c.first.bowlers[1].wickets) + W3 + h(c.second.bowlers[1].name) + B2
        + h(c.second.bowlers[1].runs) + kSlash + h(c.second.bowlers[1].wickets) + B4;
    return body;
}

QString MatchCardPage(const MatchCard& card)
{
    // T1 opens the table that holds the series heading and the card's rows, and Z closes it
    // together with the page. The match heading stands before it, in the table made by M1 and M2.
    return H1 + H2 + H3 + M1 + HtmlText(card.first.team) + kVs + HtmlText(card.second.team) + M2
        + T1 + S1 + HtmlText(card.series) + E1 + MatchCardBody(card) + Z;
}

QString SeriesReportPage(const std::vector<MatchCard>& cards, const SeriesFacts& facts)
{
    // One table holds the whole report. The heading comes from the first card, on the
    // understanding that the cards share a series; with no cards it stays blank instead of reading
    // front() of an empty vector.
    QString page = H1 + H2S + H3 + T1 + S1
        + (cards.empty() ? QString() : HtmlText(cards.front().series)) + E1;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const MatchCard& card = cards[i];
        // The spacer goes between cards only, and outside their row groups, so that a page break
        // can fall there and not within a card.
        if (i != 0) {
            page += SP;
        }
        // Without the first test, a series with no final would mark a card whose id is empty,
        // since two empty texts compare equal.
        const bool isFinal = !facts.finalId.isEmpty() && card.id == facts.finalId;
        page += CB + (isFinal ? R2 : R1) + HtmlText(card.first.team) + kVs
            + HtmlText(card.second.team) + R3;
        page += MatchCardBody(card) + CE;
    }
    // The closing rows appear together or not at all: a series with a winner but no man of the
    // series shows neither.
    if (!facts.manOfSeries.isEmpty() && !facts.winner.isEmpty()) {
        page += G7 + MS + HtmlText(facts.manOfSeries) + R3 + WS + HtmlText(facts.winner) + R3;
    }
    page += Z;
    return page;
}

QString WriteReportFile(const QString& folder, const QString& page, QString* failure)
{
    // Fixes only the file name, so each report written to a folder replaces the one before it.
    return WritePageFile(folder, QStringLiteral("empty.htm"), page, failure);
}

QString WritePageFile(
    const QString& folder, const QString& fileName, const QString& page, QString* failure)
{
    const QString path = QDir(folder).filePath(fileName);
    // The byte-order mark tells every browser the page is UTF-8, so names beyond
    // ASCII show as typed.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + page.toUtf8() + QByteArray("\r\n");
    // The answer is the reason for a failure, and an empty text means the file was written. The
    // access argument asks for a file that only its owner may use.
    const QString why = WriteWholeFile(path, bytes, FileAccess::OwnerOnly);
    // Set on success too, to an empty text, so a message left from an earlier call does not
    // linger.
    if (failure != nullptr) {
        *failure = why;
    }
    return why.isEmpty() ? path : QString();
}

} // namespace zorek
