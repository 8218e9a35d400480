#include "PlayerRecords.h"

#include "PlayerRowBuilder.h"
#include "PlayerRules.h"
#include "store/OpenTable.h"
#include "store/SortedList.h"

namespace zorek {

using namespace players;

QString CardText(const PlayerCard& card, PlayerField field)
{
    const QString value = FieldOf(card.record, field).value_or(QString());
    return value.isEmpty() ? QStringLiteral("-") : value;
}

bool FindPlayer(OpenTable& players, const QString& name)
{
    players.moveFirst();
    return players.find(PlayerColumns(players).of(PlayerField::Name), name);
}

QStringList FillPlayerNames(OpenTable& players, SortedList& nameList)
{
    nameList.clear();
    const Column name = PlayerColumns(players).of(PlayerField::Name);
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
    card.record = PlayerColumns(players).read(players);
    card.nameLine = card.record.name.value_or(QString()) + QStringLiteral(" - ")
        + card.record.nation.value_or(QString());
    const auto runs = StoredNumber(card.record.runs);
    const auto balls = StoredNumber(card.record.ballsFaced);
    card.strike = runs && balls ? StrikeRateText(*runs, *balls) : QStringLiteral("-");
    players.moveFirst();
    return card;
}

} // namespace zorek
