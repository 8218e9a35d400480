#include "MatchDeletion.h"

#include "store/OpenTable.h"

namespace zorek {

namespace {

QString orNil(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("Nil") : value;
}

} // namespace

std::vector<MatchLine> MainXXX(OpenTable& matches)
{
    std::vector<MatchLine> lines;
    const Column team1 = matches.column(u"team1");
    const Column team2 = matches.column(u"Team2");
    lines.reserve(static_cast<std::size_t>(matches.recordCount()));
    for (matches.moveFirst(); !matches.eof(); matches.moveNext()) {
        lines.push_back({ matches.text(team1) + u'\t' + matches.text(team2), matches.currentId() });
    }
    return lines;
}

std::optional<MatchSummary> SelectedMatchSummary(OpenTable& matches, std::int64_t id)
{
    matches.moveFirst();
    if (!matches.findId(id)) {
        return std::nullopt;
    }
    return MatchSummary { orNil(matches.text(u"date")), orNil(matches.text(u"result")) };
}

bool CanDeleteAMatch(const OpenTable& matches)
{
    return matches.recordCount() > 1;
}

bool DeleteMatch(OpenTable& matches, std::int64_t id)
{
    matches.moveFirst();
    const bool found = matches.findId(id);
    if (found) {
        matches.deleteCurrent();
    }
    matches.moveFirst();
    return found;
}

QString DeletionQuestion(const MatchLine& line, const QString& date)
{
    QString teams = line.line;
    teams.replace(u'\t', QStringLiteral(" VS "));
    return QStringLiteral("Are you sure to delete the selected Match.") + u'\r' + teams
        + QStringLiteral(", ") + date;
}

} // namespace zorek
