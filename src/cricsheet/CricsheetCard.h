#pragma once

#include "CardFacts.h"
#include "Scorecard.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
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
    MatchScorecard scorecard; // with the facts: every batter, bowler and person
};

// Reads match files one after another; its parser's buffers are kept from one
// file to the next, so a reader serves a whole import.
class CricsheetReader
{
public:
    CricsheetReader();
    ~CricsheetReader();
    CricsheetReader(const CricsheetReader&) = delete;
    CricsheetReader& operator=(const CricsheetReader&) = delete;

    CricsheetCard read(const QByteArray& json);

    // Where the file's match goes in time, read far quicker than its card: the
    // first day as yyyymmdd and the event's match number, as read() would give
    // them for a card, and the file's revision; nothing for a file that gives no
    // day to read.
    struct PlayedAt
    {
        QString day;
        int matchNumber = 0;
        int revision = 1;
    };
    std::optional<PlayedAt> playedAt(const QByteArray& json);

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
};

// One file's card, with a reader of its own.
CricsheetCard CardFromCricsheet(const QByteArray& json);

// What the file's outcome says.
struct CricsheetOutcome
{
    QString result {}; // "tie", "no result", "draw", or empty for a decided match
    QString winner {};
    std::optional<int> byRuns {};
    std::optional<int> byWickets {};
    QString method {}; // "D/L", "DLS", "Awarded", ...
    QString eliminator {}; // who won a tie's super over or one-over eliminator
};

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
QString CricsheetResultText(const CricsheetOutcome& outcome, const QString& teamSuffix = QString(),
    const ResultContext& context = {});

} // namespace zorek
