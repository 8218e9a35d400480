#include "CareerFigures.h"

#include "TextConversions.h"

#include <QLocale>

namespace zorek {

namespace {

QString number(int value)
{
    return QString::number(value);
}

// Stored figures never follow the desktop's decimal comma.
QString twoDecimals(double value)
{
    return text::TwoDecimalText(value, QLocale::c());
}

} // namespace

PlayerRecord CareerRecord(const QString& printedName, const CareerTotals& t)
{
    PlayerRecord r;
    r.name = printedName;
    r.nation = text::UpperCase(t.nation);
    r.matches = number(t.matches);
    r.innings = number(t.innings);
    r.notOuts = number(t.notOuts);
    r.runs = number(t.runs);
    r.ballsFaced = number(t.balls);
    if (t.innings > t.notOuts) {
        r.average = twoDecimals(static_cast<double>(t.runs) / (t.innings - t.notOuts));
    }
    r.fifties = number(t.fifties);
    r.hundreds = number(t.hundreds);
    if (t.highest) {
        r.highest = number(*t.highest) + (t.highestNotOut ? QStringLiteral("*") : QString());
    }
    r.overs = t.overBalls % 6 == 0 ? number(t.overBalls / 6)
                                   : number(t.overBalls / 6) + u'.' + number(t.overBalls % 6);
    r.maidens = number(t.maidens);
    r.runsConceded = number(t.runsConceded);
    r.wickets = number(t.wickets);
    if (t.wickets > 0) {
        r.bowlAverage = twoDecimals(static_cast<double>(t.runsConceded) / t.wickets);
    }
    if (t.overBalls > 0) {
        r.economy = twoDecimals(static_cast<double>(t.runsConceded) * 6 / t.overBalls);
    }
    r.fives = number(t.fives);
    if (t.best) {
        r.best = number(t.best->first) + u'/' + number(t.best->second);
    }
    r.catches = number(t.catches);
    r.manOfMatch = number(t.awards);
    if (!t.lastOpponent.isEmpty()) {
        r.lastOpponent = text::UpperCase(t.lastOpponent);
    }
    if (t.lastDate.isValid()) {
        r.lastDate = t.lastDate.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return r;
}

} // namespace zorek
