#include "TeamSearch.h"

#include "store/FilterGuard.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/TextConversions.h"

#include <QDateTime>

#include <array>

namespace zorek {

namespace {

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
    : m_columns(matches)
{ }

MatchCard MatchCardReader::read(const OpenTable& matches) const
{
    return m_columns.read(matches);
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
    return m_cardColumns->read(m_rows.at(index));
}

QString FoundMatches::line(std::size_t index) const
{
    return TeamResultLine(value(index, m_team1), value(index, m_team2), value(index, m_date));
}

QStringList FoundMatches::widestOfColumns() const
{
    // By bytes, as the rows hold them: no line is made.
    const Column columns[] = { m_team1, m_team2, m_date };
    QStringList widest;
    for (const Column column : columns) {
        std::size_t longest = 0;
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const std::size_t length = m_rows[i].text(column.index).size();
            if (!at || length > longest) {
                longest = length;
                at = i;
            }
        }
        if (at) {
            widest.append(value(*at, column));
        }
    }
    return widest;
}

QString FoundMatches::tip(std::size_t index) const
{
    return TeamResultTip(value(index, m_team1), value(index, m_team2), value(index, m_date));
}

FoundMatches SearchTeamMatches(OpenTable& matches, const QString& typedTeam)
{
    const MatchColumns columns(matches);
    FilterGuard guard(matches);
    FoundMatches found;
    found.m_cardColumns = std::make_shared<MatchColumns>(matches);
    found.m_team1 = columns.team1();
    found.m_team2 = columns.team2();
    found.m_date = columns.date();
    matches.setFilter(found.m_team1, found.m_team2, text::UpperCase(typedTeam));
    found.m_rows.reserve(static_cast<std::size_t>(matches.recordCount()));
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        found.m_rows.push_back(matches.rowSnapshot());
    }
    return found;
}

QString TeamResultLine(const QString& team1, const QString& team2, const QString& date)
{
    return team1 + QStringLiteral("\t\t") + team2 + QStringLiteral("\t\t") + date;
}

QString TeamResultLine(const MatchCard& card)
{
    return TeamResultLine(card.first.team, card.second.team, card.date);
}

QString TeamResultTip(const QString& team1, const QString& team2, const QString& date)
{
    return team1 + QStringLiteral(" vs ") + team2 + QStringLiteral("   Match Date: ") + date;
}

QString TeamResultTip(const MatchCard& card)
{
    return TeamResultTip(card.first.team, card.second.team, card.date);
}

QString MatchesFoundText(std::size_t count)
{
    return QString::number(count) + QStringLiteral("   Matches Found");
}

QString StoredTimesText(const std::optional<RowTimes>& times)
{
    if (!times) {
        return QStringLiteral("Stored before the history of changes was kept.");
    }
    const auto local = [](const QString& at) {
        return QDateTime::fromString(at, Qt::ISODate)
            .toLocalTime()
            .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    };
    return QStringLiteral("Stored ") + local(times->stored)
        + (times->changed == times->stored
                ? QStringLiteral(", not changed since")
                : QStringLiteral(", last changed ") + local(times->changed));
}

} // namespace zorek
