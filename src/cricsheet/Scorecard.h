#pragma once

#include "store/InningsBalls.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zorek {

// The whole scorecard of one imported match, every person by the name the file
// gives; the registry turns a name into the person.
struct BattingLine
{
    int innings = 0; // 1 or 2
    int position = 0; // in the batting order, from 1
    QString name;
    int runs = 0, balls = 0, fours = 0, sixes = 0;
    bool out = false;
    QString howOut; // "caught", "run out", "retired hurt"; empty when not out
    QString bowler; // for the dismissals that are the bowler's
    std::vector<std::pair<QString, bool>> fielders; // name, and whether a substitute
};

struct BowlingLine
{
    int innings = 0; // the innings bowled at
    int position = 0; // in the bowling order, from 1
    QString name;
    int legalBalls = 0, maidens = 0, runs = 0, wickets = 0, wides = 0, noBalls = 0;
    int overBalls = 0; // six for each over bowled whole, and the legal balls of the rest
};

struct SheetLine
{
    QString team; // as the card names it ("West Indies Women")
    QString name;
};

struct OfficialLine
{
    QString role; // "umpires", "tv_umpires", "match_referees", "reserve_umpires"
    QString name;
};

struct MatchScorecard
{
    int revision = 1; // the file's meta.revision
    QDate played;
    QString venue, city; // as the file gives them
    bool women = false;
    QString outcome; // "won", "tied", "no result", "draw"
    QString winner; // as the card names the team ("INDIA")
    std::optional<int> byRuns, byWickets;
    std::vector<BattingLine> batting;
    std::vector<BowlingLine> bowling;
    std::vector<InningsBalls> balls; // every ball of each innings, in order
    std::vector<SheetLine> sheet; // the two playing XIs
    std::vector<OfficialLine> officials;
    QStringList awards; // every player of the match
    QHash<QString, QString> registry; // name in the file -> Cricsheet's person identifier

    // The person a name of this file stands for: the registry's identifier, or,
    // for a file without one, the name itself marked so it can never equal one.
    QString personOf(const QString& name) const
    {
        const auto it = registry.constFind(name);
        return it != registry.constEnd() ? *it : QStringLiteral("name:") + name;
    }
};

} // namespace zorek
