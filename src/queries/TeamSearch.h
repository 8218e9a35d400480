#pragma once

#include "ReportPages.h"
#include "store/History.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/PackedRow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zorek {

// The card of the match table's current row, every column as text; a missing
// value reads as the empty text.
MatchCard ReadMatchCard(OpenTable& matches);

// The same for loops over many rows: the card's columns are looked up once.
class MatchCardReader
{
public:
    explicit MatchCardReader(const OpenTable& matches);
    MatchCard read(const OpenTable& matches) const;

private:
    MatchColumns m_columns;
};

// The matches a team search found, in table order. Each is kept as its row stood
// when it was found, in one buffer; its card is built only when it is asked for,
// since a team has thousands of matches and the operator looks at a few.
class FoundMatches
{
public:
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    MatchCard card(std::size_t index) const;
    QString line(std::size_t index) const; // the result list's line
    QString tip(std::size_t index) const; // the result list's tip
    // The longest text of each column of the lines (team, team, date) by
    // characters, by which the list places its columns.
    QStringList widestOfColumns() const;

private:
    friend FoundMatches SearchTeamMatches(OpenTable& matches, const QString& typedTeam);
    QString value(std::size_t index, Column column) const;

    std::shared_ptr<const MatchColumns> m_cardColumns;
    Column m_team1, m_team2, m_date;
    std::vector<PackedRow> m_rows;
};

// Every match in which the typed team (upper-cased, taken literally) was either
// side, in table order. The match table's filter is cleared again whatever happens.
FoundMatches SearchTeamMatches(OpenTable& matches, const QString& typedTeam);

// A line of the result list: team1, two tabs, team2, and, so that two matches of
// the same teams can be told apart, two tabs and the date.
QString TeamResultLine(const QString& team1, const QString& team2, const QString& date);
QString TeamResultLine(const MatchCard& card);
// The result list's tip for a line: "A vs B   Match Date: d".
QString TeamResultTip(const QString& team1, const QString& team2, const QString& date);
QString TeamResultTip(const MatchCard& card);
// The count message: "7   Matches Found".
QString MatchesFoundText(std::size_t count);

// Under the card, from the history, in local time: "Stored 25/12/2026 19:01,
// last changed 26/12/2026 10:15" ("not changed since" when it was not), or that
// it was stored before the history was kept.
QString StoredTimesText(const std::optional<RowTimes>& times);

} // namespace zorek
