#include "TeamSearch.h"

#include "store/OpenTable.h"
#include "store/TextConversions.h"

#include <array>

namespace zorek {

namespace {

struct CardColumn
{
    const char16_t* column;
    QString MatchCard::*field;
};

const std::array kCardColumns = {
    CardColumn { u"team1", &MatchCard::team1 },
    CardColumn { u"team2", &MatchCard::team2 },
    CardColumn { u"series", &MatchCard::series },
    CardColumn { u"date", &MatchCard::date },
    CardColumn { u"venue", &MatchCard::venue },
    CardColumn { u"toss", &MatchCard::toss },
    CardColumn { u"decision", &MatchCard::decision },
    CardColumn { u"truns1", &MatchCard::truns1 },
    CardColumn { u"wkt1", &MatchCard::wkt1 },
    CardColumn { u"ovr1", &MatchCard::ovr1 },
    CardColumn { u"truns2", &MatchCard::truns2 },
    CardColumn { u"wkt2", &MatchCard::wkt2 },
    CardColumn { u"ovr2", &MatchCard::ovr2 },
    CardColumn { u"result", &MatchCard::result },
    CardColumn { u"man", &MatchCard::man },
    CardColumn { u"ap1", &MatchCard::ap1 },
    CardColumn { u"ap2", &MatchCard::ap2 },
    CardColumn { u"ap3", &MatchCard::ap3 },
    CardColumn { u"ap4", &MatchCard::ap4 },
    CardColumn { u"apr1", &MatchCard::apr1 },
    CardColumn { u"apr2", &MatchCard::apr2 },
    CardColumn { u"apr3", &MatchCard::apr3 },
    CardColumn { u"apr4", &MatchCard::apr4 },
    CardColumn { u"bp1", &MatchCard::bp1 },
    CardColumn { u"bp2", &MatchCard::bp2 },
    CardColumn { u"bp3", &MatchCard::bp3 },
    CardColumn { u"bp4", &MatchCard::bp4 },
    CardColumn { u"bpr1", &MatchCard::bpr1 },
    CardColumn { u"bpr2", &MatchCard::bpr2 },
    CardColumn { u"bpr3", &MatchCard::bpr3 },
    CardColumn { u"bpr4", &MatchCard::bpr4 },
    CardColumn { u"ab1", &MatchCard::ab1 },
    CardColumn { u"abr1", &MatchCard::abr1 },
    CardColumn { u"abw1", &MatchCard::abw1 },
    CardColumn { u"ab2", &MatchCard::ab2 },
    CardColumn { u"abr2", &MatchCard::abr2 },
    CardColumn { u"abw2", &MatchCard::abw2 },
    CardColumn { u"bb1", &MatchCard::bb1 },
    CardColumn { u"bbr1", &MatchCard::bbr1 },
    CardColumn { u"bbw1", &MatchCard::bbw1 },
    CardColumn { u"bb2", &MatchCard::bb2 },
    CardColumn { u"bbr2", &MatchCard::bbr2 },
    CardColumn { u"bbw2", &MatchCard::bbw2 },
    CardColumn { u"id", &MatchCard::id },
};

// Clears the filter when the search ends, whichever way it ends.
class FilterGuard
{
public:
    explicit FilterGuard(OpenTable& table)
        : m_table(table)
    { }
    ~FilterGuard() { m_table.clearFilter(); }
    FilterGuard(const FilterGuard&) = delete;
    FilterGuard& operator=(const FilterGuard&) = delete;

private:
    OpenTable& m_table;
};

// The card's columns resolved once, for searches that read many rows.
std::array<Column, kCardColumns.size()> resolveColumns(const OpenTable& matches)
{
    std::array<Column, kCardColumns.size()> columns {};
    for (std::size_t i = 0; i < kCardColumns.size(); ++i) {
        columns[i] = matches.column(kCardColumns[i].column);
    }
    return columns;
}

MatchCard readCard(const OpenTable& matches, const std::array<Column, kCardColumns.size()>& columns)
{
    MatchCard card;
    for (std::size_t i = 0; i < kCardColumns.size(); ++i) {
        card.*kCardColumns[i].field = matches.text(columns[i]);
    }
    return card;
}

} // namespace

MatchCard ReadMatchCard(OpenTable& matches)
{
    return readCard(matches, resolveColumns(matches));
}

std::vector<MatchCard> SearchTeamMatches(OpenTable& matches, const QString& typedTeam)
{
    FilterGuard guard(matches);
    matches.setFilter(
        matches.column(u"team1"), matches.column(u"team2"), text::UpperCase(typedTeam));
    std::vector<MatchCard> cards;
    cards.reserve(static_cast<std::size_t>(matches.recordCount()));
    const auto columns = resolveColumns(matches);
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        cards.push_back(readCard(matches, columns));
    }
    return cards;
}

QString TeamResultLine(const MatchCard& card)
{
    return card.team1 + QStringLiteral("\t\t") + card.team2;
}

QString TeamResultTip(const MatchCard& card)
{
    return card.team1 + QStringLiteral(" vs ") + card.team2 + QStringLiteral("   Match Date: ")
        + card.date;
}

QString MatchesFoundText(std::size_t count)
{
    return QString::number(count) + QStringLiteral("   Matches Found");
}

} // namespace zorek
