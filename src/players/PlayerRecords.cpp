#include "PlayerRecords.h"

#include "PlayerRowBuilder.h"
#include "PlayerRules.h"
#include "store/OpenTable.h"
#include "store/SortedList.h"

namespace zorek {

using namespace players;

namespace {

// A value as the card shows it: "-" for nothing.
QString shown(const OpenTable& players, const char16_t* column)
{
    const QString value = players.text(players.column(column));
    return value.isEmpty() ? QStringLiteral("-") : value;
}

} // namespace

bool FindPlayer(OpenTable& players, const QString& name)
{
    players.moveFirst();
    return players.find(players.column(u"Name"), name);
}

QStringList FillPlayerNames(OpenTable& players, SortedList& nameList)
{
    nameList.clear();
    const Column name = players.column(u"Name");
    std::string previous;
    for (players.moveFirst(); !players.eof(); players.moveNext()) {
        const std::string_view current = players.rawField(name).value_or(std::string_view());
        if (!current.empty() && current != previous) {
            nameList.addUtf8(current);
        }
        previous = std::string(current);
    }
    players.moveFirst();
    return UniqueEntries(nameList);
}

std::optional<PlayerCard> ShowPlayerCard(OpenTable& players, const QString& typedName)
{
    if (!FindPlayer(players, typedName)) {
        players.moveFirst();
        return std::nullopt;
    }
    PlayerCard card;
    card.nameLine = players.text(players.column(u"Name")) + QStringLiteral(" - ")
        + players.text(players.column(u"Nation"));
    const auto runs = StoredNumber(players, u"Runs");
    const auto balls = StoredNumber(players, u"Balls");
    card.strike = runs && balls ? StrikeRateText(*runs, *balls) : QStringLiteral("-");
    card.man = shown(players, u"Man");
    card.match = shown(players, u"Match");
    card.inng = shown(players, u"Inng");
    card.notout = shown(players, u"Notout");
    card.runs = shown(players, u"Runs");
    card.balls = shown(players, u"Balls");
    card.avg = shown(players, u"Avg");
    card.fifty = shown(players, u"Fifty");
    card.hundred = shown(players, u"Hundred");
    card.highest = shown(players, u"Highest");
    card.overs = shown(players, u"Overs");
    card.maidens = shown(players, u"Md");
    card.bowlRuns = shown(players, u"BowlRuns");
    card.wickets = shown(players, u"Wkts");
    card.bowlAvg = shown(players, u"BowlAvg");
    card.economy = shown(players, u"Economy");
    card.five = shown(players, u"Five");
    card.best = shown(players, u"Best");
    card.catches = shown(players, u"Catch");
    card.lastDate = players.text(players.column(u"Date"));
    card.lastOpponent = players.text(players.column(u"Last"));
    players.moveFirst();
    return card;
}

} // namespace zorek
