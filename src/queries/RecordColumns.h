#pragma once

#include "Records.h"
#include "ScorecardTables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zorek {

namespace sql {
class Connection;
}

// The scorecards' figures of the imported matches, read once from the file
// into compact columns, match by match, as the match table is held: a record
// over them is one pass over memory, where the same record by statements joins
// millions of rows on the engine of the file's age (five seconds for the most
// runs of 100,000 matches). The rows are the statements' own, row for row; the
// filter means what it means to them.
class RecordColumns
{
public:
    // Reads every imported match's team sheets, batting, bowling, dismissals
    // in the field, awards and stands: the tables side by side on readers open() gives,
    // where it is given and the file holds so many matches. Each reader opened
    // derives the file's key (a few hundredths of a second): worth it where
    // the tables take seconds to read, not for a download's.
    static constexpr std::size_t kSideBySideFrom = 20000;
    explicit RecordColumns(sql::Connection& connection, const OpenTableReader& open = {},
        std::size_t sideBySideFrom = kSideBySideFrom);

    // Whether every figure of the file fitted the columns: a corrected figure
    // past a column's range, or a match of three sides, leaves the records to
    // the statements.
    bool fits() const { return m_fits; }
    // The rows RecordOfPlayers gives for a player's record, in every view.
    std::vector<RecordRow> recordOf(RecordKind kind, const RecordFilter& filter) const;
    // Whether the columns hold a team's record: every one over the whole
    // filter, and a team's group by group (the head-to-head has no groups).
    static bool HoldsTeamRecord(TeamRecordKind kind, const RecordFilter& filter);
    // The rows RecordOfTeams gives for it.
    std::vector<RecordRow> teamRecordOf(TeamRecordKind kind, const RecordFilter& filter) const;

    // The memory the columns hold.
    std::size_t bytes() const;

private:
    RecordColumns() = default;
    void read(sql::Connection& connection, const OpenTableReader& open, std::size_t sideBySideFrom);

    static constexpr std::uint32_t kNoText = 0xffffffffU;
    enum class Outcome : std::uint8_t
    {
        Other,
        Won,
        Tied,
        NoResult
    };
    struct Match
    {
        std::int64_t odi = 0;
        std::string played; // "yyyy-mm-dd"
        std::uint32_t groundKey = kNoText, ground = kNoText;
        // The teams as the match's card names them; its series in capitals and
        // as written; the year of its day; its ground by the name it is shown by.
        std::uint32_t team1 = kNoText, team2 = kNoText, series = kNoText, seriesName = kNoText;
        std::uint32_t year = kNoText, groundName = kNoText;
        std::uint32_t playOrder = 0; // by day, then by the file's name
        std::uint32_t winner = kNoText; // as the match's row names it
        // Each side's total as its card writes it: runs, wickets, overs.
        std::uint32_t runs[2] = { kNoText, kNoText }, wickets[2] = { kNoText, kNoText },
                      overs[2] = { kNoText, kNoText };
        // The margin of a win, or -1.
        std::int32_t byRuns = -1, byWickets = -1;
        bool hasCard = false, women = false;
        Outcome outcome = Outcome::Other;
        // The two sides as the team sheets name them.
        std::uint32_t side[2] = { kNoText, kNoText };
    };
    // Each table's rows in the order of the matches: a match's rows are
    // begin[m] up to begin[m + 1]. side is 0 or 1, of the match's sides.
    template<typename Row> struct Rows
    {
        std::vector<Row> rows;
        std::vector<std::uint32_t> begin;
    };
    struct SheetRow
    {
        std::int32_t person;
        std::uint8_t side;
    };
    struct BattingRow
    {
        std::int32_t person;
        std::int16_t runs, balls;
        std::uint8_t fours, sixes, out, side, position;
    };
    struct BowlingRow
    {
        std::int32_t person;
        std::int16_t balls, overBalls, runs;
        std::uint8_t maidens, wickets, side;
    };
    struct StandRow
    {
        std::int32_t first, second; // the batters
        std::int16_t runs, balls;
        std::uint16_t number;
        std::uint8_t innings, wicket, unbroken;
    };
    enum class Event : std::uint8_t
    {
        Catch,
        Stumping,
        RunOut,
        Award
    };
    struct EventRow
    {
        std::int32_t person;
        std::uint8_t side;
        Event event;
    };

    std::uint32_t textId(std::string_view text);
    std::uint32_t foundText(std::string_view text) const;
    // Which sides of which matches the filter takes, two flags a match: the
    // sides the team sheets name (a player's records) or the cards' first and
    // second teams (the teams' and partnerships' records).
    enum class SidesBy
    {
        Sheets,
        Cards
    };
    std::vector<std::uint8_t> sidesOf(const RecordFilterValues& filter, SidesBy sidesBy) const;
    // Which ground keys the filter takes (empty: every one).
    std::vector<bool> groundsOf(const RecordFilterValues& filter) const;
    // A person's matches in the filter and the first and last of their days.
    struct Played
    {
        int matches = 0;
        const std::string* first = nullptr;
        const std::string* last = nullptr;
    };
    // What a row counts for: its person's slot over the whole filter, or for a
    // view one player's group of the row's match and side (none for another's).
    struct Slots
    {
        const std::vector<std::int32_t>* groups = nullptr; // two a match
        std::int32_t player = -1;
        std::size_t count = 0;
        std::int32_t of(std::size_t m, std::uint8_t side, std::int32_t person) const
        {
            return groups == nullptr ? person : person == player ? (*groups)[m * 2 + side] : -1;
        }
    };
    std::vector<Played> playedOf(const std::vector<std::uint8_t>& sides, const Slots& slots) const;
    // A row before it is ranked: a person's sum (the figure written), or one
    // innings or spell (its match and side; tie and b the figure's parts: for an
    // innings not out and runs, for a spell wickets and runs).
    static constexpr std::uint32_t kNoMatch = 0xffffffffU;
    struct Figure
    {
        std::int64_t sort;
        std::int32_t person;
        std::uint32_t match;
        std::uint8_t side, tie;
        std::int32_t b;
        QString text;
    };
    std::vector<Figure> sumsOf(RecordKind kind, const RecordFilterValues& filter,
        const std::vector<std::uint8_t>& sides, const Slots& slots) const;
    // A player's record group by group: the groups' texts, the rows ranked.
    std::vector<RecordRow> viewOf(RecordKind kind, const RecordFilterValues& filter,
        const std::vector<std::uint8_t>& sides, RecordView view) const;
    // Every innings or spell of the filter, or of one player's (-1 for all).
    std::vector<Figure> bestOf(RecordKind kind, const RecordFilterValues& filter,
        const std::vector<std::uint8_t>& sides, std::int32_t player = -1) const;
    // The player of a view by his printed name, letter case aside: the first of
    // the names' table that has it; -1 for none.
    std::int32_t playerNamed(const QString& name) const;
    // His innings (or spells) of the filter one by one, in the order played.
    std::vector<RecordRow> inningsOf(RecordKind kind, const RecordFilterValues& filter,
        const std::vector<std::uint8_t>& sides) const;
    QString figureText(RecordKind kind, const Figure& figure) const;
    std::vector<RecordRow> partnershipsOf(
        RecordKind kind, const RecordFilter& filter, const RecordFilterValues& values) const;
    // The side a one-match row's match was against, by its card, as the
    // statements name it (none without a card).
    std::uint32_t againstOf(const Figure& figure) const;
    // The texts of a record's rows, each made once and shared by the rows that
    // show it: a million rows of a few thousand names, grounds and days.
    class RowTexts
    {
    public:
        explicit RowTexts(const RecordColumns& columns);
        const QString& text(std::uint32_t id);
        const QString& name(std::int32_t person);
        const QString& day(std::uint32_t match);

    private:
        const RecordColumns& m_columns;
        std::vector<QString> m_texts, m_names, m_days;
        QString m_none;
    };
    std::vector<RecordRow> ranked(RecordKind kind, std::vector<Figure> figures,
        const RecordFilterValues& filter, const std::vector<Played>& played) const;

    // Every text the columns hold once: grounds, teams, series; and the id of
    // each one's capitals as the engine's upper() makes them.
    ScorecardTables::Texts m_textTable;
    std::vector<std::uint32_t> m_upper;
    std::vector<std::uint32_t> m_groundKeys; // each once

    std::vector<Match> m_matches;
    // A person's printed name (empty without one: no row names him), and his
    // place among the names in their order.
    std::vector<std::string> m_names;
    std::vector<bool> m_named;
    std::vector<std::int32_t> m_nameOrder;
    Rows<SheetRow> m_sheets;
    Rows<BattingRow> m_batting;
    Rows<BowlingRow> m_bowling;
    Rows<EventRow> m_events;
    Rows<StandRow> m_stands;
    // A person's place among the persons' ids in their order, for the pairs.
    std::vector<std::int32_t> m_idOrder;
    // False when a figure does not fit its column, or a match has more than two
    // sides: the statements answer then.
    bool m_fits = true;
};

// A connection's columns, read when first asked for and read again once the
// file has changed since (a write of any connection).
class CurrentRecordColumns
{
public:
    // open() gives the readers the columns' tables are read on side by side;
    // without it they are read on the connection asked for.
    explicit CurrentRecordColumns(OpenTableReader open = {});
    ~CurrentRecordColumns();
    const RecordColumns& of(sql::Connection& connection);

private:
    OpenTableReader m_open;
    std::unique_ptr<RecordColumns> m_columns;
    sqlite3* m_handle = nullptr;
    std::int64_t m_version = -1, m_changes = -1;
};

// The record, from the columns where they answer it, by the statements where
// not.
std::vector<RecordRow> RecordOf(sql::Connection& connection, const RecordChoice& choice,
    const RecordFilter& filter, CurrentRecordColumns& columns);

} // namespace zorek
