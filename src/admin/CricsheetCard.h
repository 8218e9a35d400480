#pragma once

#include "CardFacts.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace zorek {

// The card an operator would type for one Cricsheet match (JSON format 1.0 or
// 1.1), derived from the ball-by-ball record as the printed scorecard shows it;
// or why the match cannot give a valid card.
struct CricsheetCard
{
    std::optional<CardFacts> facts;
    QString skipReason; // when there are no facts
};
CricsheetCard CardFromCricsheet(const QByteArray& json);

// The result line: "India won by 6 wickets", "Australia won by 92 runs", "Match
// tied", "No result", with " (D/L method)" and the like when a method decided it.
QString CricsheetResultText(const QJsonObject& outcome, const QString& teamSuffix = QString());

} // namespace zorek
