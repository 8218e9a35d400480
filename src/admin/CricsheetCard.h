#pragma once

#include "CardFacts.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>

namespace zorek {

// The card an operator would type for one Cricsheet match (JSON format 1.0 or
// 1.1), derived from the ball-by-ball record as the printed scorecard shows it;
// or why the match cannot give a valid card.
struct CricsheetCard
{
    std::optional<CardFacts> facts;
    QString skipReason; // when there are no facts
    int matchNumber = 0; // the event's match number, 0 when it has none
};
CricsheetCard CardFromCricsheet(const QByteArray& json);

// What the rest of the file tells about a result: the match date (for the name
// of the rain rule), whether the second innings chased a revised target, and the
// runs of the last two super overs when there were any.
struct ResultContext
{
    QDate date;
    bool revisedTarget = false;
    std::optional<std::pair<int, int>> superOverRuns;
};

// The result line as a scorecard prints it: "India won by 6 wickets", "Australia
// won by 92 runs", "Match tied (England won the Super Over on boundary count)", "No
// result", with " (D/L method)" before 1 November 2014 and " (DLS method)" after.
QString CricsheetResultText(const QJsonObject& outcome, const QString& teamSuffix = QString(),
    const ResultContext& context = {});

} // namespace zorek
