#include "TeamSearch.h"

#include "store/FilterGuard.h"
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

// The card's columns resolved once, for searches that read many rows.
std::vector<Column> resolveColumns(const OpenTable& matches)
{
    std::vector<Column> columns(kCardColumns.size());
    for (std::size_t i = 0; i < kCardColumns.size(); ++i) {
        columns[i] = matches.column(kCardColumns[i].column);
    }
    return columns;
}

QString fieldText(const PackedRow& row, Column column)
{
    if (row.isMissing(column.index)) {
        return {};
    }
    const std::string_view text = row.text(column.index);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MatchCardReader::MatchCardReader(const OpenTable& matches)
    : m_columns(resolveColumns(matches))
{ }

MatchCard MatchCardReader::read(const OpenTable& matches) const
{
    MatchCard card;
    for (std::size_t i = 0; i < kCardColumns.size(); ++i) {
        card.*kCardColumns[i].field = matches.text(m_columns[i]);
    }
    return card;
}

MatchCard ReadMatchCard(OpenTable& matches)
{
    return MatchCardReader(matches).read(matches);
}

QString FoundMatches::value(std::size_t index, Column column) const
{
    return fieldText(m_rows.at(index), column);
}

MatchCard FoundMatches::card(std::size_t index) const
{
    const PackedRow& row = m_rows.at(index);
    MatchCard card;
    for (std::size_t i = 0; i < kCardColumns.size(); ++i) {
        card.*kCardColumns[i].field = fieldText(row, m_cardColumns[i]);
    }
    return card;
}

QString FoundMatches::line(std::size_t index) const
{
    return TeamResultLine(value(index, m_team1), value(index, m_team2));
}

QString FoundMatches::tip(std::size_t index) const
{
    return TeamResultTip(value(index, m_team1), value(index, m_team2), value(index, m_date));
}

FoundMatches SearchTeamMatches(OpenTable& matches, const QString& typedTeam)
{
    FilterGuard guard(matches);
    FoundMatches found;
    found.m_cardColumns = resolveColumns(matches);
    found.m_team1 = matches.column(u"team1");
    found.m_team2 = matches.column(u"team2");
    found.m_date = matches.column(u"date");
    matches.setFilter(found.m_team1, found.m_team2, text::UpperCase(typedTeam));
    found.m_rows.reserve(static_cast<std::size_t>(matches.recordCount()));
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        found.m_rows.push_back(matches.rowSnapshot());
    }
    return found;
}

QString TeamResultLine(const QString& team1, const QString& team2)
{
    return team1 + QStringLiteral("\t\t") + team2;
}

QString TeamResultLine(const MatchCard& card)
{
    return TeamResultLine(card.team1, card.team2);
}

QString TeamResultTip(const QString& team1, const QString& team2, const QString& date)
{
    return team1 + QStringLiteral(" vs ") + team2 + QStringLiteral("   Match Date: ") + date;
}

QString TeamResultTip(const MatchCard& card)
{
    return TeamResultTip(card.team1, card.team2, card.date);
}

QString MatchesFoundText(std::size_t count)
{
    return QString::number(count) + QStringLiteral("   Matches Found");
}

} // namespace zorek
