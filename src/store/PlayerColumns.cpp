/*
 * Ties each player field to its column name, its kind and its member of PlayerRecord, in one table
 * built at compile time. PlayerColumns walks that table once to look up the columns of an open
 * table, then again for each row it reads, pairing the two by index. FieldOf and of() index by the
 * enum's value, so the table, the enum and m_columns must keep one order.
 */
#include "PlayerColumns.h"

#include "FieldOrder.h"

#include <array>

namespace zorek {

namespace {

// Expands to two functions, the reading one and then the writing one, which fill the last two
// members of PlayerFieldDef in that order.
#define ZOREK_FIELD(member)                                                                        \
    [](const PlayerRecord& r) -> const FieldValue& { return r.member; },                           \
        [](PlayerRecord& r) -> FieldValue& { return r.member; }

using F = PlayerField;
using K = schema::ColumnKind;

// The column names are those of the file as the first program made it.
constexpr std::array kFields = {
    PlayerFieldDef { F::Name, "Name", K::Text, ZOREK_FIELD(name) },
    PlayerFieldDef { F::Nation, "Nation", K::Text, ZOREK_FIELD(nation) },
    PlayerFieldDef { F::Age, "Birth", K::Number, ZOREK_FIELD(age) },
    PlayerFieldDef { F::Matches, "Match", K::Number, ZOREK_FIELD(matches) },
    PlayerFieldDef { F::BatHand, "Bathand", K::Text, ZOREK_FIELD(batHand) },
    PlayerFieldDef { F::Innings, "Inng", K::Number, ZOREK_FIELD(innings) },
    PlayerFieldDef { F::NotOuts, "Notout", K::Number, ZOREK_FIELD(notOuts) },
    PlayerFieldDef { F::Runs, "Runs", K::Number, ZOREK_FIELD(runs) },
    PlayerFieldDef { F::Average, "Avg", K::Text, ZOREK_FIELD(average) },
    PlayerFieldDef { F::BallsFaced, "Balls", K::Number, ZOREK_FIELD(ballsFaced) },
    PlayerFieldDef { F::Fifties, "Fifty", K::Number, ZOREK_FIELD(fifties) },
    PlayerFieldDef { F::Hundreds, "Hundred", K::Number, ZOREK_FIELD(hundreds) },
    PlayerFieldDef { F::Highest, "Highest", K::Text, ZOREK_FIELD(highest) },
    PlayerFieldDef { F::BowlHand, "BowlHand", K::Text, ZOREK_FIELD(bowlHand) },
    PlayerFieldDef { F::Overs, "Overs", K::Number, ZOREK_FIELD(overs) },
    PlayerFieldDef { F::Maidens, "Md", K::Number, ZOREK_FIELD(maidens) },
    PlayerFieldDef { F::RunsConceded, "BowlRuns", K::Number, ZOREK_FIELD(runsConceded) },
    PlayerFieldDef { F::Wickets, "Wkts", K::Number, ZOREK_FIELD(wickets) },
    PlayerFieldDef { F::BowlAverage, "BowlAvg", K::Text, ZOREK_FIELD(bowlAverage) },
    PlayerFieldDef { F::Economy, "Economy", K::Text, ZOREK_FIELD(economy) },
    PlayerFieldDef { F::Fives, "Five", K::Number, ZOREK_FIELD(fives) },
    PlayerFieldDef { F::Best, "Best", K::Text, ZOREK_FIELD(best) },
    PlayerFieldDef { F::Catches, "Catch", K::Number, ZOREK_FIELD(catches) },
    PlayerFieldDef { F::ManOfMatch, "Man", K::Number, ZOREK_FIELD(manOfMatch) },
    PlayerFieldDef { F::LastOpponent, "Last", K::Text, ZOREK_FIELD(lastOpponent) },
    PlayerFieldDef { F::LastDate, "Date", K::Text, ZOREK_FIELD(lastDate) },
};

#undef ZOREK_FIELD

static_assert(ListedInFieldOrder(kFields), "the fields are listed in the order of PlayerField");
// LastDate is 25, so 26 entries are needed. A field added after it must take its place here, or
// the check would still pass without an entry for the new one.
static_assert(kFields.size() == static_cast<std::size_t>(PlayerField::LastDate) + 1);

} // namespace

std::span<const PlayerFieldDef> PlayerFields()
{
    return kFields;
}

// Every column is looked up here, so a table that lacks one fails at once and not in the middle of
// reading rows.
PlayerColumns::PlayerColumns(const OpenTable& players)
{
    m_columns.reserve(kFields.size());
    for (const PlayerFieldDef& field : kFields) {
        m_columns.push_back(players.column(QString::fromLatin1(field.column)));
    }
}

// Pass the table the columns were resolved from, already standing on the wanted row: this neither
// moves it nor looks up names again.
PlayerRecord PlayerColumns::read(const OpenTable& players) const
{
    PlayerRecord record;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        kFields[i].fill(record) = players.field(m_columns[i]);
    }
    return record;
}

} // namespace zorek
