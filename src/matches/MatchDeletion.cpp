#include "MatchDeletion.h"

#include "store/Careers.h"
#include "store/MatchColumns.h"
#include "store/OpenTable.h"
#include "store/Session.h"

#include <string>
#include <string_view>

namespace zorek {

namespace {

QString orNil(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("Nil") : value;
}

} // namespace

MatchLineList MatchLineList::Of(OpenTable& matches)
{
    const MatchColumns columns(matches);
    MatchLineList list;
    list.m_matches = &matches;
    list.m_team1 = columns.team1().index;
    list.m_team2 = columns.team2().index;
    list.m_date = columns.date().index;
    list.m_ids.reserve(static_cast<std::size_t>(matches.recordCount()));
    // The widest text of each column found on the way, by bytes as the rows hold
    // them: close enough to characters for a width, and no line is made.
    const int places[] = { list.m_team1, list.m_team2, list.m_date };
    std::string widest[std::size(places)];
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        const PackedRow row = matches.rowSnapshot();
        for (std::size_t i = 0; i < std::size(places); ++i) {
            const std::string_view text = row.text(places[i]);
            if (text.size() > widest[i].size()) {
                widest[i] = text;
            }
        }
        list.m_ids.push_back(matches.currentId());
    }
    if (!list.m_ids.empty()) {
        for (const std::string& text : widest) {
            list.m_widest.append(QString::fromStdString(text));
        }
    }
    return list;
}

QString MatchLineList::line(std::size_t index) const
{
    const PackedRow* row = m_matches->rowOfId(m_ids[index]);
    if (row == nullptr) {
        return QString();
    }
    const auto text = [row](int place) {
        const std::string_view value = row->text(place);
        return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    };
    return text(m_team1) + u'\t' + text(m_team2) + u'\t' + text(m_date);
}

void MatchLineList::remove(std::size_t index)
{
    m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<MatchSummary> SelectedMatchSummary(OpenTable& matches, std::int64_t id)
{
    const MatchColumns columns(matches);
    matches.moveFirst();
    if (!matches.findId(id)) {
        return std::nullopt;
    }
    return MatchSummary { orNil(matches.text(columns.date())),
        orNil(matches.text(columns.result())) };
}

bool CanDeleteAMatch(const OpenTable& matches)
{
    return matches.recordCount() > 1;
}

namespace {

bool isEmptyField(const FieldValue& value)
{
    return !value || value->isEmpty();
}

// The series' facts, kept in one of its rows, go to the row that now stands
// first for them: the next row of the series in table order, else the one
// before. A fact goes only where that row holds none of its own.
std::vector<OpenTable::RowChange> factsToKeep(OpenTable& matches)
{
    const MatchColumns columns(matches);
    const Column series = columns.series();
    const Column player = columns.manOfSeries();
    const Column win = columns.winner();
    const FieldValue name = matches.field(series);
    const FieldValue manOfSeries = matches.field(player);
    const FieldValue winner = matches.field(win);
    if (isEmptyField(name) || (isEmptyField(manOfSeries) && isEmptyField(winner))) {
        return {};
    }
    const int deleted = matches.position();
    const std::string seriesName = name->toStdString();
    std::optional<int> heir;
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        const int position = matches.position();
        if (position == deleted || !matches.fieldEquals(series, seriesName)) {
            continue;
        }
        if (position > deleted) {
            heir = position;
            break;
        }
        if (!heir) {
            heir = position;
        }
    }
    if (!heir) {
        return {}; // the series goes with its last match
    }
    OpenTable::RowChange change { *heir, {} };
    matches.moveFirst();
    for (int i = 0; i < *heir; ++i) {
        matches.moveNext();
    }
    if (!isEmptyField(manOfSeries) && isEmptyField(matches.field(player))) {
        change.changes.emplace_back(player, manOfSeries);
    }
    if (!isEmptyField(winner) && isEmptyField(matches.field(win))) {
        change.changes.emplace_back(win, winner);
    }
    if (change.changes.empty()) {
        return {};
    }
    return { change };
}

} // namespace

bool DeleteMatch(Session& session, std::int64_t id)
{
    OpenTable& matches = session.matches();
    matches.moveFirst();
    if (!matches.findId(id)) {
        matches.moveFirst();
        return false;
    }
    const std::vector<OpenTable::RowChange> keep = factsToKeep(matches);
    // The careers derived from an imported match's scorecard lose it in the same
    // transaction.
    session.writeTogether([&] {
        const HistoryLog::Change change(session.history(), QStringLiteral("deleted"));
        matches.moveFirst();
        matches.findId(id);
        matches.deleteCurrent(keep);
        DerivePendingCareers(session);
    });
    matches.moveFirst();
    return true;
}

QString LineTeams(const MatchLine& line, const QString& between)
{
    const QStringList fields = line.line.split(u'\t');
    return fields.value(0) + between + fields.value(1);
}

QString DeletionQuestion(const MatchLine& line, const QString& date)
{
    return QStringLiteral("Are you sure to delete the selected Match.") + u'\r'
        + LineTeams(line, QStringLiteral(" VS ")) + QStringLiteral(", ") + date;
}

} // namespace zorek
