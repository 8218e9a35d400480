#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace zorek {

namespace sql {
class Connection;
}

// One innings of a person with scorecards, as an innings list prints it.
struct InningsLine
{
    std::int64_t odi = 0; // the match, to open its scorecard
    QString date; // ISO, "2011-04-02"
    QString opposition, ground;
    QString runs; // "103*" when not out
    int balls = 0, fours = 0, sixes = 0;
    QString howOut; // the kind of dismissal, "not out", "retired hurt"
};

// One spell of the person's.
struct SpellLine
{
    std::int64_t odi = 0;
    QString date;
    QString opposition, ground;
    QString overs; // as bowled: "9.4"
    int maidens = 0, runs = 0, wickets = 0;
    QString economy; // "-" without a ball
};

// Every innings and spell of the person of the printed name, in the order the
// matches were played, with their sums: the same figures as the person's career.
struct PersonInningsList
{
    std::vector<InningsLine> innings;
    std::vector<SpellLine> spells;
    int runs = 0, notOuts = 0, wickets = 0, runsConceded = 0;
};

PersonInningsList PersonInningsOf(sql::Connection& connection, const QString& printedName);

// One match of the person's as the window lists it, what he did with the bat and
// with the ball side by side: "103* (88), not out" and "10-1-45-2".
struct PersonMatchLine
{
    std::int64_t odi = 0;
    QString date, opposition, ground;
    QString batting, bowling; // empty when he did not bat, or did not bowl
};

// The list's matches, each once, in the order they were played.
std::vector<PersonMatchLine> PersonMatchLines(const PersonInningsList& list);

} // namespace zorek
