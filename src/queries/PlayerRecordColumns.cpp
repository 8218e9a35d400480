// A player's records from the figures held in memory: his sums over the
// filter, his best innings and spells, his figures group by group and innings
// by innings, and the partnerships.
#include "EngineValues.h"
#include "RecordColumns.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace zorek {

namespace {

struct Kind
{
    enum Table
    {
        Batting,
        Bowling,
        Events
    } table;
    bool oneMatch;
};

Kind kindOf(RecordKind kind)
{
    switch (kind) {
    case RecordKind::MostRuns:
    case RecordKind::MostHundreds:
    case RecordKind::MostFifties:
    case RecordKind::MostDucks:
    case RecordKind::MostFours:
    case RecordKind::MostSixes:
    case RecordKind::HighestAverage:
    case RecordKind::BestStrikeRate:
        return { Kind::Batting, false };
    case RecordKind::HighestInnings:
        return { Kind::Batting, true };
    case RecordKind::MostWickets:
    case RecordKind::MostMaidens:
    case RecordKind::BestEconomy:
    case RecordKind::MostFourWickets:
    case RecordKind::MostFiveWickets:
    case RecordKind::BestBowlingAverage:
    case RecordKind::BestBowlingStrikeRate:
        return { Kind::Bowling, false };
    case RecordKind::BestBowling:
        return { Kind::Bowling, true };
    case RecordKind::MostAwards:
    case RecordKind::MostCatches:
    case RecordKind::MostStumpings:
    case RecordKind::MostRunOuts:
    case RecordKind::HighestPartnerships:
    case RecordKind::MostPartnershipRuns:
        break;
    }
    return { Kind::Events, false };
}

} // namespace

std::vector<RecordColumns::Played> RecordColumns::playedOf(
    const std::vector<std::uint8_t>& sides, const Slots& slots) const
{
    std::vector<Played> played(slots.count);
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        if (sides[m * 2] == 0 && sides[m * 2 + 1] == 0) {
            continue;
        }
        const std::string& day = m_matches[m].played;
        for (std::uint32_t r = m_sheets.begin[m]; r < m_sheets.begin[m + 1]; ++r) {
            const SheetRow& row = m_sheets.rows[r];
            const std::int32_t slot = slots.of(m, row.side, row.person);
            if (sides[m * 2 + row.side] == 0 || slot < 0) {
                continue;
            }
            Played& his = played[static_cast<std::size_t>(slot)];
            ++his.matches;
            // Years compare as the first four letters of the days.
            if (his.first == nullptr || day.compare(0, 4, *his.first, 0, 4) < 0) {
                his.first = &day;
            }
            if (his.last == nullptr || day.compare(0, 4, *his.last, 0, 4) > 0) {
                his.last = &day;
            }
        }
    }
    return played;
}

std::vector<RecordColumns::Figure> RecordColumns::sumsOf(RecordKind kind,
    const RecordFilterValues& filter, const std::vector<std::uint8_t>& sides,
    const Slots& slots) const
{
    // What a person's rows of the record's table add up to.
    struct Sum
    {
        std::int64_t rows = 0, runs = 0, balls = 0, fours = 0, sixes = 0, outs = 0, hundreds = 0,
                     fifties = 0, ducks = 0;
        std::int64_t wickets = 0, overBalls = 0, maidens = 0, fourWickets = 0, fiveWickets = 0;
    };
    std::vector<Sum> sums(slots.count);
    const Kind::Table table = kindOf(kind).table;
    const Event wanted = kind == RecordKind::MostAwards ? Event::Award
        : kind == RecordKind::MostStumpings             ? Event::Stumping
        : kind == RecordKind::MostRunOuts               ? Event::RunOut
                                                        : Event::Catch;
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        const std::uint8_t* taken = &sides[m * 2];
        if (taken[0] == 0 && taken[1] == 0) {
            continue;
        }
        if (table == Kind::Batting) {
            for (std::uint32_t r = m_batting.begin[m]; r < m_batting.begin[m + 1]; ++r) {
                const BattingRow& row = m_batting.rows[r];
                const std::int32_t slot = slots.of(m, row.side, row.person);
                if (taken[row.side] == 0 || slot < 0
                    || (filter.position != 0 && row.position != filter.position)) {
                    continue;
                }
                Sum& sum = sums[static_cast<std::size_t>(slot)];
                ++sum.rows;
                sum.runs += row.runs;
                sum.balls += row.balls;
                sum.fours += row.fours;
                sum.sixes += row.sixes;
                sum.outs += row.out;
                sum.hundreds += row.runs >= 100 ? 1 : 0;
                sum.fifties += row.runs >= 50 && row.runs < 100 ? 1 : 0;
                sum.ducks += row.runs == 0 && row.out == 1 ? 1 : 0;
            }
        } else if (table == Kind::Bowling) {
            for (std::uint32_t r = m_bowling.begin[m]; r < m_bowling.begin[m + 1]; ++r) {
                const BowlingRow& row = m_bowling.rows[r];
                const std::int32_t slot = slots.of(m, row.side, row.person);
                if (taken[row.side] == 0 || slot < 0) {
                    continue;
                }
                Sum& sum = sums[static_cast<std::size_t>(slot)];
                ++sum.rows;
                sum.runs += row.runs;
                sum.balls += row.balls;
                sum.overBalls += row.overBalls;
                sum.maidens += row.maidens;
                sum.wickets += row.wickets;
                sum.fourWickets += row.wickets == 4 ? 1 : 0;
                sum.fiveWickets += row.wickets >= 5 ? 1 : 0;
            }
        } else {
            for (std::uint32_t r = m_events.begin[m]; r < m_events.begin[m + 1]; ++r) {
                const EventRow& row = m_events.rows[r];
                const std::int32_t slot = slots.of(m, row.side, row.person);
                if (row.event == wanted && taken[row.side] != 0 && slot >= 0) {
                    ++sums[static_cast<std::size_t>(slot)].rows;
                }
            }
        }
    }
    // The least an average or a rate is over: the filter's, or the record's own.
    const auto least = [&filter](std::int64_t otherwise) {
        return filter.minimum > 0 ? static_cast<std::int64_t>(filter.minimum) : otherwise;
    };
    const auto ratio = [](std::int64_t a, double by, std::int64_t b) {
        return static_cast<double>(a) * by / static_cast<double>(b);
    };
    std::vector<Figure> figures;
    for (std::size_t p = 0; p < sums.size(); ++p) {
        const Sum& s = sums[p];
        if (s.rows == 0) {
            continue;
        }
        // A count or a sum is its own sort and is shown when above nothing (the
        // runs even at nothing); an average or a rate is sorted finer than shown.
        std::int64_t count = -1;
        std::int64_t sort = 0;
        QString text;
        switch (kind) {
        case RecordKind::MostRuns:
            count = s.runs;
            break;
        case RecordKind::MostHundreds:
            count = s.hundreds;
            break;
        case RecordKind::MostFifties:
            count = s.fifties;
            break;
        case RecordKind::MostDucks:
            count = s.ducks;
            break;
        case RecordKind::MostFours:
            count = s.fours;
            break;
        case RecordKind::MostSixes:
            count = s.sixes;
            break;
        case RecordKind::MostWickets:
            count = s.wickets;
            break;
        case RecordKind::MostMaidens:
            count = s.maidens;
            break;
        case RecordKind::MostFourWickets:
            count = s.fourWickets;
            break;
        case RecordKind::MostFiveWickets:
            count = s.fiveWickets;
            break;
        case RecordKind::MostAwards:
        case RecordKind::MostCatches:
        case RecordKind::MostStumpings:
        case RecordKind::MostRunOuts:
            count = s.rows;
            break;
        case RecordKind::HighestAverage:
            if (s.outs <= 0 || s.rows < least(20)) {
                continue;
            }
            sort = EngineRounded(ratio(s.runs, 10000.0, s.outs));
            text = EngineTwoPlaces(ratio(s.runs, 1.0, s.outs));
            break;
        case RecordKind::BestStrikeRate:
            if (s.balls <= 0 || s.balls < least(500)) {
                continue;
            }
            sort = EngineRounded(ratio(s.runs, 1000000.0, s.balls));
            text = EngineTwoPlaces(ratio(s.runs, 100.0, s.balls));
            break;
        case RecordKind::BestEconomy:
            if (s.overBalls <= 0 || s.overBalls < least(600)) {
                continue;
            }
            sort = -EngineRounded(ratio(s.runs, 60000.0, s.overBalls));
            text = EngineTwoPlaces(ratio(s.runs, 6.0, s.overBalls));
            break;
        case RecordKind::BestBowlingAverage:
            if (s.wickets <= 0 || s.wickets < least(20)) {
                continue;
            }
            sort = -EngineRounded(ratio(s.runs, 10000.0, s.wickets));
            text = EngineTwoPlaces(ratio(s.runs, 1.0, s.wickets));
            break;
        case RecordKind::BestBowlingStrikeRate:
            if (s.wickets <= 0 || s.wickets < least(20)) {
                continue;
            }
            sort = -EngineRounded(ratio(s.balls, 10000.0, s.wickets));
            text = EngineTwoPlaces(ratio(s.balls, 1.0, s.wickets));
            break;
        case RecordKind::HighestInnings:
        case RecordKind::BestBowling:
        case RecordKind::HighestPartnerships:
        case RecordKind::MostPartnershipRuns:
            continue;
        }
        if (count >= 0) {
            if (count == 0 && kind != RecordKind::MostRuns) {
                continue;
            }
            sort = count;
            text = QString::number(count);
        }
        figures.push_back({ sort, static_cast<std::int32_t>(p), kNoMatch, 0, 0, 0, text });
    }
    return figures;
}

std::vector<RecordColumns::Figure> RecordColumns::bestOf(RecordKind kind,
    const RecordFilterValues& filter, const std::vector<std::uint8_t>& sides,
    std::int32_t player) const
{
    std::vector<Figure> figures;
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        const std::uint8_t* taken = &sides[m * 2];
        if (taken[0] == 0 && taken[1] == 0) {
            continue;
        }
        const auto match = static_cast<std::uint32_t>(m);
        if (kind == RecordKind::HighestInnings) {
            for (std::uint32_t r = m_batting.begin[m]; r < m_batting.begin[m + 1]; ++r) {
                const BattingRow& row = m_batting.rows[r];
                if (taken[row.side] != 0 && (player < 0 || row.person == player)
                    && (filter.position == 0 || row.position == filter.position)) {
                    // "50" before "50*": the not out writes longer.
                    figures.push_back({ row.runs, row.person, match, row.side,
                        static_cast<std::uint8_t>(row.out != 0 ? 0 : 1), row.runs, {} });
                }
            }
        } else {
            for (std::uint32_t r = m_bowling.begin[m]; r < m_bowling.begin[m + 1]; ++r) {
                const BowlingRow& row = m_bowling.rows[r];
                if (taken[row.side] != 0 && (player < 0 || row.person == player) && row.balls > 0) {
                    // Most wickets, then fewest runs (no spell concedes 100,000).
                    figures.push_back({ std::int64_t { row.wickets } * 100000 - row.runs,
                        row.person, match, row.side, row.wickets, row.runs, {} });
                }
            }
        }
    }
    return figures;
}

std::vector<RecordRow> RecordColumns::ranked(RecordKind kind, std::vector<Figure> figures,
    const RecordFilterValues& filter, const std::vector<Played>& played) const
{
    // The record's rows are its named people's.
    std::erase_if(
        figures, [this](const Figure& f) { return !m_named[static_cast<std::size_t>(f.person)]; });
    // Best first; equal figures by the printed name, then by their match (the
    // matches are held in the order of their Odis).
    const auto before = [&](const Figure& a, const Figure& b) {
        if (a.sort != b.sort) {
            return a.sort > b.sort;
        }
        const auto ap = static_cast<std::size_t>(a.person), bp = static_cast<std::size_t>(b.person);
        if (m_nameOrder[ap] != m_nameOrder[bp]) {
            return m_nameOrder[ap] < m_nameOrder[bp];
        }
        if (a.match != b.match) {
            return a.match < b.match;
        }
        return a.tie < b.tie;
    };
    const std::size_t kept = filter.limit > 0
        ? std::min(figures.size(), static_cast<std::size_t>(filter.limit))
        : figures.size();
    std::partial_sort(figures.begin(), figures.begin() + static_cast<std::ptrdiff_t>(kept),
        figures.end(), before);
    figures.resize(kept);

    RowTexts texts(*this);
    // A person's span, and a one-match figure, made once too.
    std::vector<QString> spans(m_names.size());
    std::unordered_map<std::int64_t, QString> written;
    std::vector<RecordRow> rows;
    rows.reserve(figures.size());
    for (const Figure& f : figures) {
        const int rank = rows.empty() || f.sort != figures[rows.size() - 1].sort
            ? static_cast<int>(rows.size()) + 1
            : rows.back().rank;
        const auto person = static_cast<std::size_t>(f.person);
        const Played& his = played[person];
        if (spans[person].isNull()) {
            const QString first = his.first == nullptr
                ? QString()
                : QString::fromStdString(his.first->substr(0, 4));
            const QString last
                = his.last == nullptr ? QString() : QString::fromStdString(his.last->substr(0, 4));
            spans[person] = first == last ? first : first + u'-' + last;
        }
        QString figure;
        if (f.match != kNoMatch) {
            QString& made
                = written[(std::int64_t { f.tie } << 32) | static_cast<std::uint32_t>(f.b)];
            if (made.isNull()) {
                made = figureText(kind, f);
            }
            figure = made;
        } else {
            figure = figureText(kind, f);
        }
        RecordRow row { rank, texts.name(f.person), figure, his.matches, spans[person] };
        if (f.match != kNoMatch) {
            row.about.odi = m_matches[f.match].odi;
            row.about.opposition = texts.text(againstOf(f));
            row.about.ground = texts.text(m_matches[f.match].ground);
            row.about.date = texts.day(f.match);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QString RecordColumns::figureText(RecordKind kind, const Figure& figure) const
{
    if (kind == RecordKind::HighestInnings) {
        return QString::number(figure.b) + (figure.tie == 0 ? QString() : QStringLiteral("*"));
    }
    if (kind == RecordKind::BestBowling) {
        return QString::number(figure.tie) + u'/' + QString::number(figure.b);
    }
    return figure.text;
}

std::uint32_t RecordColumns::againstOf(const Figure& figure) const
{
    const Match& match = m_matches[figure.match];
    if (!match.hasCard) {
        return kNoText;
    }
    const bool againstSecond
        = match.team1 != kNoText && m_upper[match.team1] == m_upper[match.side[figure.side]];
    return againstSecond ? match.team2 : match.team1;
}

RecordColumns::RowTexts::RowTexts(const RecordColumns& columns)
    : m_columns(columns)
{ }

const QString& RecordColumns::RowTexts::text(std::uint32_t id)
{
    if (id == kNoText) {
        return m_none;
    }
    if (m_texts.empty()) {
        m_texts.resize(m_columns.m_textTable.list.size());
    }
    QString& made = m_texts[id];
    if (made.isNull()) {
        made = QString::fromStdString(m_columns.m_textTable.list[id]);
    }
    return made;
}

const QString& RecordColumns::RowTexts::name(std::int32_t person)
{
    if (m_names.empty()) {
        m_names.resize(m_columns.m_names.size());
    }
    QString& made = m_names[static_cast<std::size_t>(person)];
    if (made.isNull()) {
        made = QString::fromStdString(m_columns.m_names[static_cast<std::size_t>(person)]);
    }
    return made;
}

const QString& RecordColumns::RowTexts::day(std::uint32_t match)
{
    if (m_days.empty()) {
        m_days.resize(m_columns.m_matches.size());
    }
    QString& made = m_days[match];
    if (made.isNull()) {
        made = QString::fromStdString(m_columns.m_matches[match].played);
    }
    return made;
}

std::int32_t RecordColumns::playerNamed(const QString& name) const
{
    const std::string wanted = EngineUpper(name.toStdString());
    for (std::size_t p = 0; p < m_names.size(); ++p) {
        if (m_named[p] && EngineUpper(m_names[p]) == wanted) {
            return static_cast<std::int32_t>(p);
        }
    }
    return -1;
}

std::vector<RecordRow> RecordColumns::inningsOf(
    RecordKind kind, const RecordFilterValues& filter, const std::vector<std::uint8_t>& sides) const
{
    const std::optional<RecordKind> oneMatch = OneMatchKindOf(kind);
    const std::int32_t player = playerNamed(filter.player);
    if (!oneMatch || player < 0) {
        return {};
    }
    std::vector<Figure> figures = bestOf(*oneMatch, filter, sides, player);
    std::sort(figures.begin(), figures.end(), [this](const Figure& a, const Figure& b) {
        return m_matches[a.match].playOrder < m_matches[b.match].playOrder;
    });
    if (filter.limit > 0 && figures.size() > static_cast<std::size_t>(filter.limit)) {
        figures.resize(static_cast<std::size_t>(filter.limit));
    }
    const Played his
        = playedOf(sides, { nullptr, -1, m_names.size() }).at(static_cast<std::size_t>(player));
    const QString first
        = his.first == nullptr ? QString() : QString::fromStdString(his.first->substr(0, 4));
    const QString last
        = his.last == nullptr ? QString() : QString::fromStdString(his.last->substr(0, 4));
    const QString name = QString::fromStdString(m_names[static_cast<std::size_t>(player)]);
    std::vector<RecordRow> rows;
    for (const Figure& f : figures) {
        // The innings' number in place of a rank.
        RecordRow row { static_cast<int>(rows.size()) + 1, name, figureText(*oneMatch, f),
            his.matches, first == last ? first : first + u'-' + last };
        row.about.odi = m_matches[f.match].odi;
        row.about.opposition = againstOf(f) == kNoText
            ? QString()
            : QString::fromStdString(m_textTable.list[againstOf(f)]);
        if (m_matches[f.match].hasCard) {
            row.about.ground = QString::fromStdString(m_textTable.list[m_matches[f.match].ground]);
            row.about.date = QString::fromStdString(m_matches[f.match].played);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RecordRow> RecordColumns::viewOf(RecordKind kind, const RecordFilterValues& filter,
    const std::vector<std::uint8_t>& sides, RecordView view) const
{
    // The player by his printed name, letter case aside: the first of the
    // names' table that has it.
    Slots slots;
    slots.player = playerNamed(filter.player);
    if (slots.player < 0) {
        return {};
    }
    // Each match's group for either side, and the groups' texts (none is the
    // engine's NULL: an opposition the sheets do not name).
    std::vector<std::int32_t> groups(m_matches.size() * 2, -1);
    std::vector<std::uint32_t> texts;
    std::unordered_map<std::uint32_t, std::int32_t> slotOfText;
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        const Match& match = m_matches[m];
        for (std::size_t s = 0; s < 2; ++s) {
            const std::uint32_t text = view == RecordView::Year ? match.year
                : view == RecordView::Opposition                ? match.side[1 - s]
                : view == RecordView::Ground                    ? match.groundName
                : match.hasCard                                 ? match.seriesName
                                                                : kNoText;
            const auto [at, added]
                = slotOfText.try_emplace(text, static_cast<std::int32_t>(texts.size()));
            if (added) {
                texts.push_back(text);
            }
            groups[m * 2 + s] = at->second;
        }
    }
    slots.groups = &groups;
    slots.count = texts.size();
    std::vector<Figure> figures = sumsOf(kind, filter, sides, slots);
    const std::vector<Played> played = playedOf(sides, slots);
    // Years in time, the other groups by the figure; a group with no name first.
    const auto textOf = [&](const Figure& f) -> const std::string* {
        const std::uint32_t id = texts[static_cast<std::size_t>(f.person)];
        return id == kNoText ? nullptr : &m_textTable.list[id];
    };
    const auto byText = [&](const Figure& a, const Figure& b) {
        const std::string *at = textOf(a), *bt = textOf(b);
        return bt != nullptr && (at == nullptr || *at < *bt);
    };
    std::sort(figures.begin(), figures.end(), [&](const Figure& a, const Figure& b) {
        if (view != RecordView::Year && a.sort != b.sort) {
            return a.sort > b.sort;
        }
        return byText(a, b);
    });
    if (filter.limit > 0 && figures.size() > static_cast<std::size_t>(filter.limit)) {
        figures.resize(static_cast<std::size_t>(filter.limit));
    }
    std::vector<RecordRow> rows;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        const int rank
            = i == 0 || f.sort != figures[i - 1].sort ? static_cast<int>(i) + 1 : rows.back().rank;
        const std::string* group = textOf(f);
        rows.push_back({ rank, group == nullptr ? QString() : QString::fromStdString(*group),
            f.text, played[static_cast<std::size_t>(f.person)].matches, QString() });
    }
    return rows;
}

std::vector<RecordRow> RecordColumns::partnershipsOf(
    RecordKind kind, const RecordFilter& filter, const RecordFilterValues& values) const
{
    const std::vector<std::uint8_t> sides = sidesOf(values, SidesBy::Cards);
    struct Taken
    {
        std::uint32_t match;
        const StandRow* stand;
    };
    std::vector<Taken> taken;
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        if (sides[m * 2] == 0 && sides[m * 2 + 1] == 0) {
            continue;
        }
        for (std::uint32_t r = m_stands.begin[m]; r < m_stands.begin[m + 1]; ++r) {
            const StandRow& stand = m_stands.rows[r];
            // The first innings is the card's first team's.
            if ((stand.innings == 1 || stand.innings == 2) && sides[m * 2 + stand.innings - 1] != 0
                && (filter.wicket == 0 || stand.wicket == filter.wicket)
                && m_named[static_cast<std::size_t>(stand.first)]
                && m_named[static_cast<std::size_t>(stand.second)]) {
                taken.push_back({ static_cast<std::uint32_t>(m), &stand });
            }
        }
    }
    RowTexts texts(*this);
    const std::size_t limit = filter.limit > 0 ? static_cast<std::size_t>(filter.limit) : 0;
    std::vector<RecordRow> rows;
    const auto rankOf = [&rows](std::int64_t sort, std::int64_t previous) {
        return rows.empty() || sort != previous ? static_cast<int>(rows.size()) + 1
                                                : rows.back().rank;
    };
    if (kind == RecordKind::HighestPartnerships) {
        // Most runs first; of equal runs, the fewer balls, then the earlier match.
        const auto before = [this](const Taken& a, const Taken& b) {
            const auto key = [this](const Taken& t) {
                return std::make_tuple(
                    -t.stand->runs, t.stand->balls, t.match, t.stand->innings, t.stand->number);
            };
            return key(a) < key(b);
        };
        const std::size_t kept = limit > 0 ? std::min(limit, taken.size()) : taken.size();
        std::partial_sort(
            taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(kept), taken.end(), before);
        taken.resize(kept);
        rows.reserve(kept);
        std::unordered_map<std::uint64_t, QString> pairNames; // each pair's, made once
        std::int64_t previous = -1;
        for (const Taken& t : taken) {
            const Match& match = m_matches[t.match];
            const std::size_t side = t.stand->innings - 1U;
            QString& pair
                = pairNames[(static_cast<std::uint64_t>(static_cast<std::uint32_t>(t.stand->first))
                                << 32)
                    | static_cast<std::uint32_t>(t.stand->second)];
            if (pair.isNull()) {
                pair = texts.name(t.stand->first) + QStringLiteral(" & ")
                    + texts.name(t.stand->second);
            }
            RecordRow row { rankOf(t.stand->runs, previous), pair,
                QString::number(t.stand->runs)
                    + (t.stand->unbroken == 1 ? QStringLiteral("*") : QString()),
                0, QString() };
            previous = t.stand->runs;
            row.about.odi = match.odi;
            row.about.team = texts.text(side == 0 ? match.team1 : match.team2);
            row.about.opposition = texts.text(side == 0 ? match.team2 : match.team1);
            row.about.ground = texts.text(match.ground);
            row.about.date = texts.day(t.match);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    if (filter.view != RecordView::Overall) {
        return rows;
    }
    // A pair is the two persons in the order of their ids, whoever came in first.
    struct Pair
    {
        std::int32_t a, b;
        std::int64_t runs = 0, stands = 0;
        const std::string* first = nullptr;
        const std::string* last = nullptr;
    };
    std::map<std::pair<std::int32_t, std::int32_t>, Pair> pairs;
    for (const Taken& t : taken) {
        std::int32_t a = t.stand->first, b = t.stand->second;
        if (m_idOrder[static_cast<std::size_t>(b)] < m_idOrder[static_cast<std::size_t>(a)]) {
            std::swap(a, b);
        }
        Pair& pair = pairs.try_emplace({ a, b }, Pair { a, b }).first->second;
        pair.runs += t.stand->runs;
        ++pair.stands;
        const std::string& day = m_matches[t.match].played;
        if (pair.first == nullptr || day.compare(0, 4, *pair.first, 0, 4) < 0) {
            pair.first = &day;
        }
        if (pair.last == nullptr || day.compare(0, 4, *pair.last, 0, 4) > 0) {
            pair.last = &day;
        }
    }
    std::vector<const Pair*> ordered;
    for (const auto& [key, pair] : pairs) {
        ordered.push_back(&pair);
    }
    // Most runs first, of equal runs the fewer stands.
    const auto before = [this](const Pair* x, const Pair* y) {
        const auto key = [this](const Pair* p) {
            return std::make_tuple(-p->runs, p->stands, m_idOrder[static_cast<std::size_t>(p->a)],
                m_idOrder[static_cast<std::size_t>(p->b)]);
        };
        return key(x) < key(y);
    };
    const std::size_t kept = limit > 0 ? std::min(limit, ordered.size()) : ordered.size();
    std::partial_sort(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(kept),
        ordered.end(), before);
    ordered.resize(kept);
    std::int64_t previous = -1;
    for (const Pair* pair : ordered) {
        const QString first = QString::fromStdString(pair->first->substr(0, 4));
        const QString last = QString::fromStdString(pair->last->substr(0, 4));
        rows.push_back({ rankOf(pair->runs, previous),
            texts.name(pair->a) + QStringLiteral(" & ") + texts.name(pair->b),
            QString::number(pair->runs), static_cast<int>(pair->stands),
            first == last ? first : first + u'-' + last });
        previous = pair->runs;
    }
    return rows;
}

std::vector<RecordRow> RecordColumns::recordOf(RecordKind kind, const RecordFilter& filter) const
{
    const RecordFilterValues values = RecordFilterValuesOf(filter);
    if (kind == RecordKind::HighestPartnerships || kind == RecordKind::MostPartnershipRuns) {
        return partnershipsOf(kind, filter, values);
    }
    const std::vector<std::uint8_t> sides = sidesOf(values, SidesBy::Sheets);
    if (filter.view == RecordView::Innings) {
        return inningsOf(kind, values, sides);
    }
    if (filter.view != RecordView::Overall) {
        return HasGroupedViews(kind) ? viewOf(kind, values, sides, filter.view)
                                     : std::vector<RecordRow> {};
    }
    const Slots everyone { nullptr, -1, m_names.size() };
    return ranked(kind,
        kindOf(kind).oneMatch ? bestOf(kind, values, sides) : sumsOf(kind, values, sides, everyone),
        values, playedOf(sides, everyone));
}

} // namespace zorek
