#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorek {

class OpenTable;
class Session;

// A line of the deletion list, "team1<TAB>Team2<TAB>date", and the id of its row.
// Lines are mapped to rows through their position, never through their text.
struct MatchLine
{
    QString line;
    std::int64_t id = 0;
};

// The deletion list: every match in table order, kept as its id; a line is made
// from the table's row when it is asked for, so a million matches cost their ids.
class MatchLineList
{
public:
    // Leaves the match table past its last row.
    static MatchLineList Of(OpenTable& matches);

    std::size_t size() const { return m_ids.size(); }
    std::int64_t id(std::size_t index) const { return m_ids[index]; }
    // "team1<TAB>Team2<TAB>date" as the row holds it now (the date tells two
    // matches of the same sides apart); empty for a row no longer there.
    QString line(std::size_t index) const;
    // The longest text of each column when the list was made, by which the list
    // places its columns.
    const QStringList& widest() const { return m_widest; }
    void remove(std::size_t index);

private:
    const OpenTable* m_matches = nullptr;
    int m_team1 = -1, m_team2 = -1, m_date = -1;
    std::vector<std::int64_t> m_ids;
    QStringList m_widest;
};

// The date and result shown for a selected match ("Nil" for an empty or missing
// value); nothing when no row has the id. Leaves the table on the found row.
struct MatchSummary
{
    QString date;
    QString result;
};
std::optional<MatchSummary> SelectedMatchSummary(OpenTable& matches, std::int64_t id);

// The two teams of a line, with the word between them (" VS ", " v ").
QString LineTeams(const MatchLine& line, const QString& between);

// The question asked before a deletion; its second line names the match as the
// window shows it (the two teams of its line, the date of its label), so that two
// equal lines cannot be confused.
QString DeletionQuestion(const MatchLine& line, const QString& date);

// A match can be deleted only while the table holds more than one.
bool CanDeleteAMatch(const OpenTable& matches);

// Deletes the row with the id; false when no row has it. When the row holds its
// series' facts (man of the series, winner) and the series has other rows, the
// facts move to the series' next row in the same transaction, and so do the
// careers of the players of an imported match, which lose it. Leaves the match
// table on its first row.
bool DeleteMatch(Session& session, std::int64_t id);

} // namespace zorek
