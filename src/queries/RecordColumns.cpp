#include "RecordColumns.h"

#include "EngineValues.h"
#include "store/Sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zorek {

namespace {

// A margin the columns can hold; a larger one leaves the records to the
// statements.
std::int32_t narrowedMargin(std::int64_t margin)
{
    return margin >= 0 && margin < 100000 ? static_cast<std::int32_t>(margin) : -2;
}

std::int64_t dataVersionOf(sql::Connection& connection)
{
    sql::Statement version(connection, "PRAGMA data_version");
    version.step();
    return version.columnInt(0);
}

template<typename T> bool fitsIn(std::int64_t value)
{
    return value >= 0 && value <= std::numeric_limits<T>::max();
}

// Walks rows of a table in the order of the matches: the index of each row's
// match, or none for a match the record does not hold.
class MatchWalk
{
public:
    explicit MatchWalk(const std::vector<std::int64_t>& odis)
        : m_odis(odis)
    { }
    std::int64_t indexOf(std::int64_t odi)
    {
        if (odi != m_lastOdi) {
            m_lastOdi = odi;
            const auto found = std::lower_bound(m_odis.begin(), m_odis.end(), odi);
            m_last = found != m_odis.end() && *found == odi ? found - m_odis.begin() : -1;
        }
        return m_last;
    }

private:
    const std::vector<std::int64_t>& m_odis;
    std::int64_t m_lastOdi = -1, m_last = -1;
};

// Makes a table's rows in the order of the matches, a match's rows begin[m] up
// to begin[m + 1], from rows given with their match. The tables are read in the
// order of their keys, which begin with the match: those rows are kept as given,
// and only rows given from several tables (the dismissals and awards) are put in
// order after.
template<typename Rows> class RowsMaker
{
public:
    using Row = typename decltype(Rows::rows)::value_type;
    RowsMaker(Rows& into, std::size_t matches, std::size_t expected)
        : m_into(into)
        , m_matches(matches)
    {
        m_into.rows.clear();
        m_into.rows.reserve(expected);
        m_matchOf.reserve(expected);
    }
    void add(std::uint32_t match, const Row& row)
    {
        m_inOrder = m_inOrder && match >= m_last;
        m_last = match;
        m_matchOf.push_back(match);
        m_into.rows.push_back(row);
    }
    void finish()
    {
        std::vector<Row>& rows = m_into.rows;
        if (!m_inOrder) {
            std::vector<std::uint32_t> order(rows.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                order[i] = static_cast<std::uint32_t>(i);
            }
            std::stable_sort(order.begin(), order.end(),
                [this](std::uint32_t a, std::uint32_t b) { return m_matchOf[a] < m_matchOf[b]; });
            std::vector<Row> sorted;
            sorted.reserve(rows.size());
            std::vector<std::uint32_t> matchOf;
            matchOf.reserve(rows.size());
            for (const std::uint32_t i : order) {
                sorted.push_back(rows[i]);
                matchOf.push_back(m_matchOf[i]);
            }
            rows = std::move(sorted);
            m_matchOf = std::move(matchOf);
        }
        m_into.begin.assign(m_matches + 1, 0);
        for (const std::uint32_t match : m_matchOf) {
            ++m_into.begin[match + 1];
        }
        for (std::size_t m = 0; m < m_matches; ++m) {
            m_into.begin[m + 1] += m_into.begin[m];
        }
        m_matchOf = {};
    }

private:
    Rows& m_into;
    std::size_t m_matches;
    std::vector<std::uint32_t> m_matchOf;
    std::uint32_t m_last = 0;
    bool m_inOrder = true;
};

} // namespace

std::uint32_t RecordColumns::textId(std::string_view text)
{
    const std::size_t known = m_textTable.list.size();
    const auto id = static_cast<std::uint32_t>(m_textTable.of(text));
    if (m_textTable.list.size() > known) {
        m_upper.push_back(id); // made once every text is in
    }
    return id;
}

std::uint32_t RecordColumns::foundText(std::string_view text) const
{
    const auto found = m_textTable.ids.find(text);
    return found == m_textTable.ids.end() ? kNoText : static_cast<std::uint32_t>(found->second);
}

RecordColumns::RecordColumns(
    sql::Connection& connection, const OpenTableReader& open, std::size_t sideBySideFrom)
{
    // The tables read side by side each read a moment of the file's of their
    // own: a write between them is read again, and past a few, all are read
    // within one read of the file's, which holds the writers back meanwhile.
    for (int attempt = 0;; ++attempt) {
        const std::int64_t before = dataVersionOf(connection);
        const bool last = attempt == 2 || !open;
        if (last) {
            sql::Transaction moment(connection, sql::Transaction::Intent::Read);
            read(connection, OpenTableReader(), sideBySideFrom);
            moment.commit();
        } else {
            read(connection, open, sideBySideFrom);
        }
        if (last || dataVersionOf(connection) == before) {
            return;
        }
        *this = RecordColumns();
    }
}

void RecordColumns::read(
    sql::Connection& connection, const OpenTableReader& open, std::size_t sideBySideFrom)
{
    const auto text = [this](sql::Statement& row, int column) {
        return row.isNull(column) ? kNoText : textId(row.columnText(column));
    };
    // A large file's tables are read side by side on readers of their own, each
    // in runs of matches of even spans of their Odis, while this connection
    // reads the matches and the people.
    std::vector<std::int64_t> splits;
    bool sideBySide = false;
    {
        sql::Statement span(
            connection, "SELECT count(*), min(Odi), max(Odi) FROM CricsheetMatches");
        span.step();
        sideBySide = open && static_cast<std::size_t>(span.columnInt(0)) >= sideBySideFrom
            && span.columnInt(0) > 0;
        const std::int64_t first = span.columnInt(1), last = span.columnInt(2);
        const std::size_t runs = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
        for (std::size_t r = 1; sideBySide && r < runs; ++r) {
            splits.push_back(first
                + static_cast<std::int64_t>(static_cast<double>(last - first + 1)
                    * static_cast<double>(r) / static_cast<double>(runs)));
        }
    }
    ScorecardTables tables;
    std::exception_ptr unread;
    std::jthread tablesRead;
    if (sideBySide) {
        tablesRead = std::jthread([&] {
            try {
                tables = ReadScorecardTables(connection, open, splits);
            } catch (...) {
                unread = std::current_exception();
            }
        });
    }
    std::vector<std::int64_t> odis;
    std::vector<std::string> fileNames;
    {
        sql::Statement matches(connection,
            "SELECT c.Odi, c.Played, c.GroundKey, c.Ground, c.Women, c.Outcome, c.Winner,"
            " o.id IS NOT NULL, o.Team1, o.Team2, upper(o.Series), o.Series, c.MatchId,"
            " o.TRuns1, o.Wkt1, o.Ovr1, o.TRuns2, o.Wkt2, o.Ovr2, c.ByRuns, c.ByWickets"
            " FROM CricsheetMatches c"
            " LEFT JOIN ODI o ON o.id = c.Odi ORDER BY c.Odi");
        while (matches.step()) {
            Match match;
            match.odi = matches.columnInt(0);
            match.played = std::string(matches.columnText(1));
            match.groundKey = text(matches, 2);
            match.ground = text(matches, 3);
            match.women = matches.columnInt(4) == 1;
            const std::string_view outcome = matches.columnText(5);
            match.outcome = outcome == "won" ? Outcome::Won
                : outcome == "tied"          ? Outcome::Tied
                : outcome == "no result"     ? Outcome::NoResult
                                             : Outcome::Other;
            // Which side won is settled with the sides, from the winner's text.
            match.side[0] = text(matches, 6);
            match.hasCard = matches.columnInt(7) != 0;
            match.team1 = text(matches, 8);
            match.team2 = text(matches, 9);
            match.series = text(matches, 10);
            match.seriesName = text(matches, 11);
            match.year = textId(std::string_view(match.played).substr(0, 4));
            for (int side = 0; side < 2; ++side) {
                match.runs[side] = text(matches, 13 + side * 3);
                match.wickets[side] = text(matches, 14 + side * 3);
                match.overs[side] = text(matches, 15 + side * 3);
            }
            const auto margin = [&matches](int column) {
                return matches.isNull(column) ? -1 : narrowedMargin(matches.columnInt(column));
            };
            match.byRuns = margin(19);
            match.byWickets = margin(20);
            m_fits = m_fits && match.byRuns != -2 && match.byWickets != -2;
            odis.push_back(match.odi);
            fileNames.emplace_back(matches.columnText(12));
            m_matches.push_back(std::move(match));
        }
    }
    {
        std::vector<std::uint32_t> order(m_matches.size());
        for (std::size_t m = 0; m < order.size(); ++m) {
            order[m] = static_cast<std::uint32_t>(m);
        }
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::tie(m_matches[a].played, fileNames[a])
                < std::tie(m_matches[b].played, fileNames[b]);
        });
        for (std::size_t place = 0; place < order.size(); ++place) {
            m_matches[order[place]].playOrder = static_cast<std::uint32_t>(place);
        }
    }
    // A ground is shown by the name of its latest match that names its city.
    {
        std::unordered_map<std::uint32_t, const Match*> shownBy;
        for (const Match& match : m_matches) {
            const Match*& best = shownBy[match.groundKey];
            const auto rank = [this](const Match& m) {
                return std::pair(
                    m_textTable.list[m.ground].find(',') != std::string::npos, m.played);
            };
            if (best == nullptr || rank(match) > rank(*best)) {
                best = &match;
            }
        }
        for (Match& match : m_matches) {
            match.groundName = shownBy[match.groundKey]->ground;
        }
    }
    for (Match& match : m_matches) {
        match.winner = match.side[0];
        match.side[0] = kNoText;
    }

    // The people by their ids, each a place in m_names.
    ScorecardTables::Texts people;
    const auto person = [&](std::string_view id) {
        const std::int32_t index = people.of(id);
        if (static_cast<std::size_t>(index) == m_names.size()) {
            m_names.emplace_back();
            m_named.push_back(false);
        }
        return index;
    };
    {
        sql::Statement names(connection, "SELECT Person, Name FROM People");
        while (names.step()) {
            const std::int32_t index = person(names.columnText(0));
            m_names[static_cast<std::size_t>(index)] = std::string(names.columnText(1));
            m_named[static_cast<std::size_t>(index)] = true;
        }
    }
    if (sideBySide) {
        tablesRead.join();
        if (unread) {
            std::rethrow_exception(unread);
        }
    } else {
        tables = ReadScorecardTables(connection, OpenTableReader());
    }
    // Each table's texts as the people they are.
    const auto peopleOf = [&person](const ScorecardTables::Texts& texts) {
        std::vector<std::int32_t> ids;
        ids.reserve(texts.list.size());
        for (const std::string& text : texts.list) {
            ids.push_back(person(text));
        }
        return ids;
    };

    // The team sheets give each match its two sides, and each player his.
    {
        const std::vector<std::int32_t> who = peopleOf(tables.sheets.texts);
        std::vector<std::uint32_t> teams;
        for (const std::string& text : tables.sheets.texts.list) {
            teams.push_back(textId(text));
        }
        RowsMaker made(m_sheets, m_matches.size(), tables.sheets.rows.size());
        MatchWalk walk(odis);
        for (const ScorecardTables::Sheet& sheet : tables.sheets.rows) {
            const std::int64_t m = walk.indexOf(sheet.odi);
            if (m < 0) {
                continue;
            }
            Match& match = m_matches[static_cast<std::size_t>(m)];
            const std::uint32_t team = teams[static_cast<std::size_t>(sheet.team)];
            std::uint8_t side = 0;
            if (match.side[0] == kNoText || match.side[0] == team) {
                match.side[0] = team;
            } else if (match.side[1] == kNoText || match.side[1] == team) {
                match.side[1] = team;
                side = 1;
            } else {
                m_fits = false; // a third side: no record of ours has one
            }
            made.add(static_cast<std::uint32_t>(m),
                { who[static_cast<std::size_t>(sheet.person)], side });
        }
        made.finish();
        tables.sheets = {}; // read: its memory goes
    }
    // The capitals of every text the filters compare, as texts of their own (a
    // text in capitals is its own).
    for (std::size_t id = 0, texts = m_textTable.list.size(); id < texts; ++id) {
        const std::uint32_t upper = textId(EngineUpper(m_textTable.list[id]));
        m_upper[id] = upper;
    }
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        Match& match = m_matches[m];
        m_groundKeys.push_back(match.groundKey);
    }
    std::sort(m_groundKeys.begin(), m_groundKeys.end());
    m_groundKeys.erase(std::unique(m_groundKeys.begin(), m_groundKeys.end()), m_groundKeys.end());

    // The side of a player in a match, from its sheet: none when he is not on it
    // (the statements' join leaves such a row out).
    const auto sideIn = [this](std::size_t m, std::int32_t who) -> int {
        for (std::uint32_t r = m_sheets.begin[m]; r < m_sheets.begin[m + 1]; ++r) {
            if (m_sheets.rows[r].person == who) {
                return m_sheets.rows[r].side;
            }
        }
        return -1;
    };

    using HowOut = ScorecardTables::HowOut;
    // The batting rows by their place, in the order of their key: the fielders'
    // rows and the stands name batters by it.
    struct Place
    {
        std::int64_t odi;
        std::int32_t innings, position;
        HowOut howOut;
        std::int32_t person;
        auto key() const { return std::tie(odi, innings, position); }
    };
    // The batting table's texts as the people they are, for its places and its rows.
    const std::vector<std::int32_t> batters = peopleOf(tables.batting.texts);
    std::vector<Place> places;
    {
        const std::vector<std::int32_t>& who = batters;
        places.reserve(tables.batting.rows.size());
        for (const ScorecardTables::Batting& row : tables.batting.rows) {
            places.push_back({ row.odi, row.innings, row.position, row.howOut,
                who[static_cast<std::size_t>(row.person)] });
        }
    }
    const auto before = [](const Place& a, const Place& b) { return a.key() < b.key(); };
    if (!std::is_sorted(places.begin(), places.end(), before)) {
        std::sort(places.begin(), places.end(), before);
    }
    // The fielders' rows and the stands come in the order of their matches too:
    // each walk along the places goes forward, looking within one match's.
    struct PlaceWalk
    {
        const std::vector<Place>& places;
        std::size_t from = 0;
        const Place* find(std::int64_t odi, std::int32_t innings, std::int32_t position)
        {
            while (from < places.size() && places[from].odi < odi) {
                ++from;
            }
            for (std::size_t i = from; i < places.size() && places[i].odi == odi; ++i) {
                if (places[i].innings == innings && places[i].position == position) {
                    return &places[i];
                }
            }
            return nullptr;
        }
    };
    RowsMaker events(m_events, m_matches.size(), 0);
    {
        const std::vector<std::int32_t>& who = batters;
        RowsMaker made(m_batting, m_matches.size(), tables.batting.rows.size());
        MatchWalk walk(odis);
        for (const ScorecardTables::Batting& row : tables.batting.rows) {
            const std::int64_t m = walk.indexOf(row.odi);
            if (m < 0) {
                continue;
            }
            const auto match = static_cast<std::size_t>(m);
            // A catch off his own bowling is the bowler's.
            if (row.howOut == HowOut::CaughtAndBowled && row.bowler >= 0) {
                const std::int32_t bowler = who[static_cast<std::size_t>(row.bowler)];
                if (const int side = sideIn(match, bowler); side >= 0) {
                    events.add(static_cast<std::uint32_t>(match),
                        { bowler, static_cast<std::uint8_t>(side), Event::Catch });
                }
            }
            const std::int32_t batter = who[static_cast<std::size_t>(row.person)];
            const int side = sideIn(match, batter);
            if (side < 0) {
                continue;
            }
            m_fits = m_fits && fitsIn<std::int16_t>(row.runs) && fitsIn<std::int16_t>(row.balls)
                && fitsIn<std::uint8_t>(row.fours) && fitsIn<std::uint8_t>(row.sixes)
                && fitsIn<std::uint8_t>(row.out) && fitsIn<std::uint8_t>(row.position);
            made.add(static_cast<std::uint32_t>(match),
                { batter, static_cast<std::int16_t>(row.runs), static_cast<std::int16_t>(row.balls),
                    static_cast<std::uint8_t>(row.fours), static_cast<std::uint8_t>(row.sixes),
                    static_cast<std::uint8_t>(row.out), static_cast<std::uint8_t>(side),
                    static_cast<std::uint8_t>(row.position) });
        }
        made.finish();
        tables.batting = {};
    }
    {
        const std::vector<std::int32_t> who = peopleOf(tables.bowling.texts);
        RowsMaker made(m_bowling, m_matches.size(), tables.bowling.rows.size());
        MatchWalk walk(odis);
        for (const ScorecardTables::Bowling& row : tables.bowling.rows) {
            const std::int64_t m = walk.indexOf(row.odi);
            if (m < 0) {
                continue;
            }
            const std::int32_t bowler = who[static_cast<std::size_t>(row.person)];
            const int side = sideIn(static_cast<std::size_t>(m), bowler);
            if (side < 0) {
                continue;
            }
            m_fits = m_fits && fitsIn<std::int16_t>(row.balls)
                && fitsIn<std::int16_t>(row.overBalls) && fitsIn<std::int16_t>(row.runs)
                && fitsIn<std::uint8_t>(row.maidens) && fitsIn<std::uint8_t>(row.wickets);
            made.add(static_cast<std::uint32_t>(m),
                { bowler, static_cast<std::int16_t>(row.balls),
                    static_cast<std::int16_t>(row.overBalls), static_cast<std::int16_t>(row.runs),
                    static_cast<std::uint8_t>(row.maidens), static_cast<std::uint8_t>(row.wickets),
                    static_cast<std::uint8_t>(side) });
        }
        made.finish();
        tables.bowling = {};
    }
    {
        const std::vector<std::int32_t> who = peopleOf(tables.fielding.texts);
        MatchWalk walk(odis);
        PlaceWalk placeOf { places };
        for (const ScorecardTables::Fielding& row : tables.fielding.rows) {
            const Place* found = placeOf.find(row.odi, row.innings, row.position);
            if (found == nullptr) {
                continue;
            }
            Event event {};
            if (found->howOut == HowOut::Caught && !row.substitute) {
                event = Event::Catch;
            } else if (found->howOut == HowOut::Stumped) {
                event = Event::Stumping;
            } else if (found->howOut == HowOut::RunOut && !row.substitute) {
                event = Event::RunOut;
            } else {
                continue;
            }
            const std::int64_t m = walk.indexOf(row.odi);
            if (m < 0) {
                continue;
            }
            const std::int32_t fielder = who[static_cast<std::size_t>(row.person)];
            if (const int side = sideIn(static_cast<std::size_t>(m), fielder); side >= 0) {
                events.add(static_cast<std::uint32_t>(m),
                    { fielder, static_cast<std::uint8_t>(side), event });
            }
        }
    }
    {
        const std::vector<std::int32_t> who = peopleOf(tables.awards.texts);
        MatchWalk walk(odis);
        for (const ScorecardTables::Award& row : tables.awards.rows) {
            const std::int64_t m = walk.indexOf(row.odi);
            if (m < 0) {
                continue;
            }
            const std::int32_t awarded = who[static_cast<std::size_t>(row.person)];
            if (const int side = sideIn(static_cast<std::size_t>(m), awarded); side >= 0) {
                events.add(static_cast<std::uint32_t>(m),
                    { awarded, static_cast<std::uint8_t>(side), Event::Award });
            }
        }
    }
    events.finish();
    tables.fielding = {};
    tables.awards = {};
    {
        RowsMaker made(m_stands, m_matches.size(), tables.stands.rows.size());
        MatchWalk walk(odis);
        PlaceWalk placeOf { places };
        for (const ScorecardTables::Stand& row : tables.stands.rows) {
            const std::int64_t m = walk.indexOf(row.odi);
            const Place* first = placeOf.find(row.odi, row.innings, row.first);
            const Place* second = placeOf.find(row.odi, row.innings, row.second);
            if (m < 0 || first == nullptr || second == nullptr) {
                continue;
            }
            m_fits = m_fits && fitsIn<std::int16_t>(row.runs) && fitsIn<std::int16_t>(row.balls)
                && fitsIn<std::uint16_t>(row.number) && fitsIn<std::uint8_t>(row.innings)
                && fitsIn<std::uint8_t>(row.wicket) && fitsIn<std::uint8_t>(row.unbroken);
            made.add(static_cast<std::uint32_t>(m),
                { first->person, second->person, static_cast<std::int16_t>(row.runs),
                    static_cast<std::int16_t>(row.balls), static_cast<std::uint16_t>(row.number),
                    static_cast<std::uint8_t>(row.innings), static_cast<std::uint8_t>(row.wicket),
                    static_cast<std::uint8_t>(row.unbroken) });
        }
        made.finish();
        tables.stands = {};
        places = {};
    }
    // The persons' ids in their order, as the engine orders texts.
    {
        std::vector<std::pair<std::string_view, std::int32_t>> ids(
            people.ids.begin(), people.ids.end());
        std::sort(ids.begin(), ids.end());
        m_idOrder.assign(m_names.size(), 0);
        for (std::size_t place = 0; place < ids.size(); ++place) {
            m_idOrder[static_cast<std::size_t>(ids[place].second)]
                = static_cast<std::int32_t>(place);
        }
    }

    // Equal figures go in the order of the printed names, as the engine orders
    // texts (byte by byte).
    std::vector<std::int32_t> byName(m_names.size());
    for (std::size_t i = 0; i < byName.size(); ++i) {
        byName[i] = static_cast<std::int32_t>(i);
    }
    std::sort(byName.begin(), byName.end(), [this](std::int32_t a, std::int32_t b) {
        return m_names[static_cast<std::size_t>(a)] < m_names[static_cast<std::size_t>(b)];
    });
    m_nameOrder.assign(m_names.size(), 0);
    for (std::size_t place = 0; place < byName.size(); ++place) {
        m_nameOrder[static_cast<std::size_t>(byName[place])] = static_cast<std::int32_t>(place);
    }
} // namespace

std::vector<bool> RecordColumns::groundsOf(const RecordFilterValues& filter) const
{
    // The ground's key, or a key without its city: that name in every city.
    std::vector<bool> ground;
    if (!filter.groundKey.isEmpty()) {
        const std::string key = filter.groundKey.toStdString();
        const bool cityless = key.back() == '|';
        ground.assign(m_textTable.list.size(), false);
        for (const std::uint32_t id : m_groundKeys) {
            const std::string& its = m_textTable.list[id];
            ground[id] = its == key || (cityless && its > key && its.starts_with(key));
        }
    }
    return ground;
}

std::vector<std::uint8_t> RecordColumns::sidesOf(
    const RecordFilterValues& filter, SidesBy sidesBy) const
{
    const auto upperId = [this](const QString& typed) {
        return typed.isEmpty() ? kNoText : foundText(EngineUpper(typed.toStdString()));
    };
    const bool byTeam = !filter.team.isEmpty(), byOpposition = !filter.opposition.isEmpty(),
               bySeries = !filter.series.isEmpty();
    const std::uint32_t team = upperId(filter.team), opposition = upperId(filter.opposition),
                        series = upperId(filter.series);
    const std::string from = filter.fromDay.toStdString(), to = filter.toDay.toStdString();
    const std::vector<bool> ground = groundsOf(filter);
    const QString& result = filter.result;
    const bool byCards = sidesBy == SidesBy::Cards;
    std::vector<std::uint8_t> sides(m_matches.size() * 2, 0);
    for (std::size_t m = 0; m < m_matches.size(); ++m) {
        const Match& match = m_matches[m];
        if ((byCards && !match.hasCard) || match.women != filter.women
            || (!ground.empty() && !ground[match.groundKey])
            || (!from.empty() && match.played < from) || (!to.empty() && match.played > to)
            || (bySeries && (match.series == kNoText || match.series != series))) {
            continue;
        }
        for (std::size_t s = 0; s < 2; ++s) {
            // The side as the sheets name it, or as the card does: its first team
            // is the side batting first.
            const std::uint32_t its
                = byCards ? (s == 0 ? match.team1 : match.team2) : match.side[s];
            const std::uint32_t other
                = byCards ? (s == 0 ? match.team2 : match.team1) : match.side[1 - s];
            if (its == kNoText) {
                continue;
            }
            const std::uint32_t upper = m_upper[its];
            const bool won = match.winner != kNoText && match.winner == upper;
            const bool batsFirst = byCards ? filter.innings == static_cast<int>(s) + 1
                                           : match.hasCard
                    && (filter.innings == 1)
                        == (match.team1 != kNoText && m_upper[match.team1] == upper);
            bool takes = (!byTeam || upper == team)
                && (!byOpposition || (other != kNoText && m_upper[other] == opposition))
                && (filter.innings == 0 || batsFirst);
            if (takes && !result.isEmpty()) {
                takes = (result == u"won" && match.outcome == Outcome::Won && won)
                    || (result == u"lost" && match.outcome == Outcome::Won && !won)
                    || (result == u"tied" && match.outcome == Outcome::Tied)
                    || (result == u"no result" && match.outcome == Outcome::NoResult);
            }
            sides[m * 2 + s] = takes ? 1 : 0;
        }
    }
    return sides;
}

std::size_t RecordColumns::bytes() const
{
    std::size_t texts = 0;
    for (const std::string& text : m_textTable.list) {
        texts += sizeof(std::string) + text.capacity();
    }
    for (const std::string& name : m_names) {
        texts += sizeof(std::string) + name.capacity();
    }
    return texts + m_matches.capacity() * sizeof(Match)
        + m_sheets.rows.capacity() * sizeof(SheetRow)
        + m_batting.rows.capacity() * sizeof(BattingRow)
        + m_bowling.rows.capacity() * sizeof(BowlingRow)
        + m_events.rows.capacity() * sizeof(EventRow) + m_stands.rows.capacity() * sizeof(StandRow)
        + (m_sheets.begin.capacity() + m_batting.begin.capacity() + m_bowling.begin.capacity()
              + m_events.begin.capacity() + m_stands.begin.capacity())
        * sizeof(std::uint32_t);
}

CurrentRecordColumns::CurrentRecordColumns(OpenTableReader open)
    : m_open(std::move(open))
{ }
CurrentRecordColumns::~CurrentRecordColumns() = default;

const RecordColumns& CurrentRecordColumns::of(sql::Connection& connection)
{
    // The file's version moves with every other connection's commit, the
    // connection's own count of changes with its own.
    const std::int64_t now = dataVersionOf(connection);
    const std::int64_t changes = sqlite3_total_changes(connection.handle());
    if (!m_columns || m_handle != connection.handle() || m_version != now || m_changes != changes) {
        m_columns.reset();
        m_columns = std::make_unique<RecordColumns>(connection, m_open);
        m_handle = connection.handle();
        m_version = now;
        m_changes = changes;
    }
    return *m_columns;
}

std::vector<RecordRow> RecordOf(sql::Connection& connection, const RecordChoice& choice,
    const RecordFilter& filter, CurrentRecordColumns& columns)
{
    if (choice.players || RecordColumns::HoldsTeamRecord(*choice.teams, filter)) {
        const RecordColumns& read = columns.of(connection);
        if (read.fits()) {
            return choice.players ? read.recordOf(*choice.players, filter)
                                  : read.teamRecordOf(*choice.teams, filter);
        }
    }
    return RecordOf(connection, choice, filter);
}

} // namespace zorek
