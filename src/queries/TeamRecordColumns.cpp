// The teams' records from the figures held in memory: the sides as the cards
// name them, each side's total, the results and their margins.
#include "EngineValues.h"
#include "RecordColumns.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace zorek {

bool RecordColumns::HoldsTeamRecord(TeamRecordKind kind, const RecordFilter& filter)
{
    return filter.view == RecordView::Overall || HasTeamViews(kind, filter.view);
}

namespace {

// A side's results over matches: the counts the team results write.
struct Results
{
    std::int64_t played = 0, won = 0, lost = 0, tied = 0, noResult = 0;
    const std::string* first = nullptr;
    const std::string* last = nullptr;

    void add(const std::string& day)
    {
        ++played;
        if (first == nullptr || day.compare(0, 4, *first, 0, 4) < 0) {
            first = &day;
        }
        if (last == nullptr || day.compare(0, 4, *last, 0, 4) > 0) {
            last = &day;
        }
    }
    QString span() const
    {
        const QString from = QString::fromStdString(first->substr(0, 4));
        const QString to = QString::fromStdString(last->substr(0, 4));
        return from == to ? from : from + u'-' + to;
    }
    QString counts() const
    {
        return QStringLiteral("won %1, lost %2, tied %3, no result %4")
            .arg(won)
            .arg(lost)
            .arg(tied)
            .arg(noResult);
    }
    // The share won of the matches with a result, as sorted and as written.
    std::int64_t share() const
    {
        return EngineRounded(static_cast<double>(won) * 10000.0
            / static_cast<double>(std::max<std::int64_t>(1, played - noResult)));
    }
    QString shareWritten() const
    {
        return counts() + QStringLiteral(" (")
            + EngineTwoPlaces(static_cast<double>(won) * 100.0
                / static_cast<double>(std::max<std::int64_t>(1, played - noResult)))
            + QStringLiteral("%)");
    }
};

// Ranks rows in their order: equal sorts share a rank, the next counts them all.
void rank(std::vector<RecordRow>& rows, const std::vector<std::int64_t>& sorts)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank
            = i == 0 || sorts[i] != sorts[i - 1] ? static_cast<int>(i) + 1 : rows[i - 1].rank;
    }
}

} // namespace

std::vector<RecordRow> RecordColumns::teamRecordOf(
    TeamRecordKind kind, const RecordFilter& filter) const
{
    const RecordFilterValues values = RecordFilterValuesOf(filter);
    if (filter.view != RecordView::Overall
        && (!HoldsTeamRecord(kind, filter) || filter.team.trimmed().isEmpty())) {
        return {};
    }
    const std::vector<std::uint8_t> sides = sidesOf(values, SidesBy::Cards);
    const auto text = [this](std::uint32_t id) {
        return id == kNoText ? QString() : QString::fromStdString(m_textTable.list[id]);
    };
    // Each side taken, its team, the other, and how its match went for it.
    struct Side
    {
        std::uint32_t match;
        std::size_t side;
        std::uint32_t team, other;
        bool won, lost, tied, noResult;
    };
    std::vector<Side> taken;
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        const Match& match = m_matches[m];
        for (std::size_t s = 0; s < 2; ++s) {
            const std::uint32_t team = s == 0 ? match.team1 : match.team2;
            if (sides[m * 2 + s] == 0 || team == kNoText) {
                continue;
            }
            const bool won = match.outcome == Outcome::Won && match.winner == m_upper[team];
            taken.push_back({ static_cast<std::uint32_t>(m), s, team,
                s == 0 ? match.team2 : match.team1, won, match.outcome == Outcome::Won && !won,
                match.outcome == Outcome::Tied, match.outcome == Outcome::NoResult });
        }
    }
    const auto count = [](Results& results, const Side& side, const std::string& day) {
        results.add(day);
        results.won += side.won ? 1 : 0;
        results.lost += side.lost ? 1 : 0;
        results.tied += side.tied ? 1 : 0;
        results.noResult += side.noResult ? 1 : 0;
    };
    // Texts compare as the engine compares them, a missing one (NULL) first.
    const auto textBefore = [this](std::uint32_t a, std::uint32_t b) {
        return b != kNoText && (a == kNoText || m_textTable.list[a] < m_textTable.list[b]);
    };

    if (kind == TeamRecordKind::TeamResults && filter.view != RecordView::Overall) {
        // The team's results group by group: years in time, the rest the
        // busiest first.
        std::map<std::uint32_t, Results> groups;
        for (const Side& side : taken) {
            const Match& match = m_matches[side.match];
            const std::uint32_t group = filter.view == RecordView::Year ? match.year
                : filter.view == RecordView::Opposition                 ? side.other
                : filter.view == RecordView::Ground                     ? match.groundName
                                                                        : match.seriesName;
            count(groups[group], side, match.played);
        }
        std::vector<std::pair<std::uint32_t, const Results*>> ordered;
        for (const auto& [group, results] : groups) {
            ordered.emplace_back(group, &results);
        }
        std::sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
            if (filter.view != RecordView::Year && a.second->played != b.second->played) {
                return a.second->played > b.second->played;
            }
            return textBefore(a.first, b.first);
        });
        std::vector<RecordRow> rows;
        std::vector<std::int64_t> sorts;
        for (const auto& [group, results] : ordered) {
            if (filter.limit > 0 && static_cast<int>(rows.size()) >= filter.limit) {
                break;
            }
            rows.push_back({ 0, text(group), results->shareWritten(),
                static_cast<int>(results->played), QString() });
            sorts.push_back(results->share());
        }
        rank(rows, sorts);
        if (filter.view == RecordView::Year) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                rows[i].rank = static_cast<int>(i) + 1; // years in time, not ranked
            }
        }
        return rows;
    }

    // Each team's matches in the filter, by its name as the cards write it.
    std::map<std::string_view, Results> teams;
    for (const Side& side : taken) {
        count(teams[m_textTable.list[side.team]], side, m_matches[side.match].played);
    }
    std::vector<RecordRow> rows;
    std::vector<std::int64_t> sorts;
    const auto full = [&filter, &rows] {
        return filter.limit > 0 && static_cast<int>(rows.size()) >= filter.limit;
    };

    if (kind == TeamRecordKind::TeamResults) {
        std::vector<std::pair<std::string_view, const Results*>> ordered;
        for (const auto& [team, results] : teams) {
            ordered.emplace_back(team, &results);
        }
        // The share won, highest first; then the more matches, then the name.
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return std::make_tuple(-a.second->share(), -a.second->played)
                < std::make_tuple(-b.second->share(), -b.second->played);
        });
        for (const auto& [team, results] : ordered) {
            if (full()) {
                break;
            }
            rows.push_back({ 0, QString::fromUtf8(team.data(), static_cast<qsizetype>(team.size())),
                results->shareWritten(), static_cast<int>(results->played), results->span() });
            sorts.push_back(results->share());
        }
        rank(rows, sorts);
        return rows;
    }

    if (kind == TeamRecordKind::HeadToHead) {
        std::map<std::pair<std::string_view, std::string_view>, Results> pairs;
        for (const Side& side : taken) {
            if (side.other == kNoText) {
                continue; // the engine's GROUP BY keeps it, its name NULL: none here
            }
            count(pairs[{ m_textTable.list[side.team], m_textTable.list[side.other] }], side,
                m_matches[side.match].played);
        }
        std::vector<std::pair<std::pair<std::string_view, std::string_view>, const Results*>>
            ordered;
        for (const auto& [pair, results] : pairs) {
            ordered.emplace_back(pair, &results);
        }
        std::stable_sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.second->played > b.second->played; });
        for (const auto& [pair, results] : ordered) {
            if (full()) {
                break;
            }
            const QString team
                = QString::fromUtf8(pair.first.data(), static_cast<qsizetype>(pair.first.size()));
            const QString other
                = QString::fromUtf8(pair.second.data(), static_cast<qsizetype>(pair.second.size()));
            RecordRow row { 0, team + QStringLiteral(" v ") + other, results->counts(),
                static_cast<int>(results->played), results->span() };
            row.about.team = team;
            row.about.opposition = other;
            rows.push_back(std::move(row));
            sorts.push_back(results->played);
        }
        rank(rows, sorts);
        return rows;
    }

    // A total or a win, one match's: its figure, best first; equal figures by
    // the team's name, then by their match.
    struct Best
    {
        std::int64_t sort;
        const Side* side;
        QString figure;
    };
    std::vector<Best> best;
    for (const Side& side : taken) {
        const Match& match = m_matches[side.match];
        const std::uint32_t runs = match.runs[side.side], wickets = match.wickets[side.side];
        if (kind == TeamRecordKind::LargestWins) {
            if (!side.won || (match.byRuns < 0 && match.byWickets < 0)) {
                continue;
            }
            // Every win by runs ranks above every win by wickets.
            const bool byRuns = match.byRuns >= 0;
            const std::int32_t margin = byRuns ? match.byRuns : match.byWickets;
            best.push_back({ byRuns ? 100000 + margin : margin, &side,
                QString::number(margin)
                    + (byRuns ? (margin == 1 ? QStringLiteral(" run") : QStringLiteral(" runs"))
                              : (margin == 1 ? QStringLiteral(" wicket")
                                             : QStringLiteral(" wickets"))) });
            continue;
        }
        if (runs == kNoText || m_textTable.list[runs].empty()) {
            continue;
        }
        const std::int64_t total = EngineInteger(m_textTable.list[runs]);
        QString figure = wickets == kNoText ? QString() : text(runs) + u'/' + text(wickets);
        if (kind == TeamRecordKind::HighestTotals) {
            best.push_back({ total, &side, figure });
            continue;
        }
        // The lowest are completed innings: no short innings of a no result, no
        // chase that stopped at its target; an innings neither all out nor of the
        // full fifty overs was of overs the umpires reduced, marked with them.
        if (side.noResult || (side.side == 1 && side.won)) {
            continue;
        }
        const std::uint32_t overs = match.overs[side.side];
        if (wickets != kNoText && overs != kNoText && EngineInteger(m_textTable.list[wickets]) < 10
            && EngineReal(m_textTable.list[overs]) < 50 && !figure.isNull()) {
            figure += QStringLiteral(" (") + text(overs) + QStringLiteral(" ov)");
        }
        best.push_back({ -total, &side, figure });
    }
    if (filter.view != RecordView::Overall) {
        // The team's best of each group, the earliest match's of equal bests, and
        // how many the group holds: years in time, the rest best first.
        struct Group
        {
            const Best* best = nullptr;
            int count = 0;
        };
        std::map<std::uint32_t, Group> groups;
        for (const Best& b : best) {
            const Match& match = m_matches[b.side->match];
            const std::uint32_t group = filter.view == RecordView::Year ? match.year
                : filter.view == RecordView::Opposition                 ? b.side->other
                : filter.view == RecordView::Ground                     ? match.groundName
                                                                        : match.seriesName;
            Group& its = groups[group];
            ++its.count;
            // The matches are held in the order of their Odis.
            if (its.best == nullptr || b.sort > its.best->sort
                || (b.sort == its.best->sort && b.side->match < its.best->side->match)) {
                its.best = &b;
            }
        }
        std::vector<std::pair<std::uint32_t, const Group*>> ordered;
        for (const auto& [group, its] : groups) {
            ordered.emplace_back(group, &its);
        }
        std::sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
            if (filter.view != RecordView::Year && a.second->best->sort != b.second->best->sort) {
                return a.second->best->sort > b.second->best->sort;
            }
            return textBefore(a.first, b.first);
        });
        for (const auto& [group, its] : ordered) {
            if (full()) {
                break;
            }
            RecordRow row { 0, text(group), its->best->figure, its->count, QString() };
            row.about.odi = m_matches[its->best->side->match].odi;
            rows.push_back(std::move(row));
            sorts.push_back(its->best->sort);
        }
        rank(rows, sorts);
        if (filter.view == RecordView::Year) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                rows[i].rank = static_cast<int>(i) + 1; // years in time, not ranked
            }
        }
        return rows;
    }
    const auto before = [this](const Best& a, const Best& b) {
        if (a.sort != b.sort) {
            return a.sort > b.sort;
        }
        const std::string& at = m_textTable.list[a.side->team];
        const std::string& bt = m_textTable.list[b.side->team];
        if (at != bt) {
            return at < bt;
        }
        return m_matches[a.side->match].odi < m_matches[b.side->match].odi;
    };
    const std::size_t kept = filter.limit > 0
        ? std::min(best.size(), static_cast<std::size_t>(filter.limit))
        : best.size();
    std::partial_sort(
        best.begin(), best.begin() + static_cast<std::ptrdiff_t>(kept), best.end(), before);
    best.resize(kept);
    RowTexts texts(*this);
    std::map<std::uint32_t, QString> spans; // a team's, made once
    for (const Best& b : best) {
        const Match& match = m_matches[b.side->match];
        const Results& results = teams.at(m_textTable.list[b.side->team]);
        QString& span = spans[b.side->team];
        if (span.isNull()) {
            span = results.span();
        }
        RecordRow row { 0, texts.text(b.side->team), b.figure, static_cast<int>(results.played),
            span };
        row.about.odi = match.odi;
        row.about.opposition = texts.text(b.side->other);
        row.about.ground = texts.text(match.ground);
        row.about.date = texts.day(b.side->match);
        rows.push_back(std::move(row));
        sorts.push_back(b.sort);
    }
    rank(rows, sorts);
    return rows;
}

} // namespace zorek
