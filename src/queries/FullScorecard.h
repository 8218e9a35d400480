#pragma once

#include "store/MatchRecord.h"
#include "store/Partnerships.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorek {

class Session;

namespace sql {
class Connection;
}

// A batter's line as a scorecard prints it.
struct ScorecardBatter
{
    int position = 0;
    QString name;
    QString howOut; // "c Smith b Jones", "lbw b Jones", "run out (Smith)", "not out"
    int runs = 0, balls = 0, fours = 0, sixes = 0;
    QString strikeRate; // runs per hundred balls, "-" without a ball
};

struct ScorecardBowler
{
    QString name;
    QString overs; // as bowled: "9.4"
    int maidens = 0, runs = 0, wickets = 0, wides = 0, noBalls = 0;
    QString economy; // runs per over as bowled, "-" without a ball
};

struct ScorecardInnings
{
    int number = 0;
    QString team, total; // "274/6 (50 overs)"
    std::vector<ScorecardBatter> batters;
    QStringList didNotBat;
    int byes = 0, legByes = 0, wides = 0, noBalls = 0, penalty = 0;
    std::vector<ScorecardBowler> bowlers;
    InningsStory story; // the fall of wickets, the partnerships, the runs of each over
    bool hasBalls = false;
};

// The whole scorecard of an imported match: the card's facts, each innings with
// every batter, bowler, extra, fall of wicket and partnership, the XIs and the
// officials, every person by their printed name.
struct FullScorecard
{
    MatchRecord card;
    QString ground;
    std::vector<ScorecardInnings> innings;
    std::vector<std::pair<QString, QStringList>> teamSheets; // team, its XI
    std::vector<std::pair<QString, QString>> officials; // role ("TV umpire"), name

    // A batter's printed name by his place in an innings' batting order.
    QString batterName(int innings, int position) const;
};

// Whether the stored match has a whole scorecard: an imported match has.
bool HasFullScorecard(sql::Connection& connection, std::int64_t odi);

// The scorecard of the stored match, or nothing for one without a scorecard (a
// card typed by hand). Throws StoreError as the reads do.
std::optional<FullScorecard> FullScorecardOf(Session& session, std::int64_t odi);

// An official's role as a scorecard names one, from the file's list it is in:
// "umpires" gives "umpire", "tv_umpires" "TV umpire".
QString OfficialRoleText(const QString& role);

// How a batter was out, as a scorecard writes it, from the kind of dismissal, the
// bowler and the fielders (a substitute marked): "c Smith b Jones", "c & b Jones",
// "st Smith b Jones", "lbw b Jones", "run out (Smith/Jones)", "retired hurt".
QString HowOutText(const QString& kind, bool out, const QString& bowler,
    const std::vector<std::pair<QString, bool>>& fielders);

} // namespace zorek
